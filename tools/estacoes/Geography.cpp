// SPDX-License-Identifier: GPL-3.0-or-later
#include "estacoes/Geography.h"

#include <algorithm>
#include <cmath>

#include <ogr_geometry.h>

#include "base/Erros.h"
#include "map_core/ConexaoDados.h"

namespace tormalis {
namespace {

// This factor converts degrees to radians.
constexpr double kRadians = 3.14159265358979323846 / 180;
constexpr double kEarthKm = 6371.0;

// The walk runs forward, wrapping at the end of the ring, and sums every segment from `from` to
// `to`. Equal indices give 0.
double ArcLengthKm(const std::vector<GeoPoint>& ring, size_t from, size_t to) {
  double length = 0;
  for (size_t i = from; i != to; i = (i + 1) % ring.size())
    length += DistanceKm(ring[i], ring[(i + 1) % ring.size()]);
  return length;
}

// A Polygon gives its own exterior ring. A MultiPolygon gives its part with the largest ring area,
// compared in square degrees. Any other type gives nullptr.
const OGRLinearRing* LargestExteriorRing(const OGRGeometry& geometry) {
  const OGRwkbGeometryType type = wkbFlatten(geometry.getGeometryType());
  if (type == wkbPolygon) return geometry.toPolygon()->getExteriorRing();
  if (type != wkbMultiPolygon) return nullptr;
  const OGRLinearRing* best = nullptr;
  for (const OGRPolygon* polygon : *geometry.toMultiPolygon()) {
    const OGRLinearRing* ring = polygon->getExteriorRing();
    if (ring && (!best || ring->get_Area() > best->get_Area())) best = ring;
  }
  return best;
}

}  // namespace

double DistanceKm(const GeoPoint& a, const GeoPoint& b) {
  const double h = std::pow(std::sin((b.latitude - a.latitude) * kRadians / 2), 2) +
                   std::cos(a.latitude * kRadians) * std::cos(b.latitude * kRadians) *
                       std::pow(std::sin((b.longitude - a.longitude) * kRadians / 2), 2);
  // Clamping at 1 keeps rounding from taking asin outside its domain for near-antipodal points.
  return 2 * kEarthKm * std::asin(std::min(1.0, std::sqrt(h)));
}

std::vector<GeoPoint> ShorterArc(const std::vector<GeoPoint>& ring, size_t from, size_t to) {
  const size_t n = ring.size();
  std::vector<GeoPoint> arc;
  // The forward and backward lengths are compared; equal lengths take the forward way. On a
  // four-vertex ring going from 1 to 3, forward gives 1, 2, 3 and backward gives 1, 0, 3.
  if (ArcLengthKm(ring, from, to) <= ArcLengthKm(ring, to, from)) {
    for (size_t i = from; i != to; i = (i + 1) % n) arc.push_back(ring[i]);
  } else {
    for (size_t i = from; i != to; i = (i + n - 1) % n) arc.push_back(ring[i]);
  }
  arc.push_back(ring[to]);
  return arc;
}

Coastline::Coastline(std::vector<GeoPoint> vertices) : vertices_(std::move(vertices)) {
  // At least two vertices are needed so that DistanceKm has a segment to measure.
  if (vertices_.size() < 2) throw Erro("a coastline needs at least two vertices");
}

Coastline Coastline::FromStateOutline(const std::string& dadosFolder) {
  ConexaoDados conexao;
  conexao.DefinirPasta(dadosFolder);
  const auto outline = conexao.ObterConjunto("rs_lim");
  if (!outline || outline->Quantidade() == 0 || !outline->Geometria(0))
    throw Erro("no state outline rs_lim in " + dadosFolder);
  const OGRLinearRing* ring = LargestExteriorRing(*outline->Geometria(0));
  if (!ring || ring->getNumPoints() < 4) throw Erro("the state outline rs_lim has no exterior ring");
  std::vector<GeoPoint> points;
  // The ring is closed: its last point repeats the first.
  for (int i = 0; i + 1 < ring->getNumPoints(); ++i) points.push_back({ring->getY(i), ring->getX(i)});
  // `south` is the most negative latitude and `north` the vertex nearest kShoreNorthEnd. Ties keep
  // the earlier index.
  size_t south = 0, north = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    if (points[i].latitude < points[south].latitude) south = i;
    // The qualification is needed because the member DistanceKm hides the free function inside
    // this class.
    if (tormalis::DistanceKm(points[i], kShoreNorthEnd) < tormalis::DistanceKm(points[north], kShoreNorthEnd))
      north = i;
  }
  return Coastline(ShorterArc(points, south, north));
}

double Coastline::DistanceKm(const GeoPoint& p) const {
  // kx and ky are km per degree of longitude at the point's latitude and km per degree of
  // latitude, about 111.19. Each vertex is taken relative to the point.
  const double kx = kEarthKm * kRadians * std::cos(p.latitude * kRadians), ky = kEarthKm * kRadians;
  double best = INFINITY;
  for (size_t i = 0; i + 1 < vertices_.size(); ++i) {
    const double ax = (vertices_[i].longitude - p.longitude) * kx,
                 ay = (vertices_[i].latitude - p.latitude) * ky;
    const double bx = (vertices_[i + 1].longitude - p.longitude) * kx,
                 by = (vertices_[i + 1].latitude - p.latitude) * ky;
    const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
    // t is the foot of the perpendicular along the segment, clamped to its ends. A zero-length
    // segment measures to its first vertex.
    const double t = length2 > 0 ? std::clamp(-(ax * dx + ay * dy) / length2, 0.0, 1.0) : 0.0;
    best = std::min(best, std::hypot(ax + t * dx, ay + t * dy));
  }
  return best;
}

}  // namespace tormalis
