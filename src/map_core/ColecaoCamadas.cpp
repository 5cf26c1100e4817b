// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_core/ColecaoCamadas.h"

#include <strings.h>

#include "base/Erros.h"

namespace tormalis {

void ColecaoCamadas::Adicionar(std::shared_ptr<CamadaMapa> camada) {
  if (!camada) throw Erro("No layer to add");
  // Inserting at the front moves every other layer down by one, so any index a caller kept now
  // names a different layer.
  camadas_.insert(camadas_.begin(), std::move(camada));
  // Called after the change, so an observer sees the new stack.
  if (aoMudar_) aoMudar_();
}

std::size_t ColecaoCamadas::Posicao(int indice) const {
  // Shared by Remover and operator[]. A negative index or one at or past the count throws before
  // the vector is touched.
  if (indice < 0 || indice >= Quantidade()) throw Erro("Layer index out of range: " + std::to_string(indice));
  return static_cast<std::size_t>(indice);
}

void ColecaoCamadas::Remover(int indice) {
  camadas_.erase(camadas_.begin() + static_cast<std::ptrdiff_t>(Posicao(indice)));
  if (aoMudar_) aoMudar_();
}

int ColecaoCamadas::IndiceDe(const std::string& nomeConjunto) const {
  // Layers without a dataset are skipped, since their name would be empty. strcasecmp ignores
  // ASCII case, so "RS_LIM" finds "rs_lim".
  for (std::size_t i = 0; i < camadas_.size(); ++i)
    if (camadas_[i]->Conjunto() && strcasecmp(camadas_[i]->Nome().c_str(), nomeConjunto.c_str()) == 0)
      return static_cast<int>(i);
  return -1;
}

CamadaMapa* ColecaoCamadas::Item(const std::string& nomeConjunto) {
  const int indice = IndiceDe(nomeConjunto);
  return indice < 0 ? nullptr : camadas_[static_cast<std::size_t>(indice)].get();
}

const CamadaMapa* ColecaoCamadas::Item(const std::string& nomeConjunto) const {
  const int indice = IndiceDe(nomeConjunto);
  return indice < 0 ? nullptr : camadas_[static_cast<std::size_t>(indice)].get();
}

CamadaMapa& ColecaoCamadas::operator[](int indice) { return *camadas_[Posicao(indice)]; }

const CamadaMapa& ColecaoCamadas::operator[](int indice) const { return *camadas_[Posicao(indice)]; }

}  // namespace tormalis
