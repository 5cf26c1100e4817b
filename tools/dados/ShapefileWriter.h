// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes the map's polygon datasets as ESRI shapefiles in SIRGAS 2000
// geographic degrees, with UTF-8 text attributes (declared in the .cpg).
#include <string>
#include <vector>

#include <ogr_geometry.h>

namespace tormalis::dados {

struct ShapeField {
  std::string name;
  int width;
};

struct Shape {
  const OGRGeometry* geometry;
  std::vector<std::string> values;  // UTF-8, one per field
};

// Writes <folder>/<name>.shp, .shx, .dbf, .prj and .cpg, replacing them.
// `dbfDate` (YYYY-MM-DD) goes into the DBF header in place of today's date,
// so that a rebuild gives the same bytes.
void WriteShapefile(const std::string& folder, const std::string& name, const std::vector<ShapeField>& fields,
                    const std::vector<Shape>& shapes, const std::string& dbfDate);

}  // namespace tormalis::dados
