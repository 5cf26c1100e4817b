// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_core/CamadaMapa.h"

#include <algorithm>

#include "base/Erros.h"
#include "map_core/ConjuntoDados.h"

namespace tormalis {

CamadaMapa::CamadaMapa(std::shared_ptr<const ConjuntoDados> conjunto) : conjunto_(std::move(conjunto)) {}

std::string CamadaMapa::Nome() const { return conjunto_ ? conjunto_->Nome() : std::string(); }

ConjuntoRegistros CamadaMapa::ProcurarForma(const PontoMapa& ponto, int relacao,
                                            const std::string& expressao) const {
  // Checked before the dataset, so an unknown relation throws even for a layer without data.
  if (relacao != RelacaoContem) throw Erro("Unsupported search relation " + std::to_string(relacao));
  // all_of on an empty string is true, so "" and " " both pass. Any other character throws.
  if (!std::all_of(expressao.begin(), expressao.end(), [](char c) { return c == ' '; }))
    throw Erro("Search expressions are not supported: " + expressao);
  if (!conjunto_) return {};
  // Longitude goes first, as x, then latitude.
  return {conjunto_, conjunto_->FormasQueContem(ponto.Longitude, ponto.Latitude)};
}

}  // namespace tormalis
