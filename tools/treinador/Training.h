#pragma once
// Fitting one network to the stations: Levenberg-Marquardt on the sum of
// squared errors in the scaled space plus a weight penalty, from several
// random starts, keeping the best.
#include <cstdint>

#include <Eigen/Dense>

#include "treinador/Network.h"

namespace tormalis {

struct TrainingOptions {
  int s1 = 3;              // neurons of hidden layer 1
  int s2 = 2;              // neurons of hidden layer 2
  double lambda = 0.01;    // weight penalty: extra residuals sqrt(lambda) * w
  int starts = 8;          // random starts per fit
  uint32_t seed = 2024;    // with the network and fold numbers, seeds every start
  int maxEvaluations = 2000;
};

// Checks the options; raises Erro naming the first bad one.
void CheckOptions(const TrainingOptions& options);

// Fits a network to inputs (N x 3, as the program feeds them) and targets (N).
// `network` and `fold` only pick the random stream, so a fit depends on the
// data, the options and these two numbers and on nothing else. Inputs that do
// not vary raise Erro: the scaling would divide by zero.
Network TrainNetwork(const Eigen::MatrixXd& inputs, const Eigen::VectorXd& targets,
                     const TrainingOptions& options, uint32_t network, uint32_t fold);

// Leave-one-out: for each station, the prediction of a network fitted to all
// the others (fold i + 1 leaves out station i; fold 0 is the full fit).
Eigen::VectorXd LeaveOneOut(const Eigen::MatrixXd& inputs, const Eigen::VectorXd& targets,
                            const TrainingOptions& options, uint32_t network);

}  // namespace tormalis
