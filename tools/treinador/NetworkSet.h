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
  double targetMean = 0;
  double rmseTraining = 0;   // the fitted network on its own stations
  double rmseLeaveOneOut = 0;
  Eigen::VectorXd fitted;          // per station
  Eigen::VectorXd leaveOneOut;     // per station, from the fit without it
};

// "KE25_Foster", "KE25_WM", "EI30_Foster", "EI30_WM" for quantities 0..3.
const char* QuantityName(int quantity);

// Fits network j (month j / 4, quantity j % 4) for j = 0..47. `progress` is
// called after each network. Needs at least three stations.
std::vector<NetworkResult> TrainNetworkSet(const std::vector<Station>& stations, const TrainingOptions& options,
                                           const std::function<void(int, const NetworkResult&)>& progress = {});

// The per-network errors as CSV: network, month, quantity, stations, target
// mean, training and leave-one-out RMSE (target units) and the latter as a
// percentage of the mean.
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
