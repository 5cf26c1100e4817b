// SPDX-License-Identifier: GPL-3.0-or-later
#include "estacoes/Validation.h"

#include <algorithm>
#include <cmath>

#include "base/Erros.h"
#include "estacoes/StationBuilder.h"
#include "treinador/StationTable.h"

namespace tormalis {
namespace {

// Network j of the set computes EI30 (Foster) of month j / 4 when j % 4 == 2.
constexpr int kEi30Foster = 2;

// Twelve-month total, compared with the published annual value in Summarize.
double Sum(const Months& values) {
  double sum = 0;
  for (const double v : values) sum += v;
  return sum;
}

// The table's networks, trained as the trainer trains them.
struct Trained {
  // Calibrated with RatioModel::Constant on the same towns, for the constant-ratio comparison
  // method.
  Conversion constantRatio;
  std::vector<Station> stations;
  // One row per table station with three columns, the parsed station inputs: latitude, longitude
  // and altitude, as Predict reads them.
  Eigen::MatrixXd inputs;
  std::vector<Months> ei30;          // per station
  std::vector<CheckedFit> networks;  // one per month
};

// Writes the fold's calibrated conversion into the conversion argument, so the caller gets it
// alongside the trained networks.
Trained Train(const CalibrationInputs& in, const std::string& leftOut, const ValidationOptions& options,
              Conversion& conversion) {
  const BuiltTable table = BuildStationTable(in, leftOut);
  conversion = table.conversion;
  Trained t;
  t.constantRatio = Calibrate(CalibrationTowns(in, leftOut), RatioModel::Constant);
  // Through the table's text, so the targets are the trainer's to the last digit.
  t.stations = ParseStationTable(table.csv);
  const auto n = static_cast<Eigen::Index>(t.stations.size());
  t.inputs.resize(n, 3);
  for (Eigen::Index i = 0; i < n; ++i) {
    for (int k = 0; k < 3; ++k) t.inputs(i, k) = t.stations[i].inputs[k];
    Months m;
    // Only the EI30 (Foster) column of each month is read back: index 4 * month + 2 of the 48
    // targets.
    for (int month = 0; month < 12; ++month) m[month] = t.stations[i].targets[4 * month + kEi30Foster];
    t.ei30.push_back(m);
  }
  for (int month = 0; month < 12; ++month) {
    Eigen::VectorXd targets(n);
    for (Eigen::Index i = 0; i < n; ++i) targets(i) = t.ei30[i][month];
    const int j = 4 * month + kEi30Foster;
    // The network index j is passed to TrainUnflat just as the trainer numbers its networks, so
    // each month's fit matches the trainer's own.
    CheckedFit fit =
        TrainUnflat(t.inputs, targets, options.fit, static_cast<uint32_t>(j), 0, options.checkPoints);
    // A network left flat for any month stops the whole fold, with the left-out study named in the
    // message.
    if (fit.flat)
      throw Erro("leaving out " + (leftOut.empty() ? std::string("no town") : leftOut) + ": network " +
                 std::to_string(j) + " stays flat");
    t.networks.push_back(std::move(fit));
  }
  return t;
}

TownPrediction Predict(const Trained& t, Method method, const Conversion& conversion, const Place& place,
                       const MeasuredTown* town) {
  TownPrediction p;
  const Eigen::Vector3d at(place.point.latitude, place.point.longitude, place.altitude);
  switch (method) {
    case Method::Networks:
      for (int m = 0; m < 12; ++m) {
        // Inputs are latitude, longitude and altitude, in the same order as the table rows the
        // networks were trained on.
        p.ei30[m] = t.networks[m].network.Predict({at(0), at(1), at(2)});
        // Counts only the retries: a fit accepted on its first attempt adds nothing.
        p.attempts += t.networks[m].attempts - 1;
      }
      break;
    case Method::Conversion:
    case Method::ConstantRatio:
      if (!town) throw Erro("the conversion alone needs a measured town's rainfall");
      // Both conversion methods read the town's own rainfall and coast distance, not its place,
      // which is why they need a measured town.
      p.ei30 = (method == Method::Conversion ? conversion : t.constantRatio).Ei30(town->rain, town->coastKm);
      break;
    case Method::InverseDistance: {
      std::vector<GeoPoint> points;
      // Columns 0 and 1 of the inputs are latitude and longitude, so each station becomes a point
      // for the distance weighting.
      for (Eigen::Index i = 0; i < t.inputs.rows(); ++i) points.push_back({t.inputs(i, 0), t.inputs(i, 1)});
      p.ei30 = InverseDistance(points, t.ei30, place.point);
      break;
    }
    case Method::Linear: p.ei30 = LinearModel(t.inputs, t.ei30, at); break;
  }
  return p;
}

// Returns the first town whose study key matches, or null when none does.
const MeasuredTown* TownOf(const CalibrationInputs& in, const std::string& study) {
  for (const MeasuredTown& t : in.towns)
    if (t.study == study) return &t;
  return nullptr;
}

}  // namespace

const char* MethodName(Method m) {
  switch (m) {
    case Method::Networks: return "networks";
    case Method::Conversion: return "conversion alone";
    case Method::ConstantRatio: return "conversion alone, constant ratio";
    case Method::InverseDistance: return "inverse distance";
    case Method::Linear: return "linear lat/lon/alt";
  }
  // Reached only for a value outside the listed enumerators.
  return "";
}

FoldResult RunFold(const CalibrationInputs& in, const std::string& leftOut, const Place& place,
                   const ValidationOptions& options) {
  FoldResult r;
  r.leftOut = leftOut;
  const Trained t = Train(in, leftOut, options, r.conversion);
  r.rows = t.stations.size();
  // With an empty leftOut the fold only trains on every town and reports the row count, with no
  // prediction.
  if (!leftOut.empty())
    for (const Method m : kMethods) r.atTown[m] = Predict(t, m, r.conversion, place, TownOf(in, leftOut));
  return r;
}

std::map<Method, std::vector<TownPrediction>> PredictWithAllTowns(const CalibrationInputs& in,
                                                                  const std::vector<Place>& places,
                                                                  const ValidationOptions& options) {
  Conversion conversion;
  const Trained t = Train(in, "", options, conversion);
  std::map<Method, std::vector<TownPrediction>> out;
  for (const Place& place : places) {
    const MeasuredTown* town = nullptr;
    for (const MeasuredTown& m : in.towns)
      if (m.place.latitudeDms == place.latitudeDms && m.place.longitudeDms == place.longitudeDms) town = &m;
    for (const Method m : kMethods) out[m].push_back(Predict(t, m, conversion, place, town));
  }
  return out;
}

Months InverseDistance(const std::vector<GeoPoint>& points, const std::vector<Months>& values,
                       const GeoPoint& at) {
  Months sum{};
  double weights = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const double d = DistanceKm(points[i], at);
    // A point closer than a millionth of a kilometre returns that point's values unchanged, so
    // 1/d² is never taken at zero distance.
    if (d < 1e-6) return values[i];
    // Power-2 weights. Two points at 10 and 20 km weigh 0.01 and 0.0025, so the nearer point
    // contributes 80 % of the result.
    const double w = 1 / (d * d);
    weights += w;
    for (int m = 0; m < 12; ++m) sum[m] += w * values[i][m];
  }
  for (double& v : sum) v /= weights;
  return sum;
}

Months LinearModel(const Eigen::MatrixXd& inputs, const std::vector<Months>& values,
                   const Eigen::Vector3d& at) {
  const Eigen::Index n = inputs.rows();
  Eigen::MatrixXd a(n, 4);
  // The design matrix has columns for the intercept, latitude, longitude and altitude. It is
  // factored once and solved for each of the twelve months.
  a << Eigen::VectorXd::Ones(n), inputs;
  const auto qr = a.colPivHouseholderQr();
  Months out;
  for (int m = 0; m < 12; ++m) {
    Eigen::VectorXd y(n);
    for (Eigen::Index i = 0; i < n; ++i) y(i) = values[i][m];
    const Eigen::Vector4d c = qr.solve(y);
    out[m] = c(0) + c(1) * at(0) + c(2) * at(1) + c(3) * at(2);
  }
  return out;
}

int PeakMonth(const Months& ei30) {
  // Returns a 0-based month index. When several months tie, the first of them counts as the peak.
  return static_cast<int>(std::max_element(ei30.begin(), ei30.end()) - ei30.begin());
}

Summary Summarize(const std::vector<const MeasuredTown*>& towns, const std::vector<Months>& predictions) {
  Summary s;
  if (towns.empty()) return s;
  for (size_t i = 0; i < towns.size(); ++i) {
    const MeasuredTown& t = *towns[i];
    // Relative annual error of the twelve-month total. A sum of 5500 against a published 5000
    // gives +0.10.
    const double error = (Sum(predictions[i]) - t.annual) / t.annual;
    s.meanAbsolute += std::fabs(error);
    s.bias += error;
    // The empty name makes the first town set the largest error. After that, a town replaces it
    // only with a strictly larger absolute error.
    if (std::fabs(error) > std::fabs(s.largest) || s.largestTown.empty()) {
      s.largest = error;
      s.largestTown = t.name;
    }
    // Each region keeps the sum of its errors and its town count, and the sum becomes a mean once
    // every town is in.
    auto& region = s.regions[t.region];
    region.first += error;
    ++region.second;
    for (const StatedShare& stated : t.shares) {
      s.shareError += ShareError(predictions[i], stated.share);
      ++s.shares;
    }
    // Only towns whose study names a peak enter the peak count. A hit means the predicted peak
    // month is one of the stated months.
    if (!t.peakText.empty()) {
      ++s.peaksStated;
      if (t.peak[PeakMonth(predictions[i])]) ++s.peaksRight;
    }
  }
  s.meanAbsolute /= static_cast<double>(towns.size());
  s.bias /= static_cast<double>(towns.size());
  for (auto& [name, region] : s.regions) region.first /= region.second;
  // shareError becomes the mean over every stated share of every town, left at zero when no town
  // states any.
  if (s.shares) s.shareError /= s.shares;
  return s;
}

}  // namespace tormalis
