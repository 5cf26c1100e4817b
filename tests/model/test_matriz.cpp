// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "base/Erros.h"
#include "model/UnMatriz.h"
#include "tests/model/AjudaMatriz.h"

using namespace tormalis;
using tormalis::teste::M;

TEST(TMatriz, MatrizNovaNaoTemLinhas) {
  TMatriz m;
  EXPECT_EQ(m.NumLinhas(), 0);
  EXPECT_EQ(m.NumColunas(), 0);
}

TEST(TMatriz, RedimensionarGuardaOComumEZeraORestante) {
  struct Caso {
    int32_t linhas, colunas;
    Matrix esperado;
  };
  const Caso casos[] = {
      {3, 3, {{1, 2, 0}, {3, 4, 0}, {0, 0, 0}}},
      {1, 1, {{1}}},
      {3, 1, {{1}, {3}, {0}}},
      {0, 5, {}},
      {2, 0, {{}, {}}},
  };
  for (const auto& c : casos) {
    TMatriz m = M({{1, 2}, {3, 4}});
    m.DefinirTamanho(c.linhas, c.colunas);
    EXPECT_EQ(m.Elementos, c.esperado) << c.linhas << "x" << c.colunas;
    EXPECT_EQ(m.NumLinhas(), c.linhas);
  }
  TMatriz nova;
  nova.DefinirTamanho(3, 1);
  EXPECT_EQ(nova.Elementos, (Matrix{{0}, {0}, {0}}));
}

TEST(TMatriz, TamanhoNegativoEhErroDeFaixaENadaMuda) {
  for (auto [linhas, colunas] : {std::pair{-1, 2}, std::pair{2, -1}}) {
    TMatriz m = M({{1, 2}});
    try {
      m.DefinirTamanho(linhas, colunas);
      ADD_FAILURE() << linhas << "x" << colunas;
    } catch (const EIntervalo& e) {
      EXPECT_STREQ(e.what(), "Range check error");
    }
    EXPECT_EQ(m.Elementos, (Matrix{{1, 2}}));
  }
}

TEST(TMatriz, SomaDeTamanhosIguaisNaoMexeNosOperandos) {
  const TMatriz a = M({{1, 2, 3}, {4, 5, 6}});
  const TMatriz b = M({{10, 20, 30}, {40, 50, 60}});
  auto r = a.Somar(b);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Elementos, (Matrix{{11, 22, 33}, {44, 55, 66}}));
  EXPECT_EQ(a.Elementos, (Matrix{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(b.Elementos, (Matrix{{10, 20, 30}, {40, 50, 60}}));
}

TEST(TMatriz, ProdutoDeTamanhosQueEncaixam) {
  auto r = M({{1, 2}}).Multiplicar(M({{3}, {4}}));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Elementos, (Matrix{{11}}));
  auto coluna = M({{1, 2, 3}, {4, 5, 6}}).Multiplicar(M({{1}, {0}, {-1}}));
  ASSERT_TRUE(coluna);
  EXPECT_EQ(coluna->Elementos, (Matrix{{-2}, {-2}}));
}

TEST(TMatriz, ProdutoSomaOsTermosEmOrdemCrescente) {
  // (1e16 + 1) - 1e16 is 0 in doubles when summed left to right, 1 otherwise.
  auto r = M({{1e16, 1, -1e16}}).Multiplicar(M({{1}, {1}, {1}}));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Elementos[0][0], 0.0);
}

TEST(TMatriz, OperandosDesencaixadosOuIrregularesNaoDaoMatriz) {
  TMatriz irregular = M({{1, 2, 3}, {4}});
  struct Caso {
    const char* nome;
    TMatriz a, b;
    bool soma;
  };
  const Caso casos[] = {
      {"sum 2x3 + 3x2", M({{1, 2, 3}, {4, 5, 6}}), M({{1, 2}, {3, 4}, {5, 6}}), true},
      {"product 2x3 * 2x3", M({{1, 2, 3}, {4, 5, 6}}), M({{1, 2, 3}, {4, 5, 6}}), false},
      {"sum with ragged rows", M({{1, 2, 3}, {4, 5, 6}}), irregular, true},
      {"product with ragged rows", irregular, M({{1}, {2}, {3}}), false},
      {"sum of empty and 1x1", TMatriz{}, M({{1}}), true},
      {"product 1x1 * empty", M({{1}}), TMatriz{}, false},
  };
  for (const auto& c : casos) {
    auto r = c.soma ? c.a.Somar(c.b) : c.a.Multiplicar(c.b);
    EXPECT_FALSE(r) << c.nome;
  }
}

TEST(TMatriz, EstouroEhErroDePontoFlutuante) {
  EXPECT_THROW(M({{1e308}}).Somar(M({{1e308}})), EPontoFlutuante);
  EXPECT_THROW(M({{1e200}}).Multiplicar(M({{1e200}})), EPontoFlutuante);
  auto r = M({{1e-200}}).Multiplicar(M({{1e-200}}));  // underflow is silent
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Elementos[0][0], 0.0);
}
