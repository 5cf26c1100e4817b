// SPDX-License-Identifier: GPL-3.0-or-later
#include "estacoes/Uncertainty.h"

#include <cmath>

#include "base/Erros.h"

namespace tormalis {

// The table gives the 0.90 quantiles for 1 to 30 degrees of freedom, indexed by df - 1. Beyond 30
// the quantile tends towards 1.2816, and 0.9 / df adds the remaining excess, for example 1.2816 +
// 0.9 / 60 = 1.2966 at df = 60.
double StudentT90(int df) {
  static constexpr double kTable[] = {3.078, 1.886, 1.638, 1.533, 1.476, 1.440, 1.415, 1.397, 1.383, 1.372,
                                      1.363, 1.356, 1.350, 1.345, 1.341, 1.337, 1.333, 1.330, 1.328, 1.325,
                                      1.323, 1.321, 1.319, 1.318, 1.316, 1.315, 1.314, 1.313, 1.311, 1.310};
  if (df < 1) throw Erro("Student's t needs at least one degree of freedom");
  if (df <= 30) return kTable[df - 1];
  return 1.2816 + 0.9 / df;  // within 0.002 of the quantile beyond 30
}

std::array<RatioInterval, 13> Intervals(const std::vector<TownResiduals>& towns, int leftOut) {
  // n counts towns, not residuals. The left-out town is subtracted whenever leftOut is not
  // negative.
  const int n = static_cast<int>(towns.size()) - (leftOut >= 0 ? 1 : 0);
  if (n < 3) throw Erro("the intervals need at least three towns");
  std::array<RatioInterval, 13> out;
  for (int k = 0; k < 13; ++k) {
    std::vector<double> pool;
    for (int t = 0; t < static_cast<int>(towns.size()); ++t) {
      if (t == leftOut) continue;
      if (k == 12) {
        pool.push_back(towns[t].logRatio[12]);
      } else {
        // Indices wrap around the year, so January (k = 0) pools December, January and February,
        // and each town adds three residuals.
        for (const int d : {-1, 0, 1}) pool.push_back(towns[t].logRatio[(k + d + 12) % 12]);
      }
    }
    double mean = 0;
    for (const double r : pool) mean += r;
    mean /= static_cast<double>(pool.size());
    double squares = 0;
    for (const double r : pool) squares += (r - mean) * (r - mean);
    // The standard deviation is taken over the pooled residuals, 3n for a month and n for the
    // year, while the t quantile and the sqrt(1 + 1/n) term use the town count.
    const double sd = std::sqrt(squares / static_cast<double>(pool.size() - 1));
    const double half = StudentT90(n - 1) * sd * std::sqrt(1 + 1.0 / n);
    // Exponentiating the log bounds gives bounds on the ratio measured / estimated itself. The
    // comparisons field records the pool size.
    out[k] = {std::exp(mean - half), std::exp(mean + half), static_cast<int>(pool.size())};
  }
  return out;
}

}  // namespace tormalis
