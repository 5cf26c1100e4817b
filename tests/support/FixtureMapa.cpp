// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FixtureMapa.h"

#include <stdexcept>

#include <cpl_string.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "base/Cp1252.h"

namespace tormalis::teste {

// Removes every sidecar of an earlier shapefile with this name, then builds one polygon layer in
// SIRGAS 2000, adds a NOMEMUNIC field only when names are given, and writes one feature per WKT
// string. When nomes is not empty it must hold at least as many entries as formasWkt, since
// nomes.at(i) throws std::out_of_range otherwise.
void EscreverShapefile(const std::filesystem::path& pastaDados, const std::string& nome,
                       const std::vector<std::string>& formasWkt, const std::vector<std::string>& nomes,
                       const std::string& codificacao) {
  // Drivers must be registered before the driver manager can find "ESRI Shapefile" below.
  GDALAllRegister();
  std::filesystem::create_directories(pastaDados);
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
  if (!driver) throw std::runtime_error("the ESRI Shapefile driver is missing");
  // A shapefile written over an older one must not keep the older .cpg.
  for (const char* extensao : {".shp", ".shx", ".dbf", ".prj", ".cpg"})
    std::filesystem::remove(pastaDados / (nome + extensao));
  const std::string arquivo = (pastaDados / (nome + ".shp")).string();
  // Zero width, height and bands with GDT_Unknown make a vector-only dataset.
  GDALDatasetUniquePtr fonte(driver->Create(arquivo.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
  if (!fonte) throw std::runtime_error("could not create " + arquivo);

  OGRSpatialReference sirgas;
  sirgas.importFromEPSG(4674);
  // EPSG:4674 lists latitude first, but the WKT below is written as "lon lat"; the traditional
  // order keeps x as longitude.
  sirgas.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  CPLStringList opcoes;
  // The header states that this value is what ends up in the .cpg; an empty string still passes
  // the option.
  opcoes.SetNameValue("ENCODING", codificacao.c_str());
  OGRLayer* camada = fonte->CreateLayer(nome.c_str(), &sirgas, wkbPolygon, opcoes.List());
  if (!camada) throw std::runtime_error("could not create the layer " + nome);
  // rs_lim and rs_lagoaDosPatos get no names, so their table has no NOMEMUNIC column.
  if (!nomes.empty()) {
    OGRFieldDefn campo("NOMEMUNIC", OFTString);
    campo.SetWidth(60);
    if (camada->CreateField(&campo) != OGRERR_NONE) throw std::runtime_error("could not create NOMEMUNIC");
  }

  for (std::size_t i = 0; i < formasWkt.size(); ++i) {
    OGRGeometry* lida = nullptr;
    // createFromWkt allocates into lida; ownership passes to geometria at once, so the geometry is
    // freed at the end of each pass.
    if (OGRGeometryFactory::createFromWkt(formasWkt[i].c_str(), nullptr, &lida) != OGRERR_NONE)
      throw std::runtime_error("bad WKT: " + formasWkt[i]);
    OGRGeometryUniquePtr geometria(lida);
    OGRFeatureUniquePtr registro(OGRFeature::CreateFeature(camada->GetLayerDefn()));
    // SetGeometry copies the geometry into the feature, so geometria is still this loop's to free.
    registro->SetGeometry(geometria.get());
    if (!nomes.empty()) registro->SetField("NOMEMUNIC", nomes.at(i).c_str());
    if (camada->CreateFeature(registro.get()) != OGRERR_NONE)
      throw std::runtime_error("could not write a shape of " + nome);
  }
  // Closing the dataset makes the driver finish its files; the empty .cpg can only be removed
  // after that, or the driver would still write it.
  fonte.reset();
  // Without an encoding the driver still leaves an empty .cpg behind.
  if (codificacao.empty()) std::filesystem::remove(pastaDados / (nome + ".cpg"));
}

// West ends at -53.2 and east starts at -52.8, so the strip between them, where kPontoFaixa
// (-53.0) falls, is in no municipality. The Windows-1252 name constants are turned into UTF-8
// bytes to match the default "UTF-8" .cpg.
void EscreverShapesFixture(const std::filesystem::path& pastaDados) {
  EscreverShapefile(pastaDados, "rs_lim", {"POLYGON((-56 -32,-56 -28,-50 -28,-50 -32,-56 -32))"});
  EscreverShapefile(pastaDados, "rs_lagoaDosPatos",
                    {"POLYGON((-52 -31.5,-52 -30.5,-51 -30.5,-51 -31.5,-52 -31.5))"});
  EscreverShapefile(pastaDados, "rs_munic",
                    {"POLYGON((-56 -32,-56 -28,-53.2 -28,-53.2 -32,-56 -32))",
                     "POLYGON((-52.8 -32,-52.8 -28,-50 -28,-50 -32,-52.8 -32),"
                     "(-52 -31.5,-51 -31.5,-51 -30.5,-52 -30.5,-52 -31.5))"},
                    {Cp1252ParaUtf8(kNomeOeste), Cp1252ParaUtf8(kNomeLeste)});
}

}  // namespace tormalis::teste
