// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_core/ConjuntoRegistros.h"

#include "base/Erros.h"
#include "map_core/ConjuntoDados.h"

namespace tormalis {

ConjuntoRegistros::ConjuntoRegistros(std::shared_ptr<const ConjuntoDados> conjunto,
                                     std::vector<std::size_t> formas)
    : conjunto_(std::move(conjunto)), formas_(std::move(formas)) {
  // A null dataset leaves no records, so Fim() is true from the start and ValorTexto never reaches
  // the null pointer.
  if (!conjunto_) formas_.clear();
}

std::string ConjuntoRegistros::ValorTexto(const std::string& campo) const {
  if (Fim()) throw Erro("No current record");
  // The name is looked up again on each call, ignoring case.
  const int indice = conjunto_->IndiceCampo(campo);
  if (indice < 0) throw Erro("Field not found: " + campo);
  return conjunto_->Valor(formas_[posicao_], indice);
}

void ConjuntoRegistros::Proximo() {
  if (!Fim()) ++posicao_;
}

}  // namespace tormalis
