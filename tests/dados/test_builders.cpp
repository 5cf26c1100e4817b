// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the data folder's builders.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "dados/Coverage.h"
#include "dados/PortugueseOrder.h"
#include "dados/ResidualGrid.h"
#include "dados/Seats.h"

namespace tormalis::dados {
namespace {

TEST(PortugueseOrder, AccentsAndCaseComeAfterTheLetters) {
  EXPECT_LT(ComparePortuguese("Acegu\xE1", "\xC1gua Santa"), 0);
  EXPECT_LT(ComparePortuguese("\xC1gua Santa", "Agudo"), 0);
  EXPECT_LT(ComparePortuguese("Augusto Pestana", "\xC1urea"), 0);
  EXPECT_LT(ComparePortuguese("\xC1urea", "Bag\xE9"), 0);
  // Only when the letters are equal do accents decide, and then case.
  EXPECT_LT(ComparePortuguese("Sao", "S\xE3o"), 0);
  EXPECT_LT(ComparePortuguese("S\xE3o", "Sap"), 0);
  // Case is the last level: with letters and accents equal, the lower-case form comes first.
  EXPECT_LT(ComparePortuguese("sao", "Sao"), 0);
  // Accents outrank case, so the unaccented upper-case form precedes the accented lower-case one.
  EXPECT_LT(ComparePortuguese("Sao", "s\xE3o"), 0);
  EXPECT_LT(ComparePortuguese("Santo \xC2ngelo", "S\xE3o Borja"), 0);
  EXPECT_EQ(ComparePortuguese("Tapes", "Tapes"), 0);
}

TEST(PortugueseOrder, BlanksAndPunctuationSortBeforeLetters) {
  EXPECT_LT(ComparePortuguese("Arroio dos Ratos", "Arroio Grande"), 0);
  EXPECT_LT(ComparePortuguese("Entre Rios do Sul", "Entre-Iju\xEDs"), 0);
  EXPECT_LT(ComparePortuguese("Sant'Ana do Livramento", "Santa B\xE1rbara do Sul"), 0);
  EXPECT_LT(ComparePortuguese("Barra", "Barra do Quara\xED"), 0);
}

TEST(DmsNearestSecond, RoundsToTheNearestSecondAndCarries) {
  EXPECT_EQ(DmsNearestSecond(31.8665),
            "31\xB0"
            "51'59\"");  // 51'59.4"
  EXPECT_EQ(DmsNearestSecond(29.1655),
            "29\xB0"
            "09'56\"");  // 09'55.8"
  // 59.7 seconds rounds up to 60, which carries into the minutes and gives 01'00".
  EXPECT_EQ(DmsNearestSecond(27.0 + 59.7 / 3600),
            "27\xB0"
            "01'00\"");
  // Here the carry runs twice: 29°59'59.99964" rounds to 60 seconds, which makes 60 minutes, which
  // makes 30°.
  EXPECT_EQ(DmsNearestSecond(29.9999999),
            "30\xB0"
            "00'00\"");
  EXPECT_EQ(DmsNearestSecond(30.0),
            "30\xB0"
            "00'00\"");
  // Negative degrees are rejected with Erro rather than formatted.
  EXPECT_THROW(DmsNearestSecond(-1), Erro);
}

// 4300001 takes the altitude of its own seat row. 4300002 has no row under its code, so it falls
// back to the upper-case locality whose name matches.
TEST(SeatAltitudes, SeatRowFirstThenTheLocalityOfTheSameName) {
  const std::vector<Municipality> municipalities = {{"4300001",
                                                     "Bento Gon\xE7"
                                                     "alves",
                                                     29.17, 51.52},
                                                    {"4300002", "Pinto Bandeira", 29.10, 51.45}};
  std::vector<Locality> localities = {{"4300001", "VILA", "PINTO BANDEIRA", 29.097, 51.452, 623.7},
                                      {"4300001", "CIDADE",
                                       "BENTO GON\xC3\x87"
                                       "ALVES",
                                       29.17, 51.52, 690.0},
                                      {"4300001", "VILA", "TUIUTY", 29.2, 51.6, 500.0}};
  const auto altitudes = SeatAltitudes(municipalities, localities);
  EXPECT_EQ(altitudes.at("4300001"), 690.0);
  EXPECT_EQ(altitudes.at("4300002"), 623.7);
  // Removing the only row named like the second municipality leaves it with no altitude source,
  // which must throw.
  localities.erase(localities.begin());
  EXPECT_THROW(SeatAltitudes(municipalities, localities), Erro);
}

TEST(LocalityRecords, SortsByNameAndWritesDmsTexts) {
  const auto records = LocalityRecords({{"1", "Agudo", 29.6447, 53.2515},
                                        {"2", "\xC1gua Santa", 28.1672, 52.031},
                                        {"3", "Acegu\xE1", 31.8665, 54.1615}});
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].Nome, "Acegu\xE1");
  EXPECT_EQ(records[1].Nome, "\xC1gua Santa");
  // 0.1672° is 10.032', and 0.032' is 1.92", rounded to 02". For the longitude, 0.031° is 1.86',
  // and 0.86' is 51.6", rounded to 52".
  EXPECT_EQ(records[1].Latitude,
            "28\xB0"
            "10'02\"");
  EXPECT_EQ(records[1].Longitude,
            "52\xB0"
            "01'52\"");
  EXPECT_EQ(records[2].Nome, "Agudo");
}

// EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
// return void.
OGRGeometryUniquePtr Polygon(const char* wkt) {
  OGRGeometry* g = nullptr;
  EXPECT_EQ(OGRGeometryFactory::createFromWkt(wkt, nullptr, &g), OGRERR_NONE);
  return OGRGeometryUniquePtr(g);
}

TEST(SimplifyCoverage, SharedBordersStayShared) {
  // Two neighbours whose common border zigzags by less than the tolerance;
  // the right one repeats the border with a vertex off by floating-point noise.
  auto left = Polygon("POLYGON((0 0,0 1,0.5 1,0.5004 0.75,0.4996 0.5,0.5004 0.25,0.5 0,0 0))");
  auto right = Polygon("POLYGON((0.5 0,0.5004 0.25,0.49960000001 0.5,0.5004 0.75,0.5 1,1 1,1 0,0.5 0))");
  // The 0.0004 zigzag offsets are below the last argument, 0.001, and the 1e-11 noise is below the
  // other, 1e-6.
  const auto out = SimplifyCoverage({left.get(), right.get()}, 1e-6, 0.001);
  ASSERT_EQ(out.size(), 2u);
  OGRGeometryUniquePtr overlap(out[0]->Intersection(out[1].get()));
  OGRGeometryUniquePtr together(out[0]->Union(out[1].get()));
  ASSERT_TRUE(overlap && together);
  // A dimension below 2 means the intersection is only points or lines, with no shared area.
  EXPECT_LT(overlap->getDimension(), 2) << "the neighbours meet only along their border";
  // A union area of exactly 1 with no interior rings means simplification left no gap or hole in
  // the unit square.
  EXPECT_NEAR(together->toPolygon()->get_Area(), 1.0, 1e-9);
  EXPECT_EQ(together->toPolygon()->getNumInteriorRings(), 0);
  // The zigzag is gone: each neighbour is now a rectangle.
  EXPECT_NEAR(out[0]->toPolygon()->get_Area(), 0.5, 1e-9);
  // Five points is a closed four-corner ring: four corners plus the repeated first vertex.
  EXPECT_EQ(out[0]->toPolygon()->getExteriorRing()->getNumPoints(), 5);
}

TEST(SimplifyCoverage, RejectsOverlappingPolygons) {
  auto a = Polygon("POLYGON((0 0,0 1,1 1,1 0,0 0))");
  // The two squares share the strip from x=0.5 to x=1, which is not a coverage.
  auto b = Polygon("POLYGON((0.5 0,0.5 1,1.5 1,1.5 0,0.5 0))");
  EXPECT_THROW(SimplifyCoverage({a.get(), b.get()}, 1e-6, 0.001), Erro);
}

TEST(InterpolateResiduals, ExactAtThePointsLinearBetweenAndZeroAtTheEdge) {
  // The values depend only on the second coordinate. The expectation at [15][20] shows that it
  // indexes the column, midway between 100 and 300.
  const TMatriz g =
      InterpolateResiduals({{10, 10, 100.0}, {10, 30, 300.0}, {30, 10, 100.0}, {30, 30, 300.0}}, 41, 41);
  ASSERT_EQ(g.NumLinhas(), 41);
  ASSERT_EQ(g.NumColunas(), 41);
  EXPECT_DOUBLE_EQ(g.Elementos[10][10], 100.0);
  EXPECT_DOUBLE_EQ(g.Elementos[30][30], 300.0);
  EXPECT_NEAR(g.Elementos[20][20], 200.0, 1e-9);
  EXPECT_NEAR(g.Elementos[15][20], 200.0, 1e-9);
  // Away from the points, the surface is pulled toward zero at the grid border, within the stated
  // margins.
  EXPECT_LT(std::fabs(g.Elementos[0][0]), 10.0);
  EXPECT_LT(std::fabs(g.Elementos[40][40]), 20.0);
  // Two points at the same position with different values are contradictory input and must throw.
  EXPECT_THROW(InterpolateResiduals({{1, 1, 1.0}, {1, 1, 2.0}}, 5, 5), Erro);
}

}  // namespace
}  // namespace tormalis::dados
