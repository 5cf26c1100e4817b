// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/UnMatriz.h"

#include "base/Plataforma.h"
#include "model/Erros.h"

namespace tormalis {

void TMatriz::DefinirTamanho(int32_t Linhas, int32_t Colunas) {
  // Checked before any resize, which is what leaves the matrix unchanged on a negative count.
  if (Linhas < 0 || Colunas < 0) throw EIntervalo("Range check error");
  Elementos.resize(static_cast<size_t>(Linhas));
  // Existing rows keep their values up to the new width; added rows and cells are 0.0.
  for (auto& linha : Elementos) linha.resize(static_cast<size_t>(Colunas), 0.0);
}

// An empty matrix counts as rectangular: the loop never runs, so front() is not reached.
bool TMatriz::Retangular() const {
  for (const auto& linha : Elementos)
    if (linha.size() != Elementos.front().size()) return false;
  return true;
}

std::unique_ptr<TMatriz> TMatriz::Somar(const TMatriz& Outra) const {
  if (NumLinhas() != Outra.NumLinhas() || NumColunas() != Outra.NumColunas()) return nullptr;
  // NumColunas looks at row 0 only, so equal sizes still allow a shorter later row; this refuses
  // it.
  if (!Retangular() || !Outra.Retangular()) return nullptr;
  auto r = std::make_unique<TMatriz>();
  r->DefinirTamanho(NumLinhas(), NumColunas());
  for (size_t i = 0; i < Elementos.size(); ++i)
    for (size_t j = 0; j < Elementos[i].size(); ++j)
      r->Elementos[i][j] = VerificarResultado(Elementos[i][j] + Outra.Elementos[i][j]);
  return r;
}

std::unique_ptr<TMatriz> TMatriz::Multiplicar(const TMatriz& Outra) const {
  if (NumColunas() != Outra.NumLinhas()) return nullptr;
  if (!Retangular() || !Outra.Retangular()) return nullptr;
  auto r = std::make_unique<TMatriz>();
  r->DefinirTamanho(NumLinhas(), Outra.NumColunas());
  const size_t n = static_cast<size_t>(NumColunas());
  for (size_t i = 0; i < r->Elementos.size(); ++i) {
    for (size_t j = 0; j < r->Elementos[i].size(); ++j) {
      double soma = 0.0;
      // [1 2] times [3; 4]: the term 3 gives a sum of 3, then 8 + 3 gives 11. Each product and
      // each sum is checked as it is made.
      for (size_t k = 0; k < n; ++k) {
        const double termo = VerificarResultado(Elementos[i][k] * Outra.Elementos[k][j]);
        soma = VerificarResultado(termo + soma);
      }
      r->Elementos[i][j] = soma;
    }
  }
  return r;
}

}  // namespace tormalis
