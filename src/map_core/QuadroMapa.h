// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed linear frame of the 450 x 450 map picture. The map is never zoomed
// or panned, so these few numbers convert between degrees and map pixels both
// ways; the drawing, the crosshair and the pixel-to-point conversion all use
// them, so the crosshair lands on the place drawn under it.
#include <cstdint>

namespace tormalis {

// Width and height of the map window and of its picture.
inline constexpr int32_t LadoMapa = 450;

// The whole state with a margin of some pixels on every side: its outline
// spans 57.65 to 49.69 degrees west and 27.08 to 33.75 south, so Torres at
// the north-eastern tip and a dot of the report's picture on it stay inside
// the picture. The latitude edge follows from the longitude scale, so one
// degree is as many pixels both ways.
inline constexpr int32_t QuadroXOeste = 6;
inline constexpr int32_t QuadroXLeste = 444;
inline constexpr int32_t QuadroYNorte = 42;
inline constexpr int32_t QuadroYSul = 406;
// Degrees west and south, positive.
inline constexpr double QuadroLonOeste = 57.70;
inline constexpr double QuadroLonLeste = 49.64;
inline constexpr double QuadroLatNorte = 27.0675;
inline constexpr double QuadroLatSul = QuadroLatNorte + (QuadroYSul - QuadroYNorte) *
                                                            (QuadroLonOeste - QuadroLonLeste) /
                                                            (QuadroXLeste - QuadroXOeste);

// Pixel x of a longitude (degrees west), rounded halves to even; not clamped.
double LongitudeParaX(double lon);
// Pixel y of a latitude (degrees south), rounded halves to even; not clamped.
double LatitudeParaY(double lat);

// The same lines before rounding: pixel x or y as a real number.
long double LongitudeParaXExato(long double lon);
long double LatitudeParaYExato(long double lat);

// Their inverses: degrees west of a pixel x, degrees south of a pixel y.
long double XParaLongitude(long double x);
long double YParaLatitude(long double y);

}  // namespace tormalis
