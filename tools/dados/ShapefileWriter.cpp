// SPDX-License-Identifier: GPL-3.0-or-later
#include "dados/ShapefileWriter.h"

#include <filesystem>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "base/Erros.h"

namespace tormalis::dados {

void WriteShapefile(const std::string& folder, const std::string& name, const std::vector<ShapeField>& fields,
                    const std::vector<Shape>& shapes, const std::string& dbfDate) {
  // Drivers must be registered before the "ESRI Shapefile" lookup below can find anything.
  GDALAllRegister();
  const std::filesystem::path base = std::filesystem::path(folder) / name;
  // All five companion files are removed first, so no .prj, .cpg or .dbf from an earlier run
  // survives beside the new .shp. std::filesystem::remove treats a missing file as nothing to do.
  for (const char* ext : {".shp", ".shx", ".dbf", ".prj", ".cpg"}) {
    std::filesystem::path p = base;
    std::filesystem::remove(p.replace_extension(ext));
  }
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
  if (!driver) throw Erro("GDAL has no shapefile driver");
  const std::string shp = base.string() + ".shp";
  GDALDatasetUniquePtr ds(driver->Create(shp.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
  if (!ds) throw Erro("Cannot create " + shp);

  OGRSpatialReference sirgas;
  // EPSG:4674 is SIRGAS 2000 in geographic degrees.
  if (sirgas.importFromEPSG(4674) != OGRERR_NONE) throw Erro("Unknown coordinate system EPSG:4674");
  const std::string date = "DBF_DATE_LAST_UPDATE=" + dbfDate;
  // UTF-8 encoding makes the driver write the .cpg. SPATIAL_INDEX=NO keeps a .qix from being
  // added. The fixed DBF date keeps rebuilds byte-identical. `date` must outlive the CreateLayer
  // call, and the const_cast only fits GDAL's char** parameter.
  const char* options[] = {"ENCODING=UTF-8", "SPATIAL_INDEX=NO", date.c_str(), nullptr};
  OGRLayer* layer = ds->CreateLayer(name.c_str(), &sirgas, wkbPolygon, const_cast<char**>(options));
  if (!layer) throw Erro("Cannot create the layer " + name);
  for (const auto& f : fields) {
    OGRFieldDefn defn(f.name.c_str(), OFTString);
    defn.SetWidth(f.width);
    if (layer->CreateField(&defn) != OGRERR_NONE) throw Erro("Cannot create the field " + f.name);
  }
  for (const auto& s : shapes) {
    if (s.values.size() != fields.size()) throw Erro("Wrong number of attributes in " + name);
    OGRFeatureUniquePtr feature(OGRFeature::CreateFeature(layer->GetLayerDefn()));
    for (size_t i = 0; i < fields.size(); ++i) {
      // The width check counts UTF-8 bytes, so an accented letter uses two of the field's width.
      if (static_cast<int>(s.values[i].size()) > fields[i].width)
        throw Erro("Text too long for " + fields[i].name + ": " + s.values[i]);
      // Field indices follow the order in which the fields were created above, which is why values
      // are positional.
      feature->SetField(static_cast<int>(i), s.values[i].c_str());
    }
    // SetGeometry copies the geometry, so the Shape's pointer stays owned by the caller.
    if (feature->SetGeometry(s.geometry) != OGRERR_NONE || layer->CreateFeature(feature.get()) != OGRERR_NONE)
      throw Erro("Cannot write a feature of " + name);
  }
  // Closing the dataset flushes the files; only after that is the .shp's presence meaningful.
  ds.reset();
  if (!std::filesystem::exists(shp)) throw Erro("The file " + shp + " was not written");
}

}  // namespace tormalis::dados
