#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/Erros.h"
#include "estacoes/Rules.h"
#include "estacoes/StationBuilder.h"
#include "treinador/StationTable.h"

namespace tormalis {
namespace {

struct LombardiCase {
  double r, P, ei30;
};

class Lombardi : public testing::TestWithParam<LombardiCase> {};

TEST_P(Lombardi, FollowsThePublishedEquation) {
  EXPECT_NEAR(Ei30Lombardi(GetParam().r, GetParam().P), GetParam().ei30, 1e-6);
}

// 67.355 (r^2/P)^0.85 worked by hand: r^2/P = 1 gives the coefficient itself.
INSTANTIATE_TEST_SUITE_P(Cases, Lombardi,
                         testing::Values(LombardiCase{40, 1600, 67.355},
                                         LombardiCase{120, 1440, 67.355 * std::pow(10.0, 0.85)},
                                         LombardiCase{0, 1500, 0.0}),
                         [](const auto& info) {
                           return "Month" + std::to_string(static_cast<int>(info.param.r)) + "mm_Year" +
                                  std::to_string(static_cast<int>(info.param.P)) + "mm";
                         });

TEST(Rules, EnergiesFollowTheirEquationsAndCaps) {
  EXPECT_NEAR(EnergyFoster(10), 0.119 + 0.0873, 1e-12);
  EXPECT_NEAR(EnergyFoster(100), 0.283, 1e-12);
  EXPECT_NEAR(EnergyWagnerMassambani(10), 0.153 + 0.0645, 1e-12);
  EXPECT_NEAR(EnergyWagnerMassambani(1000), 0.2743, 1e-12);
}

TEST(Rules, RatiosOfTheOtherQuantities) {
  EXPECT_NEAR(Ke25PerEi30(), 0.01535, 1e-5);
  const auto q = MonthlyQuantities(150, 1600);
  EXPECT_EQ(q[2], Ei30Lombardi(150, 1600));
  EXPECT_NEAR(q[0] / q[2], Ke25PerEi30(), 1e-12);
  EXPECT_NEAR(q[1] / q[0], 0.98228, 1e-5);
  EXPECT_NEAR(q[3] / q[2], 1.00882, 1e-5);
}

// Normals in the file's layout: one station inside the frame, one north of it.
std::string Normals(const std::string& januaryInside) {
  std::string csv =
      "inmet_code,station,uf,lat,lon,altitude_m,period,p_jan,p_feb,p_mar,p_apr,p_may,p_jun,p_jul,p_aug,p_sep,"
      "p_oct,p_nov,p_dec,p_annual,source,notes\n";
  csv += "1,INSIDE,RS,-30.0,-53.0,,1981-2010," + januaryInside +
         ",100,100,100,100,100,100,100,100,100,100,100,1200,x,\n";
  csv += "2,NORTH,SC,-26.9,-49.2,,1981-2010,100,100,100,100,100,100,100,100,100,100,100,100,1200,x,\n";
  return csv;
}

TMatriz Grid() {
  TMatriz grid;
  grid.DefinirTamanho(3, 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) grid.Elementos[i][j] = 100.0 * i + 10.0 * j + 0.4;
  return grid;
}

TEST(StationBuilder, KeepsStationsInsideTheFrameWithTheGridsAltitude) {
  const BuiltTable table = BuildStationTable(Normals("100"), Grid());
  ASSERT_EQ(table.kept.size(), 1u);
  EXPECT_EQ(table.kept[0], "INSIDE (RS) INMET 1");
  ASSERT_EQ(table.dropped.size(), 1u);
  EXPECT_NE(table.dropped[0].find("NORTH"), std::string::npos);
  const auto stations = ParseStationTable(table.csv);
  ASSERT_EQ(stations.size(), 1u);
  // 30 S lies in the grid's middle row, 53 W in its middle column.
  EXPECT_EQ(stations[0].altitude, 110);
  EXPECT_EQ(stations[0].latitudeDms, "30\xB0" "00'00\"");
  EXPECT_EQ(stations[0].longitudeDms, "53\xB0" "00'00\"");
  const auto q = MonthlyQuantities(100, 1200);
  for (int m = 0; m < 12; ++m)
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(stations[0].targets[4 * m + k], q[k], 1e-4);
}

TEST(StationBuilder, HeaderMarksTheIllustrativeRules) {
  const std::string csv = BuildStationTable(Normals("100"), Grid()).csv;
  EXPECT_NE(csv.find("NOT measured erosivity"), std::string::npos);
  EXPECT_NE(csv.find("Lombardi Neto & Moldenhauer (1992)"), std::string::npos);
  size_t marks = 0;
  for (size_t at = csv.find("ILLUSTRATIVE"); at != std::string::npos; at = csv.find("ILLUSTRATIVE", at + 1)) ++marks;
  EXPECT_EQ(marks, 3u);
}

struct BadNormals {
  std::string january;
  std::string message;
};

class BadNormalsRow : public testing::TestWithParam<BadNormals> {};

TEST_P(BadNormalsRow, IsRejectedNamingItsLine) {
  try {
    BuildStationTable(Normals(GetParam().january), Grid());
    FAIL();
  } catch (const Erro& e) {
    EXPECT_NE(std::string(e.what()).find("line 2: " + GetParam().message), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadNormalsRow,
                         testing::Values(BadNormals{"150", "the months add up to 1250.0"},
                                         BadNormals{"1o0", "p_jan '1o0' is not a number"},
                                         BadNormals{"100,7", "expected 22 columns"}),
                         [](const auto& info) {
                           const std::string& j = info.param.january;
                           return std::string(j == "150" ? "MonthsDoNotAddUp" : j == "1o0" ? "NotANumber" : "ExtraColumn");
                         });

}  // namespace
}  // namespace tormalis
