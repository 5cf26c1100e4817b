// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map's layer stack. An added layer takes index 0 and the others move
// down by one; index 0 is drawn on top.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "map_core/CamadaMapa.h"

namespace tormalis {

class ColecaoCamadas {
 public:
  void Adicionar(std::shared_ptr<CamadaMapa> camada);
  // Raises Erro for an index outside the stack.
  void Remover(int indice);
  // The layer of the lowest index whose dataset has that name (ignoring
  // case); null when there is none.
  CamadaMapa* Item(const std::string& nomeConjunto);
  const CamadaMapa* Item(const std::string& nomeConjunto) const;
  int Quantidade() const { return static_cast<int>(camadas_.size()); }
  // Raises Erro for an index outside the stack.
  CamadaMapa& operator[](int indice);
  const CamadaMapa& operator[](int indice) const;

  // Called after every addition or removal; the Mapa holding the collection
  // sets it to learn of changes.
  void DefinirAoMudar(std::function<void()> aoMudar) { aoMudar_ = std::move(aoMudar); }

 private:
  std::size_t Posicao(int indice) const;
  int IndiceDe(const std::string& nomeConjunto) const;

  std::vector<std::shared_ptr<CamadaMapa>> camadas_;
  std::function<void()> aoMudar_;
};

}  // namespace tormalis
