// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A trained 3-S1-S2-1 network as the trainer holds it: tansig hidden layers,
// a linear output, min-max scaling of inputs and target into [-1, 1].
#include <array>

#include <Eigen/Dense>

namespace tormalis {

struct Network {
  Eigen::MatrixXd W1, W2, W3;  // S1 x 3, S2 x S1, 1 x S2
  Eigen::VectorXd b1, b2, b3;  // S1, S2, 1
  Eigen::Vector3d minp = Eigen::Vector3d::Zero(), maxp = Eigen::Vector3d::Zero();
  double mint = 0, maxt = 0;

  int S1() const { return static_cast<int>(W1.rows()); }
  int S2() const { return static_cast<int>(W2.rows()); }

  // Output in the scaled space for an already scaled input.
  double OutputScaled(const Eigen::Vector3d& scaled) const;
  // Output in target units for an input as the program feeds it.
  double Predict(const std::array<double, 3>& input) const;
};

// Number of weights and biases of a 3-S1-S2-1 network.
int ParameterCount(int s1, int s2);

// Weights and biases laid out in one vector: W1 row by row, b1, W2 row by
// row, b2, W3, b3. The scaling limits are not part of it.
Eigen::VectorXd PackParameters(const Network& net);
void UnpackParameters(const Eigen::VectorXd& p, int s1, int s2, Network& net);

}  // namespace tormalis
