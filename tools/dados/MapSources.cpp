// SPDX-License-Identifier: GPL-3.0-or-later
#include "dados/MapSources.h"

#include <cmath>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "base/Erros.h"

namespace tormalis::dados {

// Only the Shapefile driver may open the path, and the dataset must hold exactly one layer.
Mesh ReadMesh(const std::string& shpPath) {
  GDALAllRegister();
  const char* const drivers[] = {"ESRI Shapefile", nullptr};
  GDALDatasetUniquePtr ds(GDALDataset::Open(shpPath.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers));
  if (!ds || ds->GetLayerCount() != 1) throw Erro("Cannot read the mesh " + shpPath);
  OGRLayer* layer = ds->GetLayer(0);
  Mesh mesh;
  // A missing DBF date becomes an empty string, which fails the length check of 10 (YYYY-MM-DD).
  const char* date = layer->GetMetadataItem("DBF_DATE_LAST_UPDATE");
  mesh.date = date ? date : "";
  if (mesh.date.size() != 10) throw Erro("The mesh has no DBF date");
  for (auto& f : *layer) {
    // StealGeometry takes the geometry out of the feature, so it outlives the loop's feature; the
    // MeshFeature's unique_ptr then owns it.
    OGRGeometry* g = f->StealGeometry();
    if (!g) throw Erro("A mesh feature has no geometry");
    mesh.features.push_back(
        {f->GetFieldAsString("CD_GEOCMU"), f->GetFieldAsString("NM_MUNICIP"), OGRGeometryUniquePtr(g)});
  }
  return mesh;
}

void CheckLagoaDosPatos(const MeshFeature& feature) {
  OGREnvelope e;
  feature.geometry->getEnvelope(&e);
  const auto* surface = dynamic_cast<const OGRSurface*>(feature.geometry.get());
  // The area is in square degrees of the source's coordinates. A geometry that is not a surface
  // gets 0 and so fails the check.
  const double area = surface ? surface->get_Area() : 0;
  // From Itapuã (30.0S) to the bar at Rio Grande (32.2S), 50.5W to 52.3W,
  // about 10,000 km² (0.96 square degrees) of water.
  const bool ok = feature.name == "LAGOA DOS PATOS" && std::fabs(e.MinY + 32.19) < 0.05 &&
                  std::fabs(e.MaxY + 30.00) < 0.05 && std::fabs(e.MinX + 52.26) < 0.05 &&
                  std::fabs(e.MaxX + 50.54) < 0.05 && area > 0.85 && area < 1.05;
  // The bounds are compared in signed degrees within 0.05: MinY must lie near -32.19 and MaxX near
  // -50.54.
  if (!ok) throw Erro("Feature " + feature.code + " (" + feature.name + ") is not the Lagoa dos Patos");
}

}  // namespace tormalis::dados
