// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Training all 48 networks of a station table and reporting their errors.
#include <functional>
#include <string>
#include <vector>

#include "treinador/Network.h"
#include "treinador/StationTable.h"
#include "treinador/Training.h"

namespace tormalis {

struct NetworkResult {
  Network network;
  int attempts = 1;   // rounds of random starts until it was not flat
  double spread = 1;  // output span over the check points / target span
  double targetMean = 0;
  double rmseTraining = 0;      // the fitted network on its own stations
  double rmseLeaveOneOut = 0;   // NaN when leave-one-out was not run
  Eigen::VectorXd fitted;       // per station
  Eigen::VectorXd leaveOneOut;  // per station, from the fit without it; empty when not run
};

struct SetOptions {
  TrainingOptions fit;
  // Places where no network may be flat besides the stations themselves
  // (rows as network inputs), e.g. the municipal seats.
  Eigen::MatrixXd checkPoints = Eigen::MatrixXd(0, 3);
  // Leave-one-out costs one fit per station and network; the files do not
  // depend on it.
  bool leaveOneOut = true;
};

// "KE25_Foster", "KE25_WM", "EI30_Foster", "EI30_WM" for quantities 0..3.
const char* QuantityName(int quantity);

// Fits network j (month j / 4, quantity j % 4) for j = 0..47 by TrainUnflat
// over the stations and the check points. `progress` is called after each
// network. Needs at least three stations. A network still flat after
// kMaxAttempts rounds of starts raises Erro naming it.
std::vector<NetworkResult> TrainNetworkSet(
    const std::vector<Station>& stations, const SetOptions& options,
    const std::function<void(int, const NetworkResult&)>& progress = {});

// The month and quantity of network j in words ("February, EI30_Foster").
std::string NetworkName(int j);

// The per-network errors as CSV: network, month, quantity, stations, rounds
// of starts, output span over the check points as a fraction of the target
// span, target mean, training and leave-one-out RMSE (target units) and the
// latter as a percentage of the mean (both empty without leave-one-out).
std::string ReportCsv(const std::vector<NetworkResult>& results, size_t stations);

// Leave-one-out RMSE of the annual sums of quantity q (each station's twelve
// held-out monthly predictions added up), and the mean annual target.
struct AnnualError {
  double targetMean = 0;
  double rmseLeaveOneOut = 0;
};
AnnualError AnnualLeaveOneOut(const std::vector<Station>& stations, const std::vector<NetworkResult>& results,
                              int quantity);

}  // namespace tormalis
