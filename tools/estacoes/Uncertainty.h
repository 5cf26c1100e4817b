// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Intervals of the ratio measured / estimated from the towns left out of the
// calibration and the training: a log-normal prediction interval per month
// (pooled with its two neighbours) and for the year.
#include <array>
#include <string>
#include <vector>

namespace tormalis {

// One held-out town: ln(measured / estimated) for the twelve months and the year.
struct TownResiduals {
  std::string name;
  std::array<double, 13> logRatio{};
};

struct RatioInterval {
  double lower = 0, upper = 0;
  int comparisons = 0;
};

// The nominal coverage of the intervals, in percent.
inline constexpr int kNominalCoverage = 80;

// The 0.90 quantile of Student's t with `df` degrees of freedom (df >= 1).
double StudentT90(int df);

// The intervals of the 12 months and the year from every town but `leftOut`
// (-1: none). A month pools its residuals with those of the months before
// and after it (one month alone has one residual per town); the year stands
// alone. Centre: the mean log ratio; half width: t(towns - 1) x standard
// deviation x sqrt(1 + 1 / towns), the towns and not the pooled residuals
// counting as independent. Needs three towns.
std::array<RatioInterval, 13> Intervals(const std::vector<TownResiduals>& towns, int leftOut = -1);

}  // namespace tormalis
