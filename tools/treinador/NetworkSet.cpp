// SPDX-License-Identifier: GPL-3.0-or-later
#include "treinador/NetworkSet.h"

#include <cmath>

#include "base/Erros.h"
#include "base/TextoNumero.h"

namespace tormalis {
namespace {

// a and b must be the same size.
double Rmse(const Eigen::VectorXd& a, const Eigen::VectorXd& b) {
  return std::sqrt((a - b).squaredNorm() / static_cast<double>(a.size()));
}

}  // namespace

const char* QuantityName(int quantity) {
  static const char* const names[] = {"KE25_Foster", "KE25_WM", "EI30_Foster", "EI30_WM"};
  return names[quantity];
}

std::string NetworkName(int j) {
  static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
  // For j = 6 this takes months[1] and quantity 2, giving "February, EI30_Foster".
  return std::string(months[j / 4]) + ", " + QuantityName(j % 4);
}

std::vector<NetworkResult> TrainNetworkSet(const std::vector<Station>& stations, const SetOptions& options,
                                           const std::function<void(int, const NetworkResult&)>& progress) {
  CheckOptions(options.fit);
  // With two stations, a leave-one-out fold would keep a single station. Its inputs cannot vary,
  // so they could not be scaled.
  if (stations.size() < 3)
    throw Erro("at least three stations are needed, the table has " + std::to_string(stations.size()));
  const auto n = static_cast<Eigen::Index>(stations.size());
  // The inputs are shared by all 48 fits; only the target column changes from network to network.
  Eigen::MatrixXd inputs(n, 3);
  for (Eigen::Index i = 0; i < n; ++i)
    for (int k = 0; k < 3; ++k) inputs(i, k) = stations[i].inputs[k];

  std::vector<NetworkResult> results;
  for (int j = 0; j < kNumNetworks; ++j) {
    Eigen::VectorXd targets(n);
    for (Eigen::Index i = 0; i < n; ++i) targets(i) = stations[i].targets[j];
    NetworkResult r;
    try {
      // Fold 0 is the full fit, and the network number j picks its own random stream.
      const CheckedFit fit =
          TrainUnflat(inputs, targets, options.fit, static_cast<uint32_t>(j), 0, options.checkPoints);
      // A network still flat after every round is an error here. TrainUnflat itself only returns
      // it marked.
      if (fit.flat)
        throw Erro("stays flat after " + std::to_string(fit.attempts) +
                   " rounds of random starts: its outputs span " + TextoFixo(100 * fit.spread, 4) +
                   " % of its targets' span over the stations and check points "
                   "(a smaller --lambda may help)");
      r.network = fit.network;
      r.attempts = fit.attempts;
      r.spread = fit.spread;
      if (options.leaveOneOut)
        r.leaveOneOut =
            LeaveOneOut(inputs, targets, options.fit, static_cast<uint32_t>(j), options.checkPoints);
    } catch (const Erro& e) {
      // Every error from fitting or leave-one-out is rethrown with the network's number and name,
      // for example "network 6 (February, EI30_Foster): ...".
      throw Erro("network " + std::to_string(j) + " (" + NetworkName(j) + "): " + e.what());
    }
    r.fitted.resize(n);
    // Fitted values are in target units and come from the full-fit network.
    for (Eigen::Index i = 0; i < n; ++i) r.fitted(i) = r.network.Predict(stations[i].inputs);
    r.targetMean = targets.mean();
    r.rmseTraining = Rmse(r.fitted, targets);
    // NaN records that leave-one-out did not run; ReportCsv tests for it with isfinite.
    r.rmseLeaveOneOut = options.leaveOneOut ? Rmse(r.leaveOneOut, targets) : NAN;
    results.push_back(std::move(r));
    // The reference points into results and must not be kept past the call, since the next
    // push_back may move the elements.
    if (progress) progress(j, results.back());
  }
  return results;
}

std::string ReportCsv(const std::vector<NetworkResult>& results, size_t stations) {
  std::string csv =
      "network,month,quantity,stations,attempts,output_span_fraction,target_mean,rmse_training,"
      "rmse_leave_one_out,rmse_leave_one_out_percent\n";
  for (size_t j = 0; j < results.size(); ++j) {
    const NetworkResult& r = results[j];
    // Guards the division, so a zero mean prints 0 percent. For example, an RMSE of 2 on a mean of
    // -40 gives 5.
    const double percent = r.targetMean != 0 ? 100 * r.rmseLeaveOneOut / std::fabs(r.targetMean) : 0;
    // Without leave-one-out, the last two columns are left empty.
    const bool loo = std::isfinite(r.rmseLeaveOneOut);
    // Months count from 1: j = 5 gives month 2 and quantity 1, KE25_WM.
    csv += std::to_string(j) + "," + std::to_string(j / 4 + 1) + "," + QuantityName(static_cast<int>(j % 4)) +
           "," + std::to_string(stations) + "," + std::to_string(r.attempts) + "," + TextoFixo(r.spread, 4) +
           "," + TextoFixo(r.targetMean, 4) + "," + TextoFixo(r.rmseTraining, 4) + "," +
           (loo ? TextoFixo(r.rmseLeaveOneOut, 4) : "") + "," + (loo ? TextoFixo(percent, 4) : "") + "\n";
  }
  return csv;
}

AnnualError AnnualLeaveOneOut(const std::vector<Station>& stations, const std::vector<NetworkResult>& results,
                              int quantity) {
  const auto n = static_cast<Eigen::Index>(stations.size());
  Eigen::VectorXd annual = Eigen::VectorXd::Zero(n), predicted = Eigen::VectorXd::Zero(n);
  // Adds up the twelve networks of one quantity: quantity 2 uses j = 2, 6, ..., 46.
  for (int month = 0; month < 12; ++month) {
    const int j = 4 * month + quantity;
    for (Eigen::Index i = 0; i < n; ++i) {
      annual(i) += stations[i].targets[j];
      // Needs results from a run with leave-one-out: all 48 entries, each with one leaveOneOut
      // value per station.
      predicted(i) += results[j].leaveOneOut(i);
    }
  }
  // Returns the mean annual target and the RMSE of the predicted annual sums against the target
  // annual sums.
  return {annual.mean(), Rmse(predicted, annual)};
}

}  // namespace tormalis
