// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Simplification of a polygon coverage (neighbours that share their borders)
// that keeps the borders shared: every border is simplified once, as one
// line, and the polygons are rebuilt from the simplified lines. Simplifying
// each polygon on its own would open gaps and overlaps between neighbours.
#include <vector>

#include <ogr_geometry.h>

namespace tormalis::dados {

// One simplified geometry per input polygon, in input order. The borders are
// first snapped to a grid of `gridSize` (the precision of the source), which
// closes the hairline slivers where neighbours do not meet exactly; then each
// border moves by at most `tolerance`. Raises Erro when the rebuilt faces do
// not match the input polygons one to one (overlaps, gaps, a vanished polygon).
std::vector<OGRGeometryUniquePtr> SimplifyCoverage(const std::vector<const OGRGeometry*>& polygons,
                                                   double gridSize, double tolerance);

}  // namespace tormalis::dados
