// SPDX-License-Identifier: GPL-3.0-or-later
// The state grid: its frame, the network inputs of the cell centres and the
// cells inside the state, against the map's own point lookups.
#include <cmath>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "cli_raster/GradeEstado.h"
#include "location/Graus.h"
#include "location/Quadro.h"
#include "map_core/CamadasMapa.h"
#include "map_core/Mapa.h"
#include "model/TabelaErosividade.h"
#include "model/uConsulta.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/FixtureRedes.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

class GradeEstadoTeste : public testing::Test {
 protected:
  void SetUp() override {
    teste::EscreverShapesFixture(pasta_.Caminho());
    ASSERT_TRUE(ConectaMapa(mapa_, pasta_.Caminho().string()));
  }
  teste::PastaTemporaria pasta_;
  Mapa mapa_;
};

// The transform's west corner comes from LonMax, because column 0 is the western column. The row
// step is negative, so rows run from north to south. The zero entries at indices 2 and 4 mean the
// grid has no rotation.
TEST(GeotransformacaoGrade, CantoNoroesteEPassosDoQuadro) {
  const Geotransformacao gt = GeotransformacaoGrade(800, 954);
  EXPECT_EQ(gt[0], -57.641665474977);
  EXPECT_EQ(gt[3], -27.0833341605026);
  EXPECT_EQ(gt[1], (LonMax - LonMin) / 954);
  EXPECT_EQ(gt[5], -(LatMax - LatMin) / 800);
  EXPECT_EQ(gt[2], 0.0);
  EXPECT_EQ(gt[4], 0.0);
  EXPECT_NEAR(gt[1], 1.0 / 120, 1e-8);
}

TEST(CentrosDasCelulas, MeioPassoParaDentroDoQuadro) {
  // The row step is (LatMax - LatMin) / 800, so half a step is the span / 1600. The centre of row
  // 0 lies half a step from LatMin and row 799 half a step short of LatMax. Columns run the other
  // way: column 0 sits half a step from LonMax.
  EXPECT_NEAR(LatitudeCentro(800, 0), LatMin + (LatMax - LatMin) / 1600, 1e-12);
  EXPECT_NEAR(LatitudeCentro(800, 799), LatMax - (LatMax - LatMin) / 1600, 1e-12);
  EXPECT_NEAR(LongitudeCentro(954, 0), LonMax - (LonMax - LonMin) / 1908, 1e-12);
  EXPECT_NEAR(LongitudeCentro(954, 953), LonMin + (LonMax - LonMin) / 1908, 1e-12);
}

TEST_F(GradeEstadoTeste, CelulasSaoAsDoEstadoForaDaLagoa) {
  // Each grid cell is checked against the map's own point lookups, so the mask must agree cell for
  // cell and not just in total.
  const TMatriz grade = teste::GradeFixture(200, 240);
  const GradeEstado g = MontarGradeEstado(grade, mapa_);
  ASSERT_EQ(g.Linhas, 200);
  ASSERT_EQ(g.Colunas, 240);
  std::vector<bool> computada(200 * 240);
  for (uint32_t c : g.Celulas) computada[c] = true;
  int dentro = 0;
  for (int32_t r = 0; r < g.Linhas; ++r)
    for (int32_t c = 0; c < g.Colunas; ++c) {
      // The centre helpers give positive magnitudes, so both are negated to make the signed point
      // the map lookups take.
      const PontoMapa ponto{-LatitudeCentro(g.Linhas, r), -LongitudeCentro(g.Colunas, c)};
      const bool esperado = PontoNoEstado(mapa_, ponto) && !PontoNaLagoa(mapa_, ponto) &&
                            grade.Elementos[r][c] != kAltitudeSemDados;
      // Cells are numbered row-major, so cell (r, c) is r * 240 + c in a 240-column grid.
      ASSERT_EQ(computada[r * 240 + c], esperado) << r << "," << c;
      dentro += esperado;
    }
  // This guards against a fixture that puts almost no cells in the state, where the cell-by-cell
  // check would pass with little to compare.
  EXPECT_GT(dentro, 1000);
}

TEST_F(GradeEstadoTeste, EntradasSaoAsDoTextoDMSDoCentro) {
  const TMatriz grade = teste::GradeFixture(80, 95);
  const GradeEstado g = MontarGradeEstado(grade, mapa_);
  for (int32_t r : {0, 17, 79}) {
    // The other coordinate and the altitude are held fixed. Element [0][0] of the network input is
    // the latitude value and [1][0] the longitude, so each row and column is checked against the
    // input it would get from its DMS text.
    const TMatriz e = EntradaRede(GrausParaDMS(LatitudeCentro(80, r)),
                                  "50\xB0"
                                  "00'00\"",
                                  0);
    // The latitude input is kept per row and the longitude per column, not per cell.
    EXPECT_EQ(g.LatitudeRede[r], e.Elementos[0][0]);
  }
  for (int32_t c : {0, 40, 94}) {
    const TMatriz e = EntradaRede(
        "30\xB0"
        "00'00\"",
        GrausParaDMS(LongitudeCentro(95, c)), 0);
    EXPECT_EQ(g.LongitudeRede[c], e.Elementos[1][0]);
  }
  // The altitudes run parallel to Celulas. The stride of 97 samples cells spread across the grid,
  // and each altitude is the grid value rounded by nearbyint.
  ASSERT_EQ(g.Altitude.size(), g.Celulas.size());
  for (std::size_t i = 0; i < g.Celulas.size(); i += 97)
    EXPECT_EQ(g.Altitude[i], std::nearbyint(grade.Elementos[g.Celulas[i] / 95][g.Celulas[i] % 95]));
}

TEST_F(GradeEstadoTeste, CelulaSemAltitudeFicaDeFora) {
  TMatriz grade = teste::GradeFixture(80, 95);
  const GradeEstado antes = MontarGradeEstado(grade, mapa_);
  // The middle cell taken from the first build is inside the state, so marking it as no data must
  // drop exactly that one cell.
  const uint32_t celula = antes.Celulas[antes.Celulas.size() / 2];
  grade.Elementos[celula / 95][celula % 95] = kAltitudeSemDados;
  const GradeEstado depois = MontarGradeEstado(grade, mapa_);
  EXPECT_EQ(depois.Celulas.size(), antes.Celulas.size() - 1);
}

// An empty matrix has no rows to frame, so building from it throws instead of giving an empty
// grid.
TEST_F(GradeEstadoTeste, GradeVaziaEhErro) { EXPECT_THROW(MontarGradeEstado(TMatriz{}, mapa_), Erro); }

TEST(MascaraEstado, SemContornoDoEstadoEhErro) {
  Mapa vazio;
  // A map with no state outline cannot yield a mask, so the call throws instead of returning an
  // all-outside mask.
  EXPECT_THROW(MascaraEstado(vazio, 10, 10, GeotransformacaoGrade(10, 10)), Erro);
}

}  // namespace
}  // namespace tormalis
