// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Leave-one-out over the measured towns: each training town is left out of
// the calibration and of the training table in turn, the networks are
// trained on what is left exactly as the trainer would, and the town's
// monthly EI30 (Foster) is predicted; beside them the conversion alone and
// two plain interpolators of the same table.
#include <map>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "estacoes/Inputs.h"
#include "treinador/Training.h"

namespace tormalis {

// What one method predicts at one town: the twelve monthly EI30 (Foster).
struct TownPrediction {
  Months ei30{};
  int attempts = 0;  // networks only: rounds of starts beyond the first, summed over the 12 networks
};

// The methods that learn from a station table, in report order.
// ConstantRatio is the conversion calibrated with one ratio for the whole
// state: the alternative to a ratio that varies with the distance from the coast.
enum class Method { Networks, Conversion, ConstantRatio, InverseDistance, Linear };
inline constexpr Method kMethods[] = {Method::Networks, Method::Conversion, Method::ConstantRatio,
                                      Method::InverseDistance, Method::Linear};
const char* MethodName(Method m);

struct FoldResult {
  std::string leftOut;  // study key; empty for the fit on every town
  Conversion conversion;
  size_t rows = 0;
  std::map<Method, TownPrediction> atTown;  // at the left-out town (nothing for the full fit)
};

struct ValidationOptions {
  TrainingOptions fit;
  Eigen::MatrixXd checkPoints = Eigen::MatrixXd(0, 3);  // the seats: no network may be flat there
};

// The fold without `leftOut` (empty: none), predicting at `place`.
FoldResult RunFold(const CalibrationInputs& in, const std::string& leftOut, const Place& place,
                   const ValidationOptions& options);

// The same table's predictions at other places, with the full fit (the
// check towns): one prediction per place for each method.
std::map<Method, std::vector<TownPrediction>> PredictWithAllTowns(const CalibrationInputs& in,
                                                                  const std::vector<Place>& places,
                                                                  const ValidationOptions& options);

// Inverse-distance (power 2, km) mean of the rows' values at a point, and the
// least-squares plane in latitude, longitude and altitude; each per month.
Months InverseDistance(const std::vector<GeoPoint>& points, const std::vector<Months>& values,
                       const GeoPoint& at);
Months LinearModel(const Eigen::MatrixXd& inputs, const std::vector<Months>& values,
                   const Eigen::Vector3d& at);

// How a method did over a set of towns.
struct Summary {
  double meanAbsolute = 0;  // mean |predicted - published| / published
  double bias = 0;          // mean (predicted - published) / published
  double largest = 0;       // the largest |error|, signed
  std::string largestTown;
  std::map<std::string, std::pair<double, int>> regions;  // mean signed error and town count per region
  double shareError = 0;  // mean distance of the predicted shares to the stated ones (fraction of the year)
  int shares = 0;
  int peaksRight = 0, peaksStated = 0;
};
Summary Summarize(const std::vector<const MeasuredTown*>& towns, const std::vector<Months>& predictions);

// The month (0..11) of the largest value.
int PeakMonth(const Months& ei30);

}  // namespace tormalis
