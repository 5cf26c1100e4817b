// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Monthly EI30 from rainfall normals, calibrated on the pluviograph studies:
// the Campinas equation (Lombardi Neto & Moldenhauer, 1992) weighted by a
// seasonal factor fitted to the studies' monthly statements, times a ratio
// fitted to their annual values that varies with the distance from the coast.
#include <array>
#include <vector>

namespace tormalis {

using Months = std::array<double, 12>;

// Month m's weight exp(amplitude cos(2 pi (m + 0.5 - peak) / 12)), scaled to
// a mean of 1 over the year; `peak` counts months from 1 January (0.5 is mid
// January). Amplitude 0 gives the Campinas equation unchanged.
struct Season {
  double amplitude = 0;
  double peak = 0;
  Months Weights() const;
};

// 67.355 (r^2/P)^0.85 for each month, r the month's rainfall and P the sum of
// the twelve (mm), times the season's weights.
Months SeasonalCampinas(const Months& rain, const Season& season);

// What part of the year a set of months holds, as a study states it: a share
// of the annual EI30 between low and high (a stated monthly value divided by
// the stated annual value gives one).
struct ShareStatement {
  std::array<bool, 12> months{};
  double low = 0;
  double high = 0;
};

// The statement's share in monthly values, and its distance to the stated
// interval (0 inside).
double Share(const Months& ei30, const ShareStatement& s);
double ShareError(const Months& ei30, const ShareStatement& s);

// A measured town as the calibration sees it.
struct CalibrationTown {
  Months rain{};       // its rainfall normals (mm)
  double coastKm = 0;  // distance from the Atlantic shore
  double annual = 0;   // published annual EI30
  std::vector<ShareStatement> shares;
};

struct Conversion {
  Season season;
  // Published / seasonal Campinas = intercept + perKm x distance from the coast.
  double intercept = 1;
  double perKm = 0;

  double Ratio(double coastKm) const { return intercept + perKm * coastKm; }
  Months Ei30(const Months& rain, double coastKm) const;
};

// Grid of the season's fit: amplitude 0..kMaxAmplitude by kAmplitudeStep,
// peak 0..12 by kPeakStep; the first best point in that order is kept.
inline constexpr double kMaxAmplitude = 2.0;
inline constexpr double kAmplitudeStep = 0.01;
inline constexpr double kPeakStep = 0.05;

// The season minimises the sum of squared share errors of all the towns'
// statements; then the ratio line is fitted by least squares to the towns'
// published / seasonal-Campinas ratios. Needs two towns at different
// distances from the coast; raises Erro otherwise, or when a ratio would not
// stay positive over 0..kMaxCoastKm.
// With RatioModel::Constant the ratio is the towns' mean ratio (perKm 0),
// the alternative the validation compares with.
inline constexpr double kMaxCoastKm = 800;
enum class RatioModel { Coast, Constant };
Conversion Calibrate(const std::vector<CalibrationTown>& towns, RatioModel model = RatioModel::Coast);

}  // namespace tormalis
