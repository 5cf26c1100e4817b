// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_core/QuadroMapa.h"

#include "base/Plataforma.h"

namespace tormalis {

// The pixel differences are taken in integers and the rest in extended
// precision, in this order, so the rounded pixels match the original ones.

long double LongitudeParaXExato(long double lon) {
  return (lon - QuadroLonLeste) * (QuadroXOeste - QuadroXLeste) /
             (static_cast<long double>(QuadroLonOeste) - QuadroLonLeste) +
         QuadroXLeste;
}

long double LatitudeParaYExato(long double lat) {
  return (lat - QuadroLatSul) * (QuadroYNorte - QuadroYSul) /
             (static_cast<long double>(QuadroLatNorte) - QuadroLatSul) +
         QuadroYSul;
}

double LongitudeParaX(double lon) { return static_cast<double>(Round(LongitudeParaXExato(lon))); }

double LatitudeParaY(double lat) { return static_cast<double>(Round(LatitudeParaYExato(lat))); }

long double XParaLongitude(long double x) {
  return (x - QuadroXLeste) * (static_cast<long double>(QuadroLonOeste) - QuadroLonLeste) /
             (QuadroXOeste - QuadroXLeste) +
         QuadroLonLeste;
}

long double YParaLatitude(long double y) {
  return (y - QuadroYSul) * (static_cast<long double>(QuadroLatNorte) - QuadroLatSul) /
             (QuadroYNorte - QuadroYSul) +
         QuadroLatSul;
}

}  // namespace tormalis
