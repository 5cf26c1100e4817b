// SPDX-License-Identifier: GPL-3.0-or-later
#include "treinador/Training.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <unsupported/Eigen/NonLinearOptimization>

#include "base/Erros.h"

namespace tormalis {
namespace {

// Residuals of one fit: the N scaled output errors, then sqrt(lambda) times
// every weight and bias, so the squared norm is SSE + lambda * |w|^2.
class Objective {
 public:
  // Holds references to x and t, so both must outlive the object; TrainNetwork keeps them as
  // locals for the whole fit. lambda is stored as its square root because the penalty enters as
  // residuals.
  Objective(const Eigen::MatrixXd& x, const Eigen::VectorXd& t, int s1, int s2, double lambda)
      : x_(x), t_(t), s1_(s1), s2_(s2), root_(std::sqrt(lambda)), n_(ParameterCount(s1, s2)) {}

  int inputs() const { return n_; }
  // N error residuals plus one penalty residual per parameter: 10 stations and 23 parameters give
  // 33.
  int values() const { return static_cast<int>(t_.size()) + n_; }

  int operator()(const Eigen::VectorXd& p, Eigen::VectorXd& f) const {
    Network net;
    UnpackParameters(p, s1_, s2_, net);
    const auto rows = t_.size();
    // Errors are measured against the scaled targets, so the fit never sees target units.
    for (Eigen::Index i = 0; i < rows; ++i) f(i) = net.OutputScaled(x_.row(i).transpose()) - t_(i);
    f.tail(n_) = root_ * p;
    return 0;
  }

  // Analytic Jacobian by back-propagation through the two tanh layers.
  int df(const Eigen::VectorXd& p, Eigen::MatrixXd& jac) const {
    Network net;
    UnpackParameters(p, s1_, s2_, net);
    // Zeroed first because the penalty rows set only their diagonal and rely on the rest being
    // zero.
    jac.setZero();
    const auto rows = t_.size();
    for (Eigen::Index i = 0; i < rows; ++i) {
      const Eigen::Vector3d xi = x_.row(i).transpose();
      const Eigen::VectorXd a1 = (net.W1 * xi + net.b1).array().tanh().matrix();
      const Eigen::VectorXd a2 = (net.W2 * a1 + net.b2).array().tanh().matrix();
      // d2 is the output's derivative with respect to the layer-2 sums: W3 times the tanh
      // derivative, 1 - a2^2.
      const Eigen::VectorXd d2 = net.W3.row(0).transpose().cwiseProduct((1 - a2.array().square()).matrix());
      // d1 carries d2 back through W2 and the tanh derivative of layer 1.
      const Eigen::VectorXd d1 = (net.W2.transpose() * d2).cwiseProduct((1 - a1.array().square()).matrix());
      // Columns follow PackParameters' order exactly, so column k is the derivative for p(k).
      // Changing one layout without the other would make the Jacobian disagree with the residuals.
      int k = 0;
      for (int a = 0; a < s1_; ++a)
        for (int b = 0; b < 3; ++b) jac(i, k++) = d1(a) * xi(b);
      for (int a = 0; a < s1_; ++a) jac(i, k++) = d1(a);
      for (int a = 0; a < s2_; ++a)
        for (int b = 0; b < s1_; ++b) jac(i, k++) = d2(a) * a1(b);
      for (int a = 0; a < s2_; ++a) jac(i, k++) = d2(a);
      for (int b = 0; b < s2_; ++b) jac(i, k++) = a2(b);
      jac(i, k++) = 1;
    }
    // The penalty block is the diagonal sqrt(lambda), at row N + k and column k.
    for (int k = 0; k < n_; ++k) jac(rows + k, k) = root_;
    return 0;
  }

 private:
  const Eigen::MatrixXd& x_;
  const Eigen::VectorXd& t_;
  int s1_, s2_;
  double root_;
  int n_;
};

// Uniform in [-half, half] from the generator's raw 32-bit output, so that
// the starts do not depend on a library's distribution code.
double Uniform(std::mt19937& g, double half) {
  // Maps a raw value v in [0, 2^32) to (v + 0.5) / 2^32 in (0, 1), then to (-half, half). v = 0
  // gives almost -half, and v = 2^31 gives just above 0.
  return ((static_cast<double>(g()) + 0.5) / 4294967296.0 * 2 - 1) * half;
}

Eigen::VectorXd RandomStart(std::mt19937& g, int s1, int s2) {
  Network net;
  // The zero vector only shapes the members; every value is then drawn.
  UnpackParameters(Eigen::VectorXd::Zero(ParameterCount(s1, s2)), s1, s2, net);
  for (Eigen::Index k = 0; k < net.W1.size(); ++k) net.W1.data()[k] = Uniform(g, 1.0);
  for (Eigen::Index k = 0; k < net.b1.size(); ++k) net.b1(k) = Uniform(g, 1.0);
  for (Eigen::Index k = 0; k < net.W2.size(); ++k) net.W2.data()[k] = Uniform(g, 1.0);
  for (Eigen::Index k = 0; k < net.b2.size(); ++k) net.b2(k) = Uniform(g, 1.0);
  // Output weights and bias are drawn from [-0.5, 0.5] and hidden ones from [-1, 1]. The draws
  // follow this fixed order, W1 in storage order first, so one seed gives one start.
  for (Eigen::Index k = 0; k < net.W3.size(); ++k) net.W3.data()[k] = Uniform(g, 0.5);
  net.b3(0) = Uniform(g, 0.5);
  return PackParameters(net);
}

const char* InputName(int k) { return k == 0 ? "latitude" : k == 1 ? "longitude" : "altitude"; }

}  // namespace

void CheckOptions(const TrainingOptions& o) {
  if (o.s1 < 1 || o.s1 > 50) throw Erro("S1 must be between 1 and 50");
  if (o.s2 < 1 || o.s2 > 50) throw Erro("S2 must be between 1 and 50");
  // The negated comparison rejects NaN, and isfinite rejects infinity.
  if (!(o.lambda >= 0) || !std::isfinite(o.lambda)) throw Erro("the weight penalty must be zero or positive");
  if (o.starts < 1) throw Erro("at least one random start is needed");
  if (o.maxEvaluations < 1) throw Erro("the evaluation limit must be positive");
}

Network TrainNetwork(const Eigen::MatrixXd& inputs, const Eigen::VectorXd& targets,
                     const TrainingOptions& options, uint32_t network, uint32_t fold, uint32_t attempt) {
  CheckOptions(options);
  Network best;
  // The limits come from the training rows only. In leave-one-out, the held-out station may lie
  // outside them and be scaled beyond [-1, 1].
  best.minp = inputs.colwise().minCoeff().transpose();
  best.maxp = inputs.colwise().maxCoeff().transpose();
  for (int k = 0; k < 3; ++k)
    if (!(best.maxp(k) > best.minp(k)))
      throw Erro(std::string("every station has the same ") + InputName(k) +
                 "; the inputs must vary to be scaled");
  best.mint = targets.minCoeff();
  best.maxt = targets.maxCoeff();
  UnpackParameters(Eigen::VectorXd::Zero(ParameterCount(options.s1, options.s2)), options.s1, options.s2,
                   best);
  // A constant target needs no fit: zero weights give the minimum back.
  if (!(best.maxt > best.mint)) return best;

  Eigen::MatrixXd x(inputs.rows(), 3);
  for (Eigen::Index i = 0; i < inputs.rows(); ++i)
    for (int k = 0; k < 3; ++k)
      x(i, k) = (inputs(i, k) - best.minp(k)) * 2 / (best.maxp(k) - best.minp(k)) - 1;
  // Targets are scaled the same way: with mint 2 and maxt 6, a target of 5 becomes 3 * 2 / 4 - 1 =
  // 0.5.
  const Eigen::VectorXd t = ((targets.array() - best.mint) * 2 / (best.maxt - best.mint) - 1).matrix();

  // The first attempt keeps the stream of sets trained before attempts existed.
  std::vector<uint32_t> seeds{options.seed, network, fold};
  // Attempt 0 seeds with {seed, network, fold} alone; a later attempt adds its own number.
  if (attempt > 0) seeds.push_back(attempt);
  std::seed_seq seq(seeds.begin(), seeds.end());
  std::mt19937 g(seq);
  // One objective serves all starts; x and t live until this function returns.
  Objective objective(x, t, options.s1, options.s2, options.lambda);
  double bestCost = INFINITY;
  Eigen::VectorXd bestParameters;
  for (int s = 0; s < options.starts; ++s) {
    Eigen::VectorXd p = RandomStart(g, options.s1, options.s2);
    Eigen::LevenbergMarquardt<Objective> lm(objective);
    // Each start stops after at most maxEvaluations function evaluations.
    lm.parameters.maxfev = options.maxEvaluations;
    lm.minimize(p);
    Eigen::VectorXd f(objective.values());
    // The cost is recomputed at the final p, so every start is judged by the same full residual,
    // penalty included.
    objective(p, f);
    const double cost = f.squaredNorm();
    // Non-finite costs are never kept, and a tie keeps the earlier start.
    if (std::isfinite(cost) && cost < bestCost) {
      bestCost = cost;
      bestParameters = p;
    }
  }
  // Reached only when every start ended with a non-finite cost.
  if (bestParameters.size() == 0) throw Erro("no start of the fit converged to a finite error");
  UnpackParameters(bestParameters, options.s1, options.s2, best);
  return best;
}

double SpreadFraction(const Network& net, const Eigen::MatrixXd& points) {
  // A network with a constant target never counts as flat.
  if (!(net.maxt > net.mint)) return 1;
  double low = INFINITY, high = -INFINITY;
  for (Eigen::Index i = 0; i < points.rows(); ++i) {
    const double y = net.Predict({points(i, 0), points(i, 1), points(i, 2)});
    low = std::min(low, y);
    high = std::max(high, y);
  }
  // Empty points give 1. Outputs from 3 to 4 with mint 2 and maxt 6 give 1 / 4 = 0.25, above
  // kFlatFraction.
  return points.rows() == 0 ? 1 : (high - low) / (net.maxt - net.mint);
}

CheckedFit TrainUnflat(const Eigen::MatrixXd& inputs, const Eigen::VectorXd& targets,
                       const TrainingOptions& options, uint32_t network, uint32_t fold,
                       const Eigen::MatrixXd& checkPoints) {
  // Stations come first and check points after; both count toward the spread.
  Eigen::MatrixXd points(inputs.rows() + checkPoints.rows(), 3);
  points << inputs, checkPoints;
  CheckedFit fit;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    // Each round reseeds with its attempt number, so it draws different starts yet stays
    // reproducible.
    fit.network = TrainNetwork(inputs, targets, options, network, fold, static_cast<uint32_t>(attempt));
    fit.attempts = attempt + 1;
    fit.spread = SpreadFraction(fit.network, points);
    // The negated comparison also marks a NaN spread as flat.
    fit.flat = !(fit.spread >= kFlatFraction);
    if (!fit.flat) break;
  }
  return fit;
}

Eigen::VectorXd LeaveOneOut(const Eigen::MatrixXd& inputs, const Eigen::VectorXd& targets,
                            const TrainingOptions& options, uint32_t network,
                            const Eigen::MatrixXd& checkPoints) {
  const Eigen::Index n = inputs.rows();
  Eigen::VectorXd predictions(n);
  for (Eigen::Index out = 0; out < n; ++out) {
    Eigen::MatrixXd x(n - 1, 3);
    Eigen::VectorXd t(n - 1);
    // r counts the rows kept: with n = 4 and out = 1, rows 0, 2 and 3 become rows 0, 1 and 2.
    for (Eigen::Index i = 0, r = 0; i < n; ++i) {
      if (i == out) continue;
      x.row(r) = inputs.row(i);
      t(r++) = targets(i);
    }
    Network net;
    try {
      // Fold out + 1 gives each left-out station its own random stream, apart from fold 0, the
      // full fit.
      net = TrainUnflat(x, t, options, network, static_cast<uint32_t>(out + 1), checkPoints).network;
    } catch (const Erro& e) {
      // Station numbers in the message count from 1.
      throw Erro("leaving out station " + std::to_string(out + 1) + ": " + e.what());
    }
    // The held-out row is predicted in target units.
    predictions(out) = net.Predict({inputs(out, 0), inputs(out, 1), inputs(out, 2)});
  }
  return predictions;
}

}  // namespace tormalis
