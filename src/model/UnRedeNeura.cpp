// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/UnRedeNeura.h"

#include <string>
#include <string_view>

#include "model/Erros.h"

namespace tormalis {
namespace {

// Windows-1252 multiplication sign.
constexpr const char* kVezes = " \xD7 ";

std::string Dimensao(const std::string& linhas, const std::string& colunas) {
  return linhas + kVezes + colunas;
}

std::string Dimensao(int32_t linhas, int32_t colunas) {
  return Dimensao(std::to_string(linhas), std::to_string(colunas));
}

[[noreturn]] void Desajuste(std::string_view membro, const TMatriz& m, const std::string& esperado) {
  std::string texto(membro);
  if (m.NumLinhas() == 0)
    texto += " est\xE1 vazia, esperado " + esperado + ".";
  else
    texto += " tem " + Dimensao(m.NumLinhas(), m.NumColunas()) + ", esperado " + esperado + ".";
  throw ERedeMalFormada(texto);
}

void ExigirRetangular(std::string_view membro, const TMatriz& m) {
  if (!m.Retangular()) throw ERedeMalFormada(std::string(membro) + " tem linhas de comprimentos diferentes.");
}

// A weight matrix: its rows give the layer's size (at least 1), its columns
// must be the size of the layer before. Unknown sizes are written by name.
int32_t ConferirPesos(std::string_view membro, const TMatriz& m, const char* nomeLinhas, int32_t colunas) {
  ExigirRetangular(membro, m);
  if (m.NumLinhas() < 1 || m.NumColunas() != colunas)
    Desajuste(
        membro, m,
        Dimensao(m.NumLinhas() > 0 ? std::to_string(m.NumLinhas()) : nomeLinhas, std::to_string(colunas)));
  return m.NumLinhas();
}

// A column vector of exactly (or, for limits, at least) the given rows.
void ConferirVetor(std::string_view membro, const TMatriz& m, int32_t linhas, bool noMinimo) {
  ExigirRetangular(membro, m);
  const bool cabe = noMinimo ? (m.NumLinhas() >= linhas && m.NumColunas() >= 1)
                             : (m.NumLinhas() == linhas && m.NumColunas() == 1);
  if (!cabe) Desajuste(membro, m, Dimensao(linhas, 1));
}

}  // namespace

void ConferirFormatos(const TRedeNeura& rede) {
  const int32_t s1 = ConferirPesos("W1", rede.W1(), "S1", 3);
  const int32_t s2 = ConferirPesos("W2", rede.W2(), "S2", s1);
  const int32_t s3 = ConferirPesos("W3", rede.W3(), "S3", s2);
  ConferirVetor("b1", rede.b1(), s1, false);
  ConferirVetor("b2", rede.b2(), s2, false);
  ConferirVetor("b3", rede.b3(), s3, false);
  ConferirVetor("minp", rede.minp(), 3, true);
  ConferirVetor("maxp", rede.maxp(), 3, true);
  ConferirVetor("mint", rede.mint(), s3, true);
  ConferirVetor("maxt", rede.maxt(), s3, true);
}

}  // namespace tormalis
