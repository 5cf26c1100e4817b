// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dense matrix of doubles on which the erosivity model works. A vector is a
// one-column matrix.
#include <cstdint>
#include <memory>
#include <vector>

namespace tormalis {

using Matrix = std::vector<std::vector<double>>;

class TMatriz {
 public:
  // Read and written directly by the rest of the model (Elementos[i][j]).
  Matrix Elementos;

  // Linhas rows of Colunas elements each; existing elements keep their values,
  // new ones are 0.0. A negative count raises EIntervalo "Range check error"
  // and leaves the matrix as it was.
  void DefinirTamanho(int32_t Linhas, int32_t Colunas);

  int32_t NumLinhas() const { return static_cast<int32_t>(Elementos.size()); }
  // Length of row 0; 0 when there are no rows.
  int32_t NumColunas() const {
    return Elementos.empty() ? 0 : static_cast<int32_t>(Elementos.front().size());
  }

  // this + Outra; nullptr when the sizes differ (or a row is not of the
  // matrix's width, so that nothing is read outside a row).
  std::unique_ptr<TMatriz> Somar(const TMatriz& Outra) const;
  // this × Outra; nullptr when this's columns differ from Outra's rows.
  // Each term is added to the running sum in increasing k, stored as a double.
  std::unique_ptr<TMatriz> Multiplicar(const TMatriz& Outra) const;

  // True when every row has the length of row 0.
  bool Retangular() const;
};

}  // namespace tormalis
