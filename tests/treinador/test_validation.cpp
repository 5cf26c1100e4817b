// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "estacoes/Inputs.h"
#include "estacoes/Validation.h"

namespace tormalis {
namespace {

Months Flat(double value) {
  Months m;
  m.fill(value);
  return m;
}

TEST(Baselines, InverseDistanceWeighsByTheSquareOfTheDistance) {
  const std::vector<GeoPoint> points = {{-30, -53}, {-30, -51}};
  const std::vector<Months> values = {Flat(100), Flat(400)};
  EXPECT_EQ(InverseDistance(points, values, {-30, -53})[5], 100);  // on a point: its value
  // Midway the two weigh alike; at a quarter of the way the nearer weighs nine times as much.
  EXPECT_NEAR(InverseDistance(points, values, {-30, -52})[0], 250, 1e-6);
  EXPECT_NEAR(InverseDistance(points, values, {-30, -52.5})[0], (9 * 100 + 400) / 10.0, 0.5);
}

TEST(Baselines, TheLinearModelRecoversAPlane) {
  Eigen::MatrixXd inputs(5, 3);
  inputs << -28, -55, 100, -30, -53, 400, -32, -52, 50, -29, -50, 900, -31, -57, 200;
  std::vector<Months> values;
  for (int i = 0; i < 5; ++i) {
    Months m;
    for (int k = 0; k < 12; ++k) m[k] = 1000 + k + 30 * inputs(i, 0) - 20 * inputs(i, 1) + 0.5 * inputs(i, 2);
    values.push_back(m);
  }
  const Months at = LinearModel(inputs, values, Eigen::Vector3d(-30.5, -54, 300));
  for (int k = 0; k < 12; ++k) EXPECT_NEAR(at[k], 1000 + k + 30 * -30.5 - 20 * -54 + 0.5 * 300, 1e-6);
}

MeasuredTown Town(const std::string& name, const std::string& region, double annual) {
  MeasuredTown t;
  t.name = name;
  t.region = region;
  t.annual = annual;
  return t;
}

TEST(Summary, ErrorsBiasRegionsSharesAndPeaks) {
  MeasuredTown a = Town("A", "West", 1200), b = Town("B", "West", 1200), c = Town("C", "East", 1200);
  StatedShare janToMar;
  janToMar.share.months[0] = janToMar.share.months[1] = janToMar.share.months[2] = true;
  janToMar.share.low = janToMar.share.high = 0.35;
  a.shares.push_back(janToMar);
  a.peak[1] = true;
  a.peakText = "Feb";
  c.peak[5] = true;
  c.peakText = "Jun";
  Months pa = Flat(110), pb = Flat(100), pc = Flat(80);  // +10 %, 0 %, -20 %
  pa[1] = 130;
  pa[11] = 90;  // still 1320 a year, February highest
  const Summary s = Summarize({&a, &b, &c}, {pa, pb, pc});
  EXPECT_NEAR(s.meanAbsolute, 0.1, 1e-12);
  EXPECT_NEAR(s.bias, -0.1 / 3, 1e-12);
  EXPECT_NEAR(s.largest, -0.2, 1e-12);
  EXPECT_EQ(s.largestTown, "C");
  EXPECT_NEAR(s.regions.at("West").first, 0.05, 1e-12);
  EXPECT_EQ(s.regions.at("West").second, 2);
  EXPECT_NEAR(s.regions.at("East").first, -0.2, 1e-12);
  EXPECT_EQ(s.shares, 1);
  EXPECT_NEAR(s.shareError, 0.35 - 350.0 / 1320, 1e-12);
  EXPECT_EQ(s.peaksStated, 2);
  EXPECT_EQ(s.peaksRight, 1);  // A's February, not C's June (a flat year peaks in January)
  EXPECT_EQ(PeakMonth(pa), 1);
}

// The project's own data, as `make dados` reads it: the studies, their
// statements, the seats and a coastline that runs from Chuí to Torres.
TEST(ProjectData, TheMeasuredTownsAndTheCoastAreWhereTheyShouldBe) {
  const std::string fonte = TORMALIS_FONTE;
  const CalibrationInputs in = LoadInputs(fonte + "/data/estacoes", fonte + "/Dados");
  EXPECT_EQ(in.stations.size(), 27u);
  int train = 0;
  for (const MeasuredTown& t : in.towns) {
    SCOPED_TRACE(t.name);
    train += t.train;
    EXPECT_GT(t.annual, 4000);
    EXPECT_LT(t.annual, 12000);
    EXPECT_GE(t.coastKm, 0);
    EXPECT_LT(t.coastKm, 700);
  }
  EXPECT_EQ(train, 8);
  const auto town = [&](const std::string& name) -> const MeasuredTown& {
    for (const MeasuredTown& t : in.towns)
      if (t.name == name) return t;
    throw std::runtime_error("no town " + name);
  };
  EXPECT_LT(town("Rio Grande").coastKm, 30);
  EXPECT_GT(town("Uruguaiana").coastKm, 450);
  EXPECT_NE(town("Uruguaiana").sameTownStation, -1);
  EXPECT_EQ(town("S\xC3\xA3o Borja").sameTownStation, -1);
  EXPECT_EQ(town("Uruguaiana").shares.size(), 2u);
  const Coastline coast = Coastline::FromStateOutline(fonte + "/Dados");
  const GeoPoint first = coast.Vertices().front(), last = coast.Vertices().back();
  EXPECT_NEAR(first.latitude, -33.75, 0.05);  // the Chuí bar
  EXPECT_NEAR(last.latitude, -29.34, 0.03);   // Torres
  EXPECT_NEAR(last.longitude, -49.72, 0.03);
  EXPECT_GT(coast.Vertices().size(), 100u);
  // The shore lies east of every seat: Porto Alegre is about 90 km inland.
  EXPECT_GT(coast.DistanceKm({-30.03, -51.23}), 60);
  EXPECT_LT(coast.DistanceKm({-30.03, -51.23}), 120);
}

}  // namespace
}  // namespace tormalis
