// SPDX-License-Identifier: GPL-3.0-or-later
#include "estacoes/Rules.h"

#include <algorithm>
#include <cmath>

namespace tormalis {

double Ei30Lombardi(double monthlyRain, double annualRain) {
  // With r = 150 mm and P = 1500 mm, r²/P = 15 and 15^0.85 is about 9.99, so the month gets about
  // 673 MJ mm ha-1 h-1.
  return 67.355 * std::pow(monthlyRain * monthlyRain / annualRain, 0.85);
}

double EnergyFoster(double intensity) {
  // At exactly 76 mm/h the logarithmic branch still applies; only intensities above it take the
  // constant.
  return intensity > 76.0 ? 0.283 : 0.119 + 0.0873 * std::log10(intensity);
}

double EnergyWagnerMassambani(double intensity) {
  return std::min(0.2743, 0.153 + 0.0645 * std::log10(intensity));
}

double Ke25PerEi30() { return (76.8 / 5472.5 + 83.5 / 5431.2 + 99.2 / 5960.4) / 3; }

// At the two chosen intensities the energy ratio Wagner & Massambani / Foster is about 0.982 at 50
// mm/h and 1.009 at 25 mm/h, so KE>25 shrinks slightly and EI30 grows slightly.
std::array<double, 4> QuantitiesFromEi30(double ei30Foster) {
  const double ke25Foster = Ke25PerEi30() * ei30Foster;
  const double ke25Wagner =
      ke25Foster * EnergyWagnerMassambani(kErosiveIntensity) / EnergyFoster(kErosiveIntensity);
  const double ei30Wagner =
      ei30Foster * EnergyWagnerMassambani(kStormIntensity) / EnergyFoster(kStormIntensity);
  return {ke25Foster, ke25Wagner, ei30Foster, ei30Wagner};
}

}  // namespace tormalis
