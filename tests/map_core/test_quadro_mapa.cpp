// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "map_core/Mapa.h"
#include "map_core/QuadroMapa.h"

namespace tormalis {
namespace {

struct CasoQuadro {
  double graus;
  double pixel;
};

std::string NomePeloPixel(const ::testing::TestParamInfo<CasoQuadro>& info) {
  return "Pixel" + std::to_string(static_cast<int>(info.param.pixel));
}

class LongitudeParaXCasos : public ::testing::TestWithParam<CasoQuadro> {};
class LatitudeParaYCasos : public ::testing::TestWithParam<CasoQuadro> {};

TEST_P(LongitudeParaXCasos, DaOPixel) { EXPECT_EQ(LongitudeParaX(GetParam().graus), GetParam().pixel); }

TEST_P(LatitudeParaYCasos, DaOPixel) { EXPECT_EQ(LatitudeParaY(GetParam().graus), GetParam().pixel); }

// The frame's edges, two inner places, and the state's bounding box, which
// lies inside the picture with a margin on every side: Torres (49.73 degrees
// west) and the state's eastern tip are drawn, not cut by the edge.
INSTANTIATE_TEST_SUITE_P(Casos, LongitudeParaXCasos,
                         ::testing::Values(CasoQuadro{57.70, 6}, CasoQuadro{49.64, 444},
                                           CasoQuadro{51.2, 359}, CasoQuadro{53.0, 261},
                                           CasoQuadro{49.69166506035222, 441}, CasoQuadro{57.641665474977, 9},
                                           CasoQuadro{49.727, 439}),
                         NomePeloPixel);

INSTANTIATE_TEST_SUITE_P(Casos, LatitudeParaYCasos,
                         ::testing::Values(CasoQuadro{27.0675, 42}, CasoQuadro{QuadroLatSul, 406},
                                           CasoQuadro{30.0, 201}, CasoQuadro{29.0, 147},
                                           CasoQuadro{27.0833341605026, 43},
                                           CasoQuadro{33.750001174863, 405}),
                         NomePeloPixel);

// The whole outline of the delivered state lies inside the picture, a dot's
// radius from its edges.
TEST(QuadroMapa, EstadoInteiroDentroDaFigura) {
  constexpr double kRaioPonto = 3;
  EXPECT_GE(LongitudeParaXExato(57.6497), kRaioPonto);
  EXPECT_LE(LongitudeParaXExato(49.6916), LadoMapa - 1 - kRaioPonto);
  EXPECT_GE(LatitudeParaYExato(27.0823), kRaioPonto);
  EXPECT_LE(LatitudeParaYExato(33.7512), LadoMapa - 1 - kRaioPonto);
  // One degree is as many pixels both ways.
  EXPECT_NEAR((QuadroXLeste - QuadroXOeste) / (QuadroLonOeste - QuadroLonLeste),
              (QuadroYSul - QuadroYNorte) / (QuadroLatSul - QuadroLatNorte), 1e-9);
}

TEST(PontoDoPixel, CantosDoQuadroDaoOsGrausDasBordas) {
  const Mapa mapa;
  const PontoMapa noroeste = mapa.PontoDoPixel(QuadroXOeste, QuadroYNorte);
  const PontoMapa sudeste = mapa.PontoDoPixel(QuadroXLeste, QuadroYSul);
  EXPECT_NEAR(noroeste.Longitude, -QuadroLonOeste, 1e-12);
  EXPECT_NEAR(noroeste.Latitude, -QuadroLatNorte, 1e-12);
  EXPECT_NEAR(sudeste.Longitude, -QuadroLonLeste, 1e-12);
  EXPECT_NEAR(sudeste.Latitude, -QuadroLatSul, 1e-12);
}

// Every pixel of the window, and a little beyond, goes back to itself: the
// crosshair of a clicked point lands on the clicked pixel.
TEST(PontoDoPixel, EInversoDoQuadroEmTodaAJanela) {
  const Mapa mapa;
  for (int i = -10; i < 460; ++i) {
    const PontoMapa p = mapa.PontoDoPixel(static_cast<float>(i), static_cast<float>(i));
    ASSERT_EQ(LongitudeParaX(std::abs(p.Longitude)), i);
    ASSERT_EQ(LatitudeParaY(std::abs(p.Latitude)), i);
  }
}

}  // namespace
}  // namespace tormalis
