// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tormalis {

// A point of the map in the datasets' own degrees: negative south and west.
// Callers take absolute values to get degrees south and west.
struct PontoMapa {
  double Latitude = 0.0;
  double Longitude = 0.0;
};

}  // namespace tormalis
