// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "estacoes/Conversion.h"
#include "estacoes/Geography.h"
#include "estacoes/Inputs.h"
#include "estacoes/Rules.h"
#include "estacoes/StationBuilder.h"
#include "tests/support/NomeCaso.h"
#include "treinador/StationTable.h"

namespace tormalis {
namespace {

// Each case holds monthly rain r, annual rain P and the EI30 expected from them.
struct LombardiCase {
  const char* name;
  double r, P, ei30;
};

// This lets gtest print a case by its name instead of its bytes.
void PrintTo(const LombardiCase& c, std::ostream* os) { *os << c.name; }

class Lombardi : public testing::TestWithParam<LombardiCase> {};

TEST_P(Lombardi, FollowsThePublishedEquation) {
  // For example, 120^2 / 1440 = 10, so the second case expects 67.355 * 10^0.85, and r = 0 gives
  // exactly 0.
  EXPECT_NEAR(Ei30Lombardi(GetParam().r, GetParam().P), GetParam().ei30, 1e-6);
}

// 67.355 (r^2/P)^0.85 worked by hand: r^2/P = 1 gives the coefficient itself.
INSTANTIATE_TEST_SUITE_P(Cases, Lombardi,
                         testing::Values(LombardiCase{"CoefficientItself", 40, 1600, 67.355},
                                         LombardiCase{"TenfoldCoefficient", 120, 1440,
                                                      67.355 * std::pow(10.0, 0.85)},
                                         LombardiCase{"DryMonth", 0, 1500, 0.0}),
                         [](const auto& info) { return teste::NomeDeCaso(info.param.name); });

TEST(Rules, EnergiesFollowTheirEquationsAndCaps) {
  // At intensity 10 each expected energy is the sum of its two coefficients. At 100 and 1000 the
  // expected values are the fixed caps of the two equations.
  EXPECT_NEAR(EnergyFoster(10), 0.119 + 0.0873, 1e-12);
  EXPECT_NEAR(EnergyFoster(100), 0.283, 1e-12);
  EXPECT_NEAR(EnergyWagnerMassambani(10), 0.153 + 0.0645, 1e-12);
  EXPECT_NEAR(EnergyWagnerMassambani(1000), 0.2743, 1e-12);
}

TEST(Rules, RatiosOfTheOtherQuantities) {
  // QuantitiesFromEi30 returns four values with EI30 itself at index 2. Index 0 is EI30 times
  // Ke25PerEi30, and indices 1 and 3 keep fixed ratios to indices 0 and 2.
  EXPECT_NEAR(Ke25PerEi30(), 0.01535, 1e-5);
  const auto q = QuantitiesFromEi30(700);
  EXPECT_EQ(q[2], 700);
  EXPECT_NEAR(q[0] / q[2], Ke25PerEi30(), 1e-12);
  EXPECT_NEAR(q[1] / q[0], 0.98228, 1e-5);
  EXPECT_NEAR(q[3] / q[2], 1.00882, 1e-5);
}

Months Flat(double value) {
  Months m;
  m.fill(value);
  return m;
}

TEST(Conversion, WithoutSeasonItIsTheCampinasEquation) {
  // Annual rain here is 11 * 100 + 180 = 1280, the P that each month's EI30 must use when Season{}
  // adds no seasonal weighting.
  Months rain = Flat(100);
  rain[1] = 180;
  const Months ei30 = SeasonalCampinas(rain, Season{});
  for (int m = 0; m < 12; ++m) EXPECT_NEAR(ei30[m], Ei30Lombardi(rain[m], 1280), 1e-9) << m;
  // With amplitude 0.6 and peak 1.0, the weights sum to 12 (a mean of 1). They are higher in
  // January than in July and equal in January and February.
  const Season summer{0.6, 1.0};
  const Months w = summer.Weights();
  double sum = 0;
  for (const double v : w) sum += v;
  EXPECT_NEAR(sum, 12, 1e-12);
  EXPECT_GT(w[0], w[6]);
  EXPECT_NEAR(w[0], w[1], 1e-12);  // the peak falls between January and February
}

TEST(Conversion, ShareErrorIsTheDistanceToTheStatedInterval) {
  // With equal months, three of twelve carry 3/12 = 0.25 of the year.
  Months ei30 = Flat(10);
  ShareStatement s;
  s.months[0] = s.months[1] = s.months[2] = true;  // 25 % of the year
  s.low = 0.2;
  s.high = 0.3;
  EXPECT_DOUBLE_EQ(Share(ei30, s), 0.25);
  // 0.25 lies inside [0.2, 0.3], so the error is zero.
  EXPECT_EQ(ShareError(ei30, s), 0);
  s.low = s.high = 0.38;
  // Outside the interval the error is the distance to its nearer end: 0.38 - 0.25 = 0.13, and
  // below, 0.25 - 0.1 = 0.15.
  EXPECT_NEAR(ShareError(ei30, s), 0.13, 1e-12);
  s.low = s.high = 0.1;
  EXPECT_NEAR(ShareError(ei30, s), 0.15, 1e-12);
}

// Towns made by a known conversion give it back: the season within the grid
// step, the ratio line exactly.
TEST(Conversion, CalibrationRecoversTheConversionThatMadeTheTowns) {
  // This is the conversion that makes the towns: season amplitude 0.55 peaking at 1.5, and a line
  // with intercept 0.8 and slope 0.0012 per km from the coast.
  const Conversion truth{Season{0.55, 1.5}, 0.8, 0.0012};
  std::vector<CalibrationTown> towns;
  for (int t = 0; t < 6; ++t) {
    Months rain;
    // Rain stays between 43 and 207 and differs month by month and town by town.
    for (int m = 0; m < 12; ++m) rain[m] = 90 + 40 * std::sin(m + t) + 7 * t;
    // The six towns lie 20 to 520 km from the coast, so the calibration sees distinct distances.
    const double coast = 20 + 100.0 * t;
    const Months ei30 = truth.Ei30(rain, coast);
    CalibrationTown town{rain, coast, 0, {}};
    // The annual figure is the sum of the true monthly EI30.
    for (const double v : ei30) town.annual += v;
    // There are four quarter statements (months 0-2, 3-5, 6-8, 9-11), each stated as an exact
    // share with low equal to high.
    for (int first = 0; first < 12; first += 3) {
      ShareStatement s;
      for (int m = first; m < first + 3; ++m) s.months[m] = true;
      s.low = s.high = Share(ei30, s);
      town.shares.push_back(s);
    }
    towns.push_back(town);
  }
  const Conversion c = Calibrate(towns);
  // All four fitted values must come back within 1e-9.
  EXPECT_NEAR(c.season.amplitude, 0.55, 1e-9);
  EXPECT_NEAR(c.season.peak, 1.5, 1e-9);
  EXPECT_NEAR(c.intercept, 0.8, 1e-9);
  EXPECT_NEAR(c.perKm, 0.0012, 1e-12);
}

TEST(Conversion, CalibrationNeedsTwoDistancesFromTheCoast) {
  // The fields are rain, coast km, annual EI30 and no share statements.
  const CalibrationTown town{Flat(100), 50, 5000, {}};
  // One town, or two towns both at 50 km, give a single distance from the coast, and Calibrate
  // throws.
  EXPECT_THROW(Calibrate({town}), Erro);
  EXPECT_THROW(Calibrate({town, town}), Erro);
}

TEST(Geography, DistancesOnTheGround) {
  // One degree of latitude on the ground is about 111.19 km.
  EXPECT_NEAR(DistanceKm({-30, -53}, {-31, -53}), 111.19, 0.01);
  // A straight coast from (-34, -53) to (-30, -53): a point 1 degree west of it.
  const Coastline coast({{-34, -53}, {-30, -53}});
  EXPECT_NEAR(coast.DistanceKm({-32, -54}), 111.19 * std::cos(32 * 3.14159265358979 / 180), 0.01);
  // 29 S is north of the coast's end at 30 S, so the nearest point is that end, one degree of
  // latitude away.
  EXPECT_NEAR(coast.DistanceKm({-29, -53}), 111.19, 0.05);  // beyond the end: to the end point
  // The shorter arc of a square ring from corner 0 to corner 1 is the side, not the way round.
  const std::vector<GeoPoint> ring = {{-30, -53}, {-30, -52}, {-31, -52}, {-31, -53}};
  const auto arc = ShorterArc(ring, 0, 1);
  ASSERT_EQ(arc.size(), 2u);
  EXPECT_EQ(arc[1].longitude, -52);
  // Swapping the ends finds the same side. From 0 to 2, either way passes 3 points.
  EXPECT_EQ(ShorterArc(ring, 1, 0).size(), 2u);
  EXPECT_EQ(ShorterArc(ring, 0, 2).size(), 3u);
}

// A small world: a 3 x 3 grid over the frame, a straight coast in the east,
// two normals stations (one by town A), one station outside the frame, and
// three studies: A (train), B (train, far from the stations), C (check).
struct World {
  TMatriz grid;
  // The coast is a straight north-south line along 50 W from 34 S to 29 S.
  Coastline coast{{{-34, -50}, {-29, -50}}};
  std::vector<std::pair<std::string, Place>> seats;
  InputTexts texts;

  World() {
    // Cell (i, j) holds 100 i + 10 j + 0.4, so the middle cell holds 110.4, which the station test
    // reads as 110 whole metres.
    grid.DefinirTamanho(3, 3);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) grid.Elementos[i][j] = 100.0 * i + 10.0 * j + 0.4;
    // Seats are given in positive degrees, and Alfa sits 0.005 degree (about 0.56 km) from ALPHA.
    // Betânia's accented letter is one byte here and two bytes in the CSV texts, yet parsing still
    // pairs the seat with its town.
    seats = {{"Alfa", PlaceOfDegrees(30.005, 53.0, grid)},
             {"Bet\xE2nia", PlaceOfDegrees(28.0, 56.0, grid)},
             {"Gama", PlaceOfDegrees(32.0, 51.0, grid)}};
    // ALPHA's months add to 150 + 11 * 100 = 1250 and DELTA's to 1300, each equal to its p_annual.
    // NORTH lies outside the frame and is dropped.
    texts.normals =
        "inmet_code,station,uf,lat,lon,altitude_m,period,p_jan,p_feb,p_mar,p_apr,p_may,p_jun,p_jul,p_aug,p_"
        "sep,"
        "p_oct,p_nov,p_dec,p_annual,source,notes\n"
        "1,ALPHA,RS,-30.0,-53.0,,x,150,100,100,100,100,100,100,100,100,100,100,100,1250,x,\n"
        "2,DELTA,RS,-29.0,-51.0,,x,100,100,100,100,100,100,100,100,100,100,100,200,1300,x,\n"
        "3,NORTH,SC,-26.9,-49.2,,x,100,100,100,100,100,100,100,100,100,100,100,100,1200,x,\n";
    // Only Alfa gives a monthly value (February, 1000); the other towns give an annual EI30 alone.
    texts.literature =
        "station,state,study,period,ei30_annual,ei30_jan,ei30_feb,ei30_mar,ei30_apr,ei30_may,ei30_jun,"
        "ei30_jul,ei30_aug,ei30_sep,ei30_oct,ei30_nov,ei30_dec\n"
        "Alfa,RS,sa,1960-1990,8000,,1000,,,,,,,,,,\n"
        "Bet\xC3\xA2nia,RS,sb,1970-2000,9000,,,,,,,,,,,,\n"
        "Gama,RS,sc,2007-2012,4000,,,,,,,,,,,,\n";
    texts.measuredTowns =
        "# a comment\nstudy,municipality,use,position,region,citation\n"
        "sa,Alfa,train,seat,South,A (1990)\n"
        "sb,Bet\xC3\xA2nia,train,seat,West,B (2000)\n"
        "sc,Gama,check,seat,East,C (2012)\n"
        "sd,Nowhere,none,seat,East,D\n";
    // sa's February value must equal the literature's 1000, and oct-mar wraps across the year's
    // end.
    texts.statements =
        "study,months,kind,low,high,as_stated\n"
        "sa,feb,value,1000,1000,Feb = 1000\n"
        "sa,feb,peak,,,Feb highest\n"
        "sa,oct-mar,share,0.6,0.7,Oct-Mar 60-70%\n"
        "sb,jun-aug,share,0.1,0.1,Jun-Aug 10%\n"
        "sc,sep,peak,,,Sep highest\n";
  }
  CalibrationInputs Parse() const { return ParseInputs(texts, seats, grid, coast); }
};

TEST(StationInputs, ReadsStationsTownsAndStatements) {
  const CalibrationInputs in = World().Parse();
  // NORTH is dropped, which leaves ALPHA and DELTA in file order.
  ASSERT_EQ(in.stations.size(), 2u);
  EXPECT_EQ(in.stations[0].name, "ALPHA (RS) INMET 1");
  EXPECT_EQ(in.stations[0].place.altitude, 110);  // 30 S, 53 W: the grid's middle cell
  // DELTA, at 29 S and 51 W, is one degree of longitude from the coast at 50 W.
  EXPECT_NEAR(in.stations[1].coastKm, 111.19 * std::cos(29 * 3.14159265358979 / 180), 0.05);
  ASSERT_EQ(in.droppedStations.size(), 1u);
  EXPECT_NE(in.droppedStations[0].find("NORTH"), std::string::npos);

  ASSERT_EQ(in.towns.size(), 3u);
  const MeasuredTown& a = in.towns[0];
  EXPECT_TRUE(a.train);
  EXPECT_EQ(a.annual, 8000);
  EXPECT_EQ(a.period, "1960-1990");
  // ALPHA is station index 0 and lies within a kilometre of Alfa, so the town takes its rain.
  EXPECT_EQ(a.sameTownStation, 0);  // ALPHA lies under a kilometre away
  EXPECT_EQ(a.rain, in.stations[0].rain);
  // February's stated value becomes a share, 1000 / 8000 = 0.125, placed ahead of the
  // October-March share, whose months run from index 9 round to index 2.
  ASSERT_EQ(a.shares.size(), 2u);
  EXPECT_DOUBLE_EQ(a.shares[0].share.low, 1000.0 / 8000);
  EXPECT_TRUE(a.shares[1].share.months[9] && a.shares[1].share.months[2] && !a.shares[1].share.months[3]);
  EXPECT_TRUE(a.peak[1]);
  // Betânia, far from both stations, takes their inverse-distance mean.
  const MeasuredTown& b = in.towns[1];
  EXPECT_EQ(b.name, "Bet\xC3\xA2nia");
  EXPECT_EQ(b.sameTownStation, -1);
  // The values fall strictly between ALPHA (150) and DELTA (100) in January, and between ALPHA
  // (100) and DELTA (200) in December.
  EXPECT_GT(b.rain[0], 100);
  EXPECT_LT(b.rain[0], 150);
  EXPECT_GT(b.rain[11], 100);
  EXPECT_LT(b.rain[11], 200);
  EXPECT_FALSE(in.towns[2].train);
}

// A pointer to member picks which text of InputTexts the case edits.
struct BadInput {
  const char* name;
  std::string InputTexts::*file;
  std::string from, to;  // replaced in that file
  std::string message;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class BadInputs : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, AreRejectedNamingFileAndLine) {
  World w;
  // This binds a reference to the chosen member of this World, so the replacement edits w's own
  // text.
  std::string& text = w.texts.*GetParam().file;
  const size_t at = text.find(GetParam().from);
  // The pattern must be found, so every case really changes its input before parsing.
  ASSERT_NE(at, std::string::npos);
  text.replace(at, GetParam().from.size(), GetParam().to);
  try {
    w.Parse();
    FAIL() << "accepted";
  } catch (const Erro& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputs,
    testing::Values(
        BadInput{"MonthsNotAddingUp", &InputTexts::normals, "150,100", "160,100",
                 "rainfall_normals_inmet_1981_2010_rs_sc.csv, line 2: the months add up to 1260.0"},
        BadInput{"RainNotANumber", &InputTexts::normals, "150,100", "15O,100", "p_jan '15O' is not a number"},
        BadInput{"UnknownStudy", &InputTexts::measuredTowns, "sb,Bet", "sx,Bet", "line 4: no study sx"},
        BadInput{"UnknownSeat", &InputTexts::measuredTowns, "sa,Alfa", "sa,Alfo",
                 "no municipality named Alfo"},
        BadInput{"BadUse", &InputTexts::measuredTowns, "sa,Alfa,train", "sa,Alfa,tain", "use must be"},
        BadInput{"BadPosition", &InputTexts::measuredTowns, "train,seat,South", "train,gauge,South",
                 "position must be"},
        BadInput{"BadMonths", &InputTexts::statements, "oct-mar", "oct-mars", "months 'oct-mars'"},
        BadInput{"BadKind", &InputTexts::statements, "jun-aug,share", "jun-aug,shares", "kind must be"},
        BadInput{"ValueOverSeveralMonths", &InputTexts::statements, "sa,feb,value", "sa,jan-feb,value",
                 "a stated value is about one month"},
        BadInput{"ShareAboveOne", &InputTexts::statements, "0.1,0.1,Jun", "0.1,1.1,Jun", "below 1"},
        BadInput{"LowAboveHigh", &InputTexts::statements, "0.6,0.7", "0.7,0.6", "low <= high"},
        BadInput{"TwoPeaks", &InputTexts::statements, "sc,sep,peak", "sa,sep,peak",
                 "a second peak statement"},
        // A monthly value of the literature table must be among the statements.
        BadInput{"LiteratureValueNotStated", &InputTexts::statements, "sa,feb,value,1000,1000",
                 "sa,feb,value,1001,1001",
                 "sa gives ei30_feb = 1000, which monthly_statements.csv does not state"},
        BadInput{"UnclosedQuote", &InputTexts::statements, "Oct-Mar 60-70%", "\"Oct-Mar", "line 4"}),
    [](const auto& info) { return teste::NomeDeCaso(info.param.name); });

double Sum(const Months& m) {
  double s = 0;
  for (const double v : m) s += v;
  return s;
}

TEST(StationBuilder, TownsStandForTheirOwnStationAndKeepTheirPublishedYear) {
  const CalibrationInputs in = World().Parse();
  // Gama is a check town and is not kept. ALPHA gives way to Alfa, as the second dropped entry
  // states.
  const BuiltTable table = BuildStationTable(in);
  // ALPHA is in town A: the measurement stands for the town.
  ASSERT_EQ(table.kept.size(), 3u);
  EXPECT_EQ(table.kept[0], "DELTA (RS) INMET 2");
  EXPECT_EQ(table.kept[1], "Alfa (RS) seat, sa");
  EXPECT_EQ(table.kept[2], "Bet\xC3\xA2nia (RS) seat, sb");
  ASSERT_EQ(table.dropped.size(), 2u);
  EXPECT_NE(table.dropped[1].find("ALPHA (RS) INMET 1: same town as the measured Alfa"), std::string::npos);

  // Reading the built CSV back gives the kept rows in the same order.
  const auto stations = ParseStationTable(table.csv);
  ASSERT_EQ(stations.size(), 3u);
  // The seat's DMS text reaches the trainer unchanged.
  EXPECT_EQ(stations[1].latitudeDms, in.towns[0].place.latitudeDms);
  EXPECT_EQ(stations[1].longitudeDms, in.towns[0].place.longitudeDms);
  EXPECT_EQ(stations[1].altitude, in.towns[0].place.altitude);
  double annual = 0;
  // Target 4 m + 2 is month m's EI30, and Alfa's twelve add back to the published 8000.
  for (int m = 0; m < 12; ++m) annual += stations[1].targets[4 * m + 2];
  EXPECT_NEAR(annual, 8000, 0.01);
  // The station's targets are the conversion's, with the other quantities by their ratios.
  const Months delta = table.conversion.Ei30(in.stations[1].rain, in.stations[1].coastKm);
  for (int m = 0; m < 12; ++m) {
    const auto q = QuantitiesFromEi30(delta[m]);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(stations[0].targets[4 * m + k], q[k], 1e-4) << m << " " << k;
  }
  EXPECT_NE(table.csv.find("Lombardi Neto"), std::string::npos);
  size_t marks = 0;
  // The loop counts every occurrence by restarting each search one past the last match.
  for (size_t at = table.csv.find("ILLUSTRATIVE"); at != std::string::npos;
       at = table.csv.find("ILLUSTRATIVE", at + 1))
    ++marks;
  EXPECT_EQ(marks, 3u);
}

TEST(StationBuilder, LeavingATownOutBringsItsStationBackAndRecalibrates) {
  const CalibrationInputs in = World().Parse();
  // Without sa only sb trains, and one town cannot fix the ratio line, so the build throws.
  EXPECT_THROW(BuildStationTable(in, "sa"), Erro);  // one town left cannot fix a ratio line
  World w;
  // A second study for Gama, marked train, brings the training towns to three.
  w.texts.measuredTowns += "sc2,Gama,train,seat,East,C2\n";
  w.texts.literature += "Gama2,RS,sc2,1950-1990,5000,,,,,,,,,,,,\n";
  const CalibrationInputs three = w.Parse();
  const BuiltTable all = BuildStationTable(three), without = BuildStationTable(three, "sa");
  EXPECT_EQ(all.kept.size(), 4u);
  ASSERT_EQ(without.kept.size(), 4u);
  // With sa left out, ALPHA no longer gives way to Alfa and comes first among the kept.
  EXPECT_EQ(without.kept[0], "ALPHA (RS) INMET 1");
  EXPECT_EQ(std::count(without.kept.begin(), without.kept.end(), "Alfa (RS) seat, sa"), 0);
  // Calibrating without sa moves the line.
  EXPECT_NE(all.conversion.intercept, without.conversion.intercept);
  // Leaving sa out leaves sb and sc2 for calibration.
  EXPECT_EQ(CalibrationTowns(three, "sa").size(), 2u);
  EXPECT_GT(Sum(TrainingRows(three, without.conversion, "sa")[0].ei30), 0);
}

}  // namespace
}  // namespace tormalis
