// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "location/Grade.h"
#include "location/Quadro.h"
#include "model/UnMatriz.h"
#include "tests/support/NomeCaso.h"

namespace tormalis {
namespace {

// One case for the grid-index tests: an angle in degrees and the index it must map to; nome labels
// the case.
struct CasoIndice {
  const char* nome;
  double graus;
  int32_t indice;
};

class LinhaDoPonteiro : public testing::TestWithParam<CasoIndice> {};
// The expected rows show how latitude maps to rows: LatMin gives -1, 30° gives 349 and LatMax
// gives 799, the last of 800 rows.
TEST_P(LinhaDoPonteiro, LevaOQuadroAsLinhas) { EXPECT_EQ(LinhaGrade(GetParam().graus), GetParam().indice); }
// The northern edge falls on row -1, outside the grid.
INSTANTIATE_TEST_SUITE_P(Casos, LinhaDoPonteiro,
                         testing::Values(CasoIndice{"LatMax", LatMax, 799}, CasoIndice{"30graus", 30.0, 349},
                                         CasoIndice{"LatMin", LatMin, -1}),
                         teste::PeloNome());

class ColunaDoPonteiro : public testing::TestWithParam<CasoIndice> {};
// Columns run the other way from longitude: LonMax gives column 0, LonMin gives 953, the last of
// 954, and 53° gives 556.
TEST_P(ColunaDoPonteiro, LevaOQuadroAsColunas) {
  EXPECT_EQ(ColunaGrade(GetParam().graus), GetParam().indice);
}
INSTANTIATE_TEST_SUITE_P(Casos, ColunaDoPonteiro,
                         testing::Values(CasoIndice{"LonMax", LonMax, 0}, CasoIndice{"LonMin", LonMin, 953},
                                         CasoIndice{"53graus", 53.0, 556}),
                         teste::PeloNome());

// A point and the row and column that CelulaLocalidade must give for it.
struct CasoCelula {
  const char* nome;
  double latitude;
  double longitude;
  int32_t linha;
  int32_t coluna;
};

// The shared grid is 800 by 954, the same bounds that LinhaGrade and ColunaGrade reach, so the
// results of both can be compared on one scale.
class CelulaProporcional : public testing::TestWithParam<CasoCelula> {
 protected:
  // Runs once before the suite, so every case reads the same static grid; only its size is set
  // here.
  static void SetUpTestSuite() { grade_.DefinirTamanho(800, 954); }
  static TMatriz grade_;
};
TMatriz CelulaProporcional::grade_;

TEST_P(CelulaProporcional, LevaOQuadroAGradeCarregada) {
  // The cell does not simply repeat LinhaGrade: at LatMin it gives row 0 where LinhaGrade gives
  // -1, and at 30° it gives 350 where LinhaGrade gives 349.
  const Celula c = CelulaLocalidade(grade_, GetParam().latitude, GetParam().longitude);
  EXPECT_EQ(c.linha, GetParam().linha);
  EXPECT_EQ(c.coluna, GetParam().coluna);
}

INSTANTIATE_TEST_SUITE_P(Casos, CelulaProporcional,
                         testing::Values(CasoCelula{"Interior", 30.0, 53.0, 350, 556},
                                         CasoCelula{"CantoNordeste", LatMin, LonMax, 0, 0},
                                         CasoCelula{"CantoSudoeste", LatMax, LonMin, 799, 953}),
                         teste::PeloNome());

// The same corner on a 3 by 5 grid lands on row 2 and column 4, so the cell scales to the loaded
// grid's size rather than to 800 by 954.
TEST(CelulaProporcional, SegueOTamanhoDaGrade) {
  TMatriz grade;
  grade.DefinirTamanho(3, 5);
  const Celula c = CelulaLocalidade(grade, LatMax, LonMin);
  EXPECT_EQ(c.linha, 2);
  EXPECT_EQ(c.coluna, 4);
}

// A row and column to read, and the whole metres AltitudeGrade must return there.
struct CasoAltitude {
  int32_t linha;
  int32_t coluna;
  int32_t metros;
};

class Altitude : public testing::TestWithParam<CasoAltitude> {
 protected:
  // Built in the constructor, so each case gets a fresh 2 by 3 grid. The halves test the rounding:
  // 100.5 gives 100, 101.5 gives 102, -0.5 gives 0 and 2.5 gives 2, while -9999.0 passes through
  // unchanged.
  Altitude() { grade_.Elementos = {{100.5, 101.5, -9999.0}, {-0.5, 2.5, 7.0}}; }
  TMatriz grade_;
};

TEST_P(Altitude, ArredondaMeiosAoParELimitaAGrade) {
  EXPECT_EQ(AltitudeGrade(grade_, GetParam().linha, GetParam().coluna), GetParam().metros);
}

INSTANTIATE_TEST_SUITE_P(Casos, Altitude,
                         testing::Values(CasoAltitude{0, 0, 100}, CasoAltitude{0, 1, 102},
                                         CasoAltitude{0, 2, -9999}, CasoAltitude{1, 0, 0},
                                         CasoAltitude{1, 1, 2},
                                         // Outside the grid: the nearest cell.
                                         CasoAltitude{-1, 1, 102}, CasoAltitude{2, 2, 7},
                                         CasoAltitude{1, -5, 0}, CasoAltitude{0, 954, -9999}),
                         [](const auto& info) {
                           // The parameter has no name field, so the name is built from the
                           // indices, as in Linha-1_Coluna1; gtest does not accept the raw '-' in
                           // a test name, and the text goes through teste::NomeDeCaso.
                           return teste::NomeDeCaso("Linha" + std::to_string(info.param.linha) + "_Coluna" +
                                                    std::to_string(info.param.coluna));
                         });

// LinhaGrade(LatMin) is -1, outside the grid; AltitudeGrade clamps it to row 0, and
// ColunaGrade(LonMax) is 0, so the read is 100.5, which gives 100.
TEST_F(Altitude, LinhaDoPonteiroNaBordaNorteLeALinhaZero) {
  EXPECT_EQ(AltitudeGrade(grade_, LinhaGrade(LatMin), ColunaGrade(LonMax)), 100);
}

// Row 1 holds a single element, so column 2 is clamped to that row's own last element, 4.0, and
// not to the width of row 0.
TEST(AltitudeIrregular, LimitaALinhaQueLe) {
  TMatriz grade;
  grade.Elementos = {{1.0, 2.0, 3.0}, {4.0}};
  EXPECT_EQ(AltitudeGrade(grade, 1, 2), 4);
}

// A default matrix and one of 3 rows with no columns must both count as not loaded.
TEST(AltitudeGradeVazia, DizQueAGradeNaoFoiCarregada) {
  TMatriz vazia;
  TMatriz semColunas;
  semColunas.DefinirTamanho(3, 0);
  // Loops over pointers so that the same try block checks both grids.
  for (const TMatriz* grade : {&vazia, &semColunas}) {
    try {
      AltitudeGrade(*grade, 0, 0);
      FAIL() << "no error for an empty grid";
    } catch (const EGradeVazia& e) {
      // The message keeps its leading and trailing blanks and is compared byte for byte.
      EXPECT_STREQ(e.what(), "  A grade de altitudes n\xE3o foi carregada.  ");
    }
  }
}

}  // namespace
}  // namespace tormalis
