// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/UnMatlab.h"

#include <cmath>
#include <string>

#include "base/Plataforma.h"
#include "model/Erros.h"

namespace tormalis {
namespace {

// A limit matrix must cover every element of the matrix it scales; checked
// here so that a short limit can never make us read outside it.
void ExigirLimites(const TMatriz& valores, const TMatriz& limites, const char* funcao) {
  // Limits may be larger than the values, row by row; only a shorter one is refused.
  bool cobre = limites.NumLinhas() >= valores.NumLinhas();
  for (size_t i = 0; cobre && i < valores.Elementos.size(); ++i)
    cobre = limites.Elementos[i].size() >= valores.Elementos[i].size();
  if (!cobre) throw Erro(std::string(funcao) + ": matriz de limites menor que a matriz de valores.");
}

// Has the same rows and row lengths as m, ragged rows included, with every element 0.0.
TMatriz MesmoTamanho(const TMatriz& m) {
  TMatriz r;
  r.Elementos.resize(m.Elementos.size());
  for (size_t i = 0; i < m.Elementos.size(); ++i) r.Elementos[i].resize(m.Elementos[i].size());
  return r;
}

}  // namespace

// Identity that returns the very reference it was given, so the caller's object must outlive its
// use.
TMatriz& purelin(TMatriz& N) { return N; }
const TMatriz& purelin(const TMatriz& N) { return N; }

// Each element goes through TansigElemento; the result keeps N's shape even when rows differ in
// length.
TMatriz tansig(const TMatriz& N) {
  TMatriz a = MesmoTamanho(N);
  for (size_t i = 0; i < N.Elementos.size(); ++i)
    for (size_t j = 0; j < N.Elementos[i].size(); ++j) a.Elementos[i][j] = TansigElemento(N.Elementos[i][j]);
  return a;
}

// Both limits are checked before any element is read. Each step of (x - mn) * 2 / (mx - mn) - 1 is
// checked on its own, in that order: x = 5, mn = 0, mx = 10 gives 5, 10, 1, then 0.
TMatriz tramnmx(const TMatriz& X, const TMatriz& Mn, const TMatriz& Mx) {
  ExigirLimites(X, Mn, "tramnmx");
  ExigirLimites(X, Mx, "tramnmx");
  TMatriz s = MesmoTamanho(X);
  for (size_t i = 0; i < X.Elementos.size(); ++i)
    for (size_t j = 0; j < X.Elementos[i].size(); ++j) {
      const double mn = Mn.Elementos[i][j];
      double v = VerificarResultado(X.Elementos[i][j] - mn);
      v = VerificarResultado(v * 2.0);
      v = Dividir(v, VerificarResultado(Mx.Elementos[i][j] - mn));
      s.Elementos[i][j] = VerificarResultado(v - 1.0);
    }
  return s;
}

// Undoes tramnmx step by step: s = 0, mn = 0, mx = 10 gives 1, 0.5, 5, then 5. s = -1 returns mn
// and s = 1 returns mx.
TMatriz postmnmx(const TMatriz& S, const TMatriz& Mn, const TMatriz& Mx) {
  ExigirLimites(S, Mn, "postmnmx");
  ExigirLimites(S, Mx, "postmnmx");
  TMatriz y = MesmoTamanho(S);
  for (size_t i = 0; i < S.Elementos.size(); ++i)
    for (size_t j = 0; j < S.Elementos[i].size(); ++j) {
      const double mn = Mn.Elementos[i][j];
      double v = VerificarResultado(S.Elementos[i][j] + 1.0);
      v = VerificarResultado(v * 0.5);
      v = VerificarResultado(v * VerificarResultado(Mx.Elementos[i][j] - mn));
      y.Elementos[i][j] = VerificarResultado(v + mn);
    }
  return y;
}

}  // namespace tormalis
