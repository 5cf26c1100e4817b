// SPDX-License-Identifier: GPL-3.0-or-later
#include "dados/Coverage.h"

#include <memory>
#include <string>

#include <geos_c.h>

#include "base/Erros.h"

namespace tormalis::dados {
namespace {

OGRGeometryUniquePtr Own(OGRGeometry* g, const char* step) {
  if (!g) throw Erro(std::string("Geometry operation failed: ") + step);
  return OGRGeometryUniquePtr(g);
}

void AddRings(const OGRGeometry& g, OGRMultiLineString& lines) {
  if (const auto* poly = dynamic_cast<const OGRPolygon*>(&g)) {
    // As plain lines: a ring on its own has no well-known binary form for GEOS.
    for (const auto* ring : *poly) lines.addGeometryDirectly(OGRCurve::CastToLineString(ring->clone()));
  } else if (const auto* multi = dynamic_cast<const OGRMultiPolygon*>(&g)) {
    for (const auto* part : *multi) AddRings(*part, lines);
  } else {
    throw Erro("Not a polygon: " + std::string(g.getGeometryName()));
  }
}

// Nodes the borders on a grid of `gridSize` and joins the pieces of each
// border into one line from junction to junction. GEOS does both; OGR offers
// neither the precision nor the line merge.
OGRGeometryUniquePtr NodeAndMerge(const OGRGeometry& lines, double gridSize) {
  using Context = std::unique_ptr<std::remove_pointer_t<GEOSContextHandle_t>, void (*)(GEOSContextHandle_t)>;
  Context ctx(OGRGeometry::createGEOSContext(), OGRGeometry::freeGEOSContext);
  auto destroy = [&ctx](GEOSGeometry* g) { GEOSGeom_destroy_r(ctx.get(), g); };
  using Geos = std::unique_ptr<GEOSGeometry, decltype(destroy)>;
  Geos in(lines.exportToGEOS(ctx.get()), destroy);
  if (!in) throw Erro("Geometry operation failed: export of the borders");
  Geos noded(GEOSUnaryUnionPrec_r(ctx.get(), in.get(), gridSize), destroy);
  if (!noded) throw Erro("Geometry operation failed: union of the borders");
  Geos merged(GEOSLineMerge_r(ctx.get(), noded.get()), destroy);
  if (!merged) throw Erro("Geometry operation failed: line merge");
  return Own(OGRGeometryFactory::createFromGEOS(ctx.get(), merged.get()), "import of the merged borders");
}

// The input polygon that holds the face's inner point; exactly one must.
int Owner(const OGRPolygon& face, const std::vector<const OGRGeometry*>& polygons,
          const std::vector<OGREnvelope>& envelopes) {
  OGRPoint inside(0, 0);  // GDAL refuses to fill an empty point
  if (face.PointOnSurface(&inside) != OGRERR_NONE) throw Erro("A face of the borders has no inner point");
  int owner = -1;
  for (size_t i = 0; i < polygons.size(); ++i) {
    const OGREnvelope& e = envelopes[i];
    if (inside.getX() < e.MinX || inside.getX() > e.MaxX || inside.getY() < e.MinY || inside.getY() > e.MaxY)
      continue;
    if (!polygons[i]->Contains(&inside)) continue;
    if (owner >= 0) throw Erro("Overlapping polygons in the coverage");
    owner = static_cast<int>(i);
  }
  if (owner < 0) throw Erro("A face of the borders lies outside every polygon");
  return owner;
}

}  // namespace

std::vector<OGRGeometryUniquePtr> SimplifyCoverage(const std::vector<const OGRGeometry*>& polygons,
                                                   double gridSize, double tolerance) {
  OGRMultiLineString rings;
  std::vector<OGREnvelope> envelopes(polygons.size());
  for (size_t i = 0; i < polygons.size(); ++i) {
    AddRings(*polygons[i], rings);
    polygons[i]->getEnvelope(&envelopes[i]);
  }
  auto borders = NodeAndMerge(rings, gridSize);
  auto simplified = Own(borders->SimplifyPreserveTopology(tolerance), "simplification");
  auto faces = Own(simplified->Polygonize(), "polygonize");

  std::vector<OGRMultiPolygon> parts(polygons.size());
  for (const auto* face : *faces->toGeometryCollection())
    parts[Owner(*face->toPolygon(), polygons, envelopes)].addGeometry(face);
  std::vector<OGRGeometryUniquePtr> out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].IsEmpty()) throw Erro("A polygon vanished in the simplification");
    out.push_back(Own(parts[i].UnionCascaded(), "union of the faces"));
  }
  return out;
}

}  // namespace tormalis::dados
