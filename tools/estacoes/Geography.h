// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Distances on the ground for the calibration: between points, and from a
// point to the Atlantic shore of the state.
#include <string>
#include <vector>

namespace tormalis {

// A point in degrees, negative south and west (as the networks take them).
struct GeoPoint {
  double latitude;
  double longitude;
};

// Great-circle distance in km on a sphere of radius 6371 km.
double DistanceKm(const GeoPoint& a, const GeoPoint& b);

// Where the state's shore ends in the north: Torres, at the mouth of the
// Mampituba (the INMET station of Torres, 29.35028 S 49.73306 W). The
// outline's easternmost vertex lies further north, on the river border.
inline constexpr GeoPoint kShoreNorthEnd{-29.35028, -49.73306};

// The state's Atlantic shore as a line of outline vertices, from the Chuí
// bar (the outline's southernmost vertex) to Torres (the vertex nearest
// kShoreNorthEnd), along the shorter way round the outline.
class Coastline {
 public:
  explicit Coastline(std::vector<GeoPoint> vertices);
  // Reads the state's outline (rs_lim) from the data folder with the map's
  // own reader. Raises Erro when the folder or the outline is not there.
  static Coastline FromStateOutline(const std::string& dadosFolder);

  // Shortest distance in km from the point to the line (each segment in a
  // local equirectangular projection at the point's latitude).
  double DistanceKm(const GeoPoint& point) const;
  const std::vector<GeoPoint>& Vertices() const { return vertices_; }

 private:
  std::vector<GeoPoint> vertices_;
};

// The part of a closed ring from one vertex to another along the shorter
// way (in km), both ends included.
std::vector<GeoPoint> ShorterArc(const std::vector<GeoPoint>& ring, size_t from, size_t to);

}  // namespace tormalis
