// SPDX-License-Identifier: GPL-3.0-or-later
#include "estacoes/Conversion.h"

#include <cmath>
#include <string>

#include "base/Erros.h"
#include "estacoes/Rules.h"

namespace tormalis {
namespace {

constexpr double kPi = 3.14159265358979323846;

// `campinas` holds each town's Campinas values with unit weights. Multiplying by the candidate
// weights gives the seasonal values without recomputing the equation. The ratio is not involved
// because a share is unchanged by scaling every month.
double SquaredShareErrors(const std::vector<CalibrationTown>& towns, const std::vector<Months>& campinas,
                          const Months& weights) {
  double sum = 0;
  for (size_t t = 0; t < towns.size(); ++t) {
    Months ei30;
    for (int m = 0; m < 12; ++m) ei30[m] = campinas[t][m] * weights[m];
    for (const ShareStatement& s : towns[t].shares) sum += std::pow(ShareError(ei30, s), 2);
  }
  return sum;
}

double Sum(const Months& values) {
  double sum = 0;
  for (const double v : values) sum += v;
  return sum;
}

}  // namespace

Months Season::Weights() const {
  Months w;
  double sum = 0;
  // Month m's weight peaks where m + 0.5 equals `peak`: peak 1.5 makes February's weight
  // exp(amplitude) before scaling. The factor 12/sum sets the mean to 1, and amplitude 0 gives
  // every weight as exactly 1.
  for (int m = 0; m < 12; ++m) sum += w[m] = std::exp(amplitude * std::cos(2 * kPi * (m + 0.5 - peak) / 12));
  for (double& v : w) v *= 12 / sum;
  return w;
}

Months SeasonalCampinas(const Months& rain, const Season& season) {
  const double annual = Sum(rain);
  const Months w = season.Weights();
  Months ei30;
  for (int m = 0; m < 12; ++m) ei30[m] = Ei30Lombardi(rain[m], annual) * w[m];
  return ei30;
}

double Share(const Months& ei30, const ShareStatement& s) {
  double part = 0;
  for (int m = 0; m < 12; ++m)
    if (s.months[m]) part += ei30[m];
  return part / Sum(ei30);
}

double ShareError(const Months& ei30, const ShareStatement& s) {
  const double share = Share(ei30, s);
  // A share of 0.25 against the interval 0.10–0.20 gives 0.05; a share of 0.15 gives 0.
  return share < s.low ? s.low - share : share > s.high ? share - s.high : 0.0;
}

Months Conversion::Ei30(const Months& rain, double coastKm) const {
  Months ei30 = SeasonalCampinas(rain, season);
  // The ratio scales all twelve months alike, so it leaves the fitted shares untouched.
  for (double& v : ei30) v *= Ratio(coastKm);
  return ei30;
}

Conversion Calibrate(const std::vector<CalibrationTown>& towns, RatioModel model) {
  std::vector<Months> campinas;
  for (const CalibrationTown& t : towns) campinas.push_back(SeasonalCampinas(t.rain, Season{}));

  Conversion c;
  double best = INFINITY;
  // The grid spans 201 amplitudes (0 to 2.00) and 240 peaks (0 to 11.95). A peak of 12 is left out
  // because the cosine repeats it as 0. The strict < keeps the first of equal costs.
  const int amplitudes = static_cast<int>(std::lround(kMaxAmplitude / kAmplitudeStep));
  const int peaks = static_cast<int>(std::lround(12 / kPeakStep));
  for (int a = 0; a <= amplitudes; ++a) {
    for (int p = 0; p < peaks; ++p) {
      const Season season{a * kAmplitudeStep, p * kPeakStep};
      const double cost = SquaredShareErrors(towns, campinas, season.Weights());
      if (cost < best) {
        best = cost;
        c.season = season;
      }
    }
  }

  // Least squares of ratio = intercept + perKm x coast distance.
  const double n = static_cast<double>(towns.size());
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const CalibrationTown& t : towns) {
    // The ratio is taken against the fitted season. The weights have mean 1, so they redistribute
    // the annual total rather than set its level.
    const double ratio = t.annual / Sum(SeasonalCampinas(t.rain, c.season));
    sx += t.coastKm;
    sy += ratio;
    sxx += t.coastKm * t.coastKm;
    sxy += t.coastKm * ratio;
  }
  // The default perKm of 0 stays, so the ratio is the mean of the towns' ratios.
  if (model == RatioModel::Constant) {
    if (towns.empty()) throw Erro("the calibration needs at least one measured town");
    c.intercept = sy / n;
    return c;
  }
  // `spread` is n² times the variance of the distances; the threshold requires a variance above
  // 1e-9 km².
  const double spread = n * sxx - sx * sx;
  if (towns.size() < 2 || !(spread > 1e-9 * n * n))
    throw Erro("the calibration needs at least two measured towns at different distances from the coast");
  c.perKm = (n * sxy - sx * sy) / spread;
  c.intercept = (sy - c.perKm * sx) / n;
  // The ratio is linear in the distance, so being positive at 0 and at kMaxCoastKm makes it
  // positive over the whole range.
  if (!(c.Ratio(0) > 0) || !(c.Ratio(kMaxCoastKm) > 0))
    throw Erro("the calibrated ratio " + std::to_string(c.intercept) + " + " + std::to_string(c.perKm) +
               " x km does not stay positive");
  return c;
}

}  // namespace tormalis
