// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fitting one network to the stations: Levenberg-Marquardt on the sum of
// squared errors in the scaled space plus a weight penalty, from several
// random starts, keeping the best.
#include <cstdint>

#include <Eigen/Dense>

#include "treinador/Network.h"

namespace tormalis {

// The defaults are the shipped demonstration set's options, written here
// only: `make dados`, its reconstruction test and the validation use them.
struct TrainingOptions {
  int s1 = 3;            // neurons of hidden layer 1
  int s2 = 2;            // neurons of hidden layer 2
  double lambda = 0.3;   // weight penalty: extra residuals sqrt(lambda) * w
  int starts = 8;        // random starts per fit
  uint32_t seed = 2024;  // with the network and fold numbers, seeds every start
  int maxEvaluations = 2000;
};

// Checks the options; raises Erro naming the first bad one.
void CheckOptions(const TrainingOptions& options);

// Fits a network to inputs (N x 3, as the program feeds them) and targets (N).
// `network`, `fold` and `attempt` only pick the random stream, so a fit
// depends on the data, the options and these numbers and on nothing else.
// Inputs that do not vary raise Erro: the scaling would divide by zero.
Network TrainNetwork(const Eigen::MatrixXd& inputs, const Eigen::VectorXd& targets,
                     const TrainingOptions& options, uint32_t network, uint32_t fold, uint32_t attempt = 0);

// A network is flat when its outputs over the check points span less than
// this fraction of its targets' span (maxt - mint): a fit stuck at a constant,
// which would show one value over the whole state.
inline constexpr double kFlatFraction = 0.1;
// Rounds of random starts tried before a flat network is given up.
inline constexpr int kMaxAttempts = 4;

// max - min of the network's outputs over the rows of `points` (N x 3), over
// its target span; 1 for a network with a constant target.
double SpreadFraction(const Network& net, const Eigen::MatrixXd& points);

struct CheckedFit {
  Network network;
  int attempts = 1;   // rounds of starts used
  double spread = 1;  // SpreadFraction over the check points and inputs
  bool flat = false;  // still flat after kMaxAttempts rounds
};

// TrainNetwork, then again from fresh starts (attempt 1, 2, ...) while the
// network is flat over the inputs and the extra check points (M x 3, may be
// empty), up to kMaxAttempts rounds. The first network that is not flat is
// kept; otherwise the last, marked flat.
CheckedFit TrainUnflat(const Eigen::MatrixXd& inputs, const Eigen::VectorXd& targets,
                       const TrainingOptions& options, uint32_t network, uint32_t fold,
                       const Eigen::MatrixXd& checkPoints);

// Leave-one-out: for each station, the prediction of a network fitted to all
// the others by TrainUnflat (fold i + 1 leaves out station i; fold 0 is the
// full fit).
Eigen::VectorXd LeaveOneOut(const Eigen::MatrixXd& inputs, const Eigen::VectorXd& targets,
                            const TrainingOptions& options, uint32_t network,
                            const Eigen::MatrixXd& checkPoints = Eigen::MatrixXd(0, 3));

}  // namespace tormalis
