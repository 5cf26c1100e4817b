// SPDX-License-Identifier: GPL-3.0-or-later
#include "treinador/Network.h"

#include <cmath>

namespace tormalis {

// Forward pass in the scaled space: two tanh layers, then a linear output. The result is not
// clipped, so it can fall outside [-1, 1].
double Network::OutputScaled(const Eigen::Vector3d& scaled) const {
  const Eigen::VectorXd a1 = (W1 * scaled + b1).array().tanh().matrix();
  const Eigen::VectorXd a2 = (W2 * a1 + b2).array().tanh().matrix();
  return (W3 * a2 + b3)(0);
}

double Network::Predict(const std::array<double, 3>& input) const {
  Eigen::Vector3d scaled;
  // Maps each input into [-1, 1] by the limits kept from training: with minp 0 and maxp 10, an
  // input of 5 becomes 5 * 2 / 10 - 1 = 0.
  for (int k = 0; k < 3; ++k) scaled(k) = (input[k] - minp(k)) * 2 / (maxp(k) - minp(k)) - 1;
  // Undoes the target scaling: a scaled output of 0 with mint 2 and maxt 6 gives (0 + 1) * 0.5 * 4
  // + 2 = 4.
  return (OutputScaled(scaled) + 1) * 0.5 * (maxt - mint) + mint;
}

// Counts W1, b1, W2, b2, W3 and b3 in turn; for s1 = 3 and s2 = 2 this is 9 + 3 + 6 + 2 + 2 + 1 =
// 23.
int ParameterCount(int s1, int s2) { return s1 * 3 + s1 + s2 * s1 + s2 + s2 + 1; }

Eigen::VectorXd PackParameters(const Network& net) {
  const int s1 = net.S1(), s2 = net.S2();
  Eigen::VectorXd p(ParameterCount(s1, s2));
  int k = 0;
  for (int i = 0; i < s1; ++i)
    for (int j = 0; j < 3; ++j) p(k++) = net.W1(i, j);
  for (int i = 0; i < s1; ++i) p(k++) = net.b1(i);
  for (int i = 0; i < s2; ++i)
    for (int j = 0; j < s1; ++j) p(k++) = net.W2(i, j);
  for (int i = 0; i < s2; ++i) p(k++) = net.b2(i);
  for (int j = 0; j < s2; ++j) p(k++) = net.W3(0, j);
  p(k++) = net.b3(0);
  return p;
}

// Resizes every member first, so net may arrive empty. p needs at least ParameterCount(s1, s2)
// entries, read in PackParameters' order. The scaling limits minp, maxp, mint and maxt are left as
// they were.
void UnpackParameters(const Eigen::VectorXd& p, int s1, int s2, Network& net) {
  net.W1.resize(s1, 3);
  net.b1.resize(s1);
  net.W2.resize(s2, s1);
  net.b2.resize(s2);
  net.W3.resize(1, s2);
  net.b3.resize(1);
  int k = 0;
  for (int i = 0; i < s1; ++i)
    for (int j = 0; j < 3; ++j) net.W1(i, j) = p(k++);
  for (int i = 0; i < s1; ++i) net.b1(i) = p(k++);
  for (int i = 0; i < s2; ++i)
    for (int j = 0; j < s1; ++j) net.W2(i, j) = p(k++);
  for (int i = 0; i < s2; ++i) net.b2(i) = p(k++);
  for (int j = 0; j < s2; ++j) net.W3(0, j) = p(k++);
  net.b3(0) = p(k++);
}

}  // namespace tormalis
