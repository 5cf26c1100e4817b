// SPDX-License-Identifier: GPL-3.0-or-later
#include "chuvas/Energia.h"

#include <algorithm>
#include <cmath>

namespace tormalis {

double EnergiaUnitaria(EquacaoEnergia equacao, double i) {
  if (!(i > 0.0)) return 0.0;
  switch (equacao) {
    case EquacaoEnergia::Foster:
      // Drops stop growing past 76 mm/h: the energy per millimetre stays there.
      if (i > 76.0) return 0.283;
      return std::max(0.0, 0.119 + 0.0873 * std::log10(i));
    case EquacaoEnergia::WagnerMassambani: return std::max(0.0, 0.153 + 0.0645 * std::log10(i));
    case EquacaoEnergia::BrownFoster: return 0.29 * (1.0 - 0.72 * std::exp(-0.05 * i));
  }
  return 0.0;
}

}  // namespace tormalis
