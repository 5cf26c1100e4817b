// SPDX-License-Identifier: GPL-3.0-or-later
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "model/ArquivoMatriz.h"
#include "web/Contornos.h"
#include "web/GradeCompacta.h"

using namespace tormalis;

namespace {

// Each case carries a name; PrintTo prints it and the last argument of INSTANTIATE_TEST_SUITE_P
// turns it into the suffix of the test's name.
struct CasoGrade {
  const char* nome;
  std::vector<std::vector<double>> valores;
};

// Without this overload gtest would print the case's raw bytes in failure messages; with it, only
// the case's name appears.
void PrintTo(const CasoGrade& c, std::ostream* saida) { *saida << c.nome; }

class GradeCompactaIda : public testing::TestWithParam<CasoGrade> {};

// Compacting and then expanding must give every element back as the exact same double, since
// EXPECT_EQ compares without tolerance, so a tenth such as 61.8 must survive the round trip
// unchanged.
TEST_P(GradeCompactaIda, VoltaComOsMesmosValores) {
  TMatriz grade;
  grade.Elementos = GetParam().valores;
  const TMatriz lida = ExpandirGrade(CompactarGrade(grade));
  // ASSERT stops the test when the row counts differ, so the loops below never index rows that
  // `lida` lacks.
  ASSERT_EQ(lida.Elementos.size(), grade.Elementos.size());
  for (std::size_t i = 0; i < grade.Elementos.size(); ++i)
    for (std::size_t j = 0; j < grade.Elementos[i].size(); ++j)
      EXPECT_EQ(lida.Elementos[i][j], grade.Elementos[i][j]) << i << "," << j;
}

// The compact text must also be readable by ArquivoMatriz, the reader of the grid file, and must
// give the same elements as the original grid.
TEST_P(GradeCompactaIda, TextoLidoComoOArquivoDaGrade) {
  TMatriz grade;
  grade.Elementos = GetParam().valores;
  TMatriz lida;
  ArquivoMatriz(TextoGradeCompacta(CompactarGrade(grade))).LerMatriz(lida);
  EXPECT_EQ(lida.Elementos, grade.Elementos);
}

// The cases are a single cell, tenths, negatives next to zero, values of ±3276.7 beside 0
// (accepted, unlike the 4000 among the refusals) and a grid with several rows.
INSTANTIATE_TEST_SUITE_P(Casos, GradeCompactaIda,
                         testing::Values(CasoGrade{"UmaCelula", {{61.8}}},
                                         CasoGrade{"Decimos", {{61, 61.8, 63.3}, {0.1, 0.2, 0.3}}},
                                         CasoGrade{"Negativos", {{-2.5, 0, 12.7}}},
                                         CasoGrade{"SaltosMaximos", {{-3276.7, 0, 3276.7}}},
                                         CasoGrade{"SerraGeral", {{1398.4, 1012.9, 15}, {300.1, 0, 999.9}}}),
                         [](const testing::TestParamInfo<CasoGrade>& info) { return info.param.nome; });

struct CasoRecusa {
  const char* nome;
  std::vector<std::vector<double>> valores;
};

void PrintTo(const CasoRecusa& c, std::ostream* saida) { *saida << c.nome; }

class GradeCompactaRecusa : public testing::TestWithParam<CasoRecusa> {};

// Every case must make CompactarGrade raise Erro: a value with hundredths (61.85), a value of
// 4000, a grid with no rows, and rows of unequal length.
TEST_P(GradeCompactaRecusa, Levanta) {
  TMatriz grade;
  grade.Elementos = GetParam().valores;
  EXPECT_THROW(CompactarGrade(grade), Erro);
}

INSTANTIATE_TEST_SUITE_P(Casos, GradeCompactaRecusa,
                         testing::Values(CasoRecusa{"Centesimos", {{61.85}}},
                                         CasoRecusa{"AltoDemais", {{4000}}}, CasoRecusa{"Vazia", {}},
                                         CasoRecusa{"Irregular", {{1, 2}, {3}}}),
                         [](const testing::TestParamInfo<CasoRecusa>& info) { return info.param.nome; });

// Three damaged inputs must each raise Erro instead of returning a grid: the bytes cut short by
// one, the first four bytes replaced by "XGC1", and empty input.
TEST(GradeCompacta, BytesDanificadosRecusados) {
  TMatriz grade;
  grade.Elementos = {{1, 2}, {3, 4}};
  const std::string bytes = CompactarGrade(grade);
  EXPECT_THROW(ExpandirGrade(bytes.substr(0, bytes.size() - 1)), Erro);
  EXPECT_THROW(ExpandirGrade("XGC1" + bytes.substr(4)), Erro);
  EXPECT_THROW(ExpandirGrade(""), Erro);
}

// A square of side 10 with a square hole of side 2 in its middle, and a
// second square apart from it.
Contornos Quadrados() {
  Contornos c;
  // The coordinates are one flat list of x,y pairs, and the ring starts are point indices: points
  // 0 to 4 form the outer ring (closed back at 0,0), and points 5 to 9 form the hole.
  c.Adicionar("Com furo", {0, 0, 10, 0, 10, 10, 0, 10, 0, 0, 4, 4, 6, 4, 6, 6, 4, 6, 4, 4}, {0, 5});
  // The single ring lists four corners without repeating the first one.
  c.Adicionar("Outro", {20, 0, 30, 0, 30, 10, 20, 10}, {0});
  return c;
}

struct CasoPonto {
  const char* nome;
  double x, y;
  int forma;
};

void PrintTo(const CasoPonto& c, std::ostream* saida) { *saida << c.nome; }

class ContornosPonto : public testing::TestWithParam<CasoPonto> {};

// A fresh Quadrados is built for each case. The expected value is the shape's index in the order
// of Adicionar, or -1 when no shape holds the point.
TEST_P(ContornosPonto, AchaAFormaQueContem) {
  EXPECT_EQ(Quadrados().FormaQueContem(GetParam().x, GetParam().y), GetParam().forma);
}

// The points are: inside the outer ring, in the hole, between the hole and the border, in the
// second shape (index 1), in the gap between the shapes, left of every envelope, and above both
// shapes.
INSTANTIATE_TEST_SUITE_P(Casos, ContornosPonto,
                         testing::Values(CasoPonto{"Dentro", 2, 2, 0}, CasoPonto{"NoFuro", 5, 5, -1},
                                         CasoPonto{"EntreFuroEBorda", 5, 8, 0},
                                         CasoPonto{"NoSegundo", 25, 5, 1}, CasoPonto{"Entre", 15, 5, -1},
                                         CasoPonto{"ForaDoEnvelope", -1, 5, -1},
                                         CasoPonto{"AcimaDeTudo", 5, 11, -1}),
                         [](const testing::TestParamInfo<CasoPonto>& info) { return info.param.nome; });

// Each call must be refused: an odd count of coordinates, no ring starts, a ring starting at point
// 5 when there are only 2 points, and ring starts out of order. The final check shows that a
// refused call adds no shape.
TEST(Contornos, RecusaPontosEAneisQueNaoCombinam) {
  Contornos c;
  EXPECT_THROW(c.Adicionar("Impar", {0, 0, 1}, {0}), Erro);
  EXPECT_THROW(c.Adicionar("SemAneis", {0, 0, 1, 1}, {}), Erro);
  EXPECT_THROW(c.Adicionar("AnelAlemDoFim", {0, 0, 1, 1}, {0, 5}), Erro);
  EXPECT_THROW(c.Adicionar("ForaDeOrdem", {0, 0, 1, 1, 2, 2}, {0, 2, 1}), Erro);
  EXPECT_EQ(c.Quantidade(), 0u);
}

}  // namespace
