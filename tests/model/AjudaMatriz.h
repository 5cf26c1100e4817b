// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building matrices from literal rows in the model's tests.
#include <initializer_list>

#include "model/UnMatriz.h"

namespace tormalis::teste {

inline TMatriz M(std::initializer_list<std::initializer_list<double>> linhas) {
  TMatriz m;
  for (auto linha : linhas) m.Elementos.emplace_back(linha);
  return m;
}

}  // namespace tormalis::teste
