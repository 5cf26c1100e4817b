// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "model/UnMatlab.h"
#include "tests/model/AjudaMatriz.h"

using namespace tormalis;
using tormalis::teste::M;

TEST(tansig, EhATangenteHiperbolicaESatura) {
  const TMatriz n = M({{0}, {0.5}, {-1000}, {1000}, {-6000}});
  const TMatriz a = tansig(n);
  EXPECT_EQ(a.Elementos[0][0], 0.0);
  EXPECT_NEAR(a.Elementos[1][0], 0.46212, 5e-6);
  EXPECT_EQ(a.Elementos[2][0], -1.0);
  EXPECT_EQ(a.Elementos[3][0], 1.0);
  EXPECT_EQ(a.Elementos[4][0], -1.0);
  EXPECT_EQ(n.Elementos[1][0], 0.5);
}

TEST(tansig, SegueAFormulaEscritaExatamente) {
  for (double x : {0.1, -0.3, 0.7311, -2.5, 4.0}) {
    const double esperado = 2.0 / (1.0 + std::exp(x * -2.0)) - 1.0;
    EXPECT_EQ(tansig(M({{x}})).Elementos[0][0], esperado) << x;
  }
}

TEST(Escala, EscalaEDesfazSemLimitar) {
  struct Caso {
    double valor, minimo, maximo, escalado;
  };
  const Caso tramnmx_[] = {{5, 0, 10, 0}, {0, 0, 10, -1}, {10, 0, 10, 1}, {15, 0, 10, 2}};
  for (const auto& c : tramnmx_)
    EXPECT_EQ(tramnmx(M({{c.valor}}), M({{c.minimo}}), M({{c.maximo}})).Elementos[0][0], c.escalado)
        << c.valor;
  const Caso postmnmx_[] = {
      {200, 100, 300, 0}, {100, 100, 300, -1}, {300, 100, 300, 1}, {400, 100, 300, 2}, {7, 7, 7, 0.3}};
  for (const auto& c : postmnmx_)
    EXPECT_EQ(postmnmx(M({{c.escalado}}), M({{c.minimo}}), M({{c.maximo}})).Elementos[0][0], c.valor)
        << c.escalado;
}

TEST(Escala, PostmnmxDesfazTramnmx) {
  const TMatriz mn = M({{-33.8}, {-57.7}, {0}});
  const TMatriz mx = M({{-27}, {-49.6}, {1200}});
  const TMatriz x = M({{-29.6833}, {-53.51}, {350}});
  const TMatriz y = postmnmx(tramnmx(x, mn, mx), mn, mx);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(y.Elementos[i][0], x.Elementos[i][0], 1e-12);
}

TEST(Escala, LimitesIguaisFalhamEmTramnmx) {
  struct Caso {
    double valor;
    const char* mensagem;
  };
  for (auto c : {Caso{5, "Floating point division by zero"}, Caso{7, "Invalid floating point operation"}}) {
    try {
      tramnmx(M({{c.valor}}), M({{7}}), M({{7}}));
      ADD_FAILURE() << c.valor;
    } catch (const EPontoFlutuante& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
  }
}

TEST(Escala, LimitesCurtosSaoRecusadosSemLerAlem) {
  EXPECT_THROW(tramnmx(M({{1}, {2}, {3}}), M({{0}, {0}}), M({{9}, {9}, {9}})), Erro);
  EXPECT_THROW(postmnmx(M({{1}, {2}}), M({{0}, {0}}), M({{9}})), Erro);
  EXPECT_THROW(tramnmx(M({{1, 2}}), M({{0}}), M({{9}})), Erro);
}

TEST(purelin, DevolveOProprioObjeto) {
  TMatriz n = M({{1.5}});
  TMatriz& a = purelin(n);
  EXPECT_EQ(&a, &n);
  a.Elementos[0][0] = 3;
  EXPECT_EQ(n.Elementos[0][0], 3);
}
