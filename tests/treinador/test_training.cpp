// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "tests/support/NomeCaso.h"
#include "treinador/Training.h"

namespace tormalis {
namespace {

// A smooth field over the state, in the units of a monthly EI30.
double Field(double lat, double lon, double alt) {
  // tanh gives a smooth step in latitude around 30 S, longitude enters linearly, and altitude
  // enters weakly.
  return 600 + 120 * std::tanh((lat + 30.0) / 2) - 40 * (lon + 53.0) + 0.15 * alt;
}

// 25 scattered stations: negative degrees and metres, as the program feeds them.
struct Synthetic {
  Eigen::MatrixXd inputs{25, 3};
  Eigen::VectorXd targets{25};
  Synthetic() {
    for (int i = 0; i < 25; ++i) {
      // 7, 11 and 3 share no factor with 25, so each of (i*7)%25, (i*11)%25 and (i*3)%25 takes
      // every value 0..24 once. This gives 25 evenly spaced latitudes from 27.5 to 33.5 S,
      // longitudes from 50 to 57 W and altitudes from 20 to 920 m, each in a different order.
      const double lat = -27.5 - 6.0 * ((i * 7) % 25) / 24.0;
      const double lon = -50.0 - 7.0 * ((i * 11) % 25) / 24.0;
      const double alt = 20.0 + 900.0 * ((i * 3) % 25) / 24.0;
      inputs.row(i) << lat, lon, alt;
      targets(i) = Field(lat, lon, alt);
    }
  }
};

double Rmse(const Eigen::VectorXd& a, const Eigen::VectorXd& b) {
  // This is the root mean square difference over all entries.
  return std::sqrt((a - b).squaredNorm() / static_cast<double>(a.size()));
}

// These options use three then two hidden units, a small penalty and four starts.
TrainingOptions Small() {
  TrainingOptions o;
  o.s1 = 3;
  o.s2 = 2;
  o.lambda = 1e-4;
  o.starts = 4;
  return o;
}

TEST(Training, RecoversASmoothFieldWithSmallLeaveOneOutError) {
  const Synthetic data;
  const double spread = data.targets.maxCoeff() - data.targets.minCoeff();
  // The fourth argument is the network number that the determinism test varies together with the
  // seed.
  const Network net = TrainNetwork(data.inputs, data.targets, Small(), 0, 0);
  Eigen::VectorXd fitted(25);
  for (int i = 0; i < 25; ++i)
    fitted(i) = net.Predict({data.inputs(i, 0), data.inputs(i, 1), data.inputs(i, 2)});
  // The fit must be within 1 % of the target spread at the stations and within 5 % when each
  // station is left out.
  EXPECT_LT(Rmse(fitted, data.targets), 0.01 * spread);
  const Eigen::VectorXd loo = LeaveOneOut(data.inputs, data.targets, Small(), 0);
  EXPECT_LT(Rmse(loo, data.targets), 0.05 * spread);
  // Away from the stations too.
  EXPECT_NEAR(net.Predict({-30.0, -53.0, 400.0}), Field(-30.0, -53.0, 400.0), 0.05 * spread);
}

TEST(Training, ScalingLimitsSpanTheInputsAndTargets) {
  const Synthetic data;
  const Network net = TrainNetwork(data.inputs, data.targets, Small(), 0, 0);
  // The scaling limits are the exact column minima and maxima of the inputs and the target's
  // extremes.
  EXPECT_EQ(net.minp, data.inputs.colwise().minCoeff().transpose());
  EXPECT_EQ(net.maxp, data.inputs.colwise().maxCoeff().transpose());
  EXPECT_EQ(net.mint, data.targets.minCoeff());
  EXPECT_EQ(net.maxt, data.targets.maxCoeff());
  EXPECT_EQ(net.W1.rows(), 3);
  EXPECT_EQ(net.W2.rows(), 2);
}

TEST(Training, IsDeterministicForASeedAndNetworkNumber) {
  const Synthetic data;
  const Network a = TrainNetwork(data.inputs, data.targets, Small(), 7, 0);
  const Network b = TrainNetwork(data.inputs, data.targets, Small(), 7, 0);
  // The same seed and network number give identical packed parameters, while a different seed
  // gives other parameters.
  EXPECT_EQ(PackParameters(a), PackParameters(b));
  TrainingOptions other = Small();
  other.seed += 1;
  const Network c = TrainNetwork(data.inputs, data.targets, other, 7, 0);
  EXPECT_NE(PackParameters(a), PackParameters(c));
}

TEST(Training, ConstantTargetGivesAConstantNetwork) {
  const Synthetic data;
  const Eigen::VectorXd flat = Eigen::VectorXd::Constant(25, 42.0);
  const Network net = TrainNetwork(data.inputs, flat, Small(), 0, 0);
  // A constant target gives exactly that constant, with no rounding error.
  EXPECT_EQ(net.Predict({-29.0, -52.0, 10.0}), 42.0);
}

TEST(Training, InputsThatDoNotVaryAreRejected) {
  Synthetic data;
  // A constant altitude column is refused, and the message names it.
  data.inputs.col(2).setConstant(100.0);
  try {
    TrainNetwork(data.inputs, data.targets, Small(), 0, 0);
    FAIL();
  } catch (const Erro& e) {
    EXPECT_NE(std::string(e.what()).find("altitude"), std::string::npos) << e.what();
  }
}

TEST(Training, FurtherAttemptsDrawOtherStartsAndTheFirstKeepsTheOldStream) {
  const Synthetic data;
  const Network plain = TrainNetwork(data.inputs, data.targets, Small(), 3, 0);
  // Passing attempt 0 explicitly reproduces the default call. With one start, attempt 1 draws a
  // different start and ends with different weights.
  EXPECT_EQ(PackParameters(TrainNetwork(data.inputs, data.targets, Small(), 3, 0, 0)), PackParameters(plain));
  TrainingOptions one = Small();
  one.starts = 1;
  EXPECT_NE(PackParameters(TrainNetwork(data.inputs, data.targets, one, 3, 0, 1)),
            PackParameters(TrainNetwork(data.inputs, data.targets, one, 3, 0, 0)));
}

TEST(Training, AFittedNetworkIsNotFlat) {
  const Synthetic data;
  // With no seat rows, a good fit is not flat on the first attempt and equals the plain
  // TrainNetwork result.
  const CheckedFit fit = TrainUnflat(data.inputs, data.targets, Small(), 0, 0, Eigen::MatrixXd(0, 3));
  EXPECT_FALSE(fit.flat);
  EXPECT_EQ(fit.attempts, 1);
  EXPECT_GT(fit.spread, 0.9);
  EXPECT_EQ(PackParameters(fit.network),
            PackParameters(TrainNetwork(data.inputs, data.targets, Small(), 0, 0)));
}

// A penalty far above the data's pull leaves every weight near zero: the
// network gives one value everywhere, whatever the starts.
TEST(Training, AnOverPenalisedNetworkIsFlatAfterEveryAttempt) {
  const Synthetic data;
  TrainingOptions heavy = Small();
  // A penalty of 1e6 leaves every attempt flat, up to kMaxAttempts.
  heavy.lambda = 1e6;
  Eigen::MatrixXd seats(2, 3);
  seats << -28.0, -55.0, 300.0, -32.0, -52.0, 10.0;
  const CheckedFit fit = TrainUnflat(data.inputs, data.targets, heavy, 0, 0, seats);
  EXPECT_TRUE(fit.flat);
  EXPECT_EQ(fit.attempts, kMaxAttempts);
  EXPECT_LT(fit.spread, kFlatFraction);
  // The spread measured at the two seats also stays below kFlatFraction.
  EXPECT_LT(SpreadFraction(fit.network, seats), kFlatFraction);
}

TEST(Training, SpreadIsTheOutputSpanOverTheTargetSpan) {
  Network net = TrainNetwork(Synthetic().inputs, Eigen::VectorXd::Constant(25, 5.0), Small(), 0, 0);
  // For a constant target, output span and target span are both zero, and the fraction counts as
  // 1.
  EXPECT_EQ(SpreadFraction(net, Synthetic().inputs), 1);  // a constant target cannot be flatter than it is
  net.mint = 0;
  // Widening the target range to 0..10 puts every output at its middle, 5, so the output span is 0
  // out of 10.
  net.maxt = 10;  // zero weights: the middle of the target range everywhere
  EXPECT_EQ(SpreadFraction(net, Synthetic().inputs), 0);
}

struct BadOptions {
  const char* name;
  int s1, s2;
  double lambda;
  int starts;
};

void PrintTo(const BadOptions& c, std::ostream* os) { *os << c.name; }

class OptionCheck : public testing::TestWithParam<BadOptions> {};

// Each case sets one invalid value among otherwise valid ones, and CheckOptions must throw.
TEST_P(OptionCheck, RejectsBadValues) {
  TrainingOptions o;
  o.s1 = GetParam().s1;
  o.s2 = GetParam().s2;
  o.lambda = GetParam().lambda;
  o.starts = GetParam().starts;
  EXPECT_THROW(CheckOptions(o), Erro);
}

// The cases are a zero first or second layer size, a negative or NaN penalty, and zero starts.
INSTANTIATE_TEST_SUITE_P(Cases, OptionCheck,
                         testing::Values(BadOptions{"NoFirstLayer", 0, 2, 0.01, 4},
                                         BadOptions{"NoSecondLayer", 3, 0, 0.01, 4},
                                         BadOptions{"NegativePenalty", 3, 2, -1.0, 4},
                                         BadOptions{"PenaltyNotANumber", 3, 2, NAN, 4},
                                         BadOptions{"NoStart", 3, 2, 0.01, 0}),
                         [](const auto& info) { return teste::NomeDeCaso(info.param.name); });

}  // namespace
}  // namespace tormalis
