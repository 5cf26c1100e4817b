// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The source tables of the data folder, read through GDAL's CSV driver.
// Degrees are positive magnitudes: latitudes south, longitudes west.
#include <string>
#include <vector>

namespace tormalis::dados {

// Paths inside the source folder (data/fontes).
inline constexpr const char* kMunicipalitiesCsv = "geo/municipios/kelvins_municipios_RS.csv";
inline constexpr const char* kLocalitiesCsv = "geo/municipios/ibge_localidades2010_RS.csv";
inline constexpr const char* kMeshShp = "geo/malha/43MUE250GC_SIR.shp";
inline constexpr const char* kEtopoTif = "dem/etopo5_rs.tif";

struct Municipality {
  std::string code;  // seven-digit IBGE code
  std::string name;  // Windows-1252, with accents
  double latitude;
  double longitude;
};

// IBGE 2010 locality with its surveyed altitude.
struct Locality {
  std::string municipalityCode;
  std::string category;  // CIDADE for a municipal seat, VILA, POVOADO, ...
  std::string name;      // UTF-8, upper case
  double latitude;
  double longitude;
  double altitude;  // metres
};

// The municipalities in file order.
std::vector<Municipality> ReadMunicipalities(const std::string& csvPath);
std::vector<Locality> ReadLocalities(const std::string& csvPath);

}  // namespace tormalis::dados
