// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

TEST_P(LongitudeParaXCasos, DaOPixel) {
  EXPECT_EQ(LongitudeParaX(GetParam().graus), GetParam().pixel);
}

TEST_P(LatitudeParaYCasos, DaOPixel) {
  EXPECT_EQ(LatitudeParaY(GetParam().graus), GetParam().pixel);
}

// The frame's edges, two inner places, and the state's bounding box, which
// reaches beyond the frame and is not clamped.
INSTANTIATE_TEST_SUITE_P(Casos, LongitudeParaXCasos,
                         ::testing::Values(CasoQuadro{57.601665474977, 6},
                                           CasoQuadro{49.79166506035222, 448},
                                           CasoQuadro{51.2, 368}, CasoQuadro{53.0, 266},
                                           CasoQuadro{49.69166506035222, 454},
                                           CasoQuadro{57.641665474977, 4}),
                         NomePeloPixel);

INSTANTIATE_TEST_SUITE_P(Casos, LatitudeParaYCasos,
                         ::testing::Values(CasoQuadro{27.0633341605026, 34},
                                           CasoQuadro{33.760001174863, 413},
                                           CasoQuadro{30.0, 200}, CasoQuadro{29.0, 144},
                                           CasoQuadro{27.0833341605026, 35},
                                           CasoQuadro{33.750001174863, 412}),
                         NomePeloPixel);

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
