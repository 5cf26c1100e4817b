// SPDX-License-Identifier: GPL-3.0-or-later
#include "dados/Sources.h"

#include <charconv>
#include <cmath>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "base/Cp1252.h"
#include "base/Erros.h"

namespace tormalis::dados {
namespace {

GDALDatasetUniquePtr OpenCsv(const std::string& path) {
  GDALAllRegister();
  const char* const drivers[] = {"CSV", nullptr};
  // The allowed-driver list stops GDAL from opening the path with any driver other than CSV.
  GDALDatasetUniquePtr ds(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers));
  if (!ds || ds->GetLayerCount() != 1) throw Erro("Cannot read the table " + path);
  return ds;
}

std::string Text(const OGRFeature& f, const char* field) {
  // GetFieldIndex returns a negative index for an unknown column name, which becomes an error here
  // instead of a read of field -1.
  const int i = f.GetFieldIndex(field);
  if (i < 0) throw Erro(std::string("The table has no column ") + field);
  return f.GetFieldAsString(i);
}

double Number(const OGRFeature& f, const char* field) {
  const std::string text = Text(f, field);
  double value = 0;
  // The whole text must parse: "12a", empty text and leading spaces all fail. std::isfinite also
  // rejects "inf" and "nan", which from_chars accepts.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Erro("Not a number in column " + std::string(field) + ": '" + text + "'");
  return value;
}

}  // namespace

std::vector<Municipality> ReadMunicipalities(const std::string& csvPath) {
  auto ds = OpenCsv(csvPath);
  std::vector<Municipality> out;
  for (const auto& f : *ds->GetLayer(0)) {
    // The sources store south and west as negatives, and negating turns them into the positive
    // magnitudes used elsewhere: -29.5 becomes 29.5. The IBGE code is kept as text.
    out.push_back({Text(*f, "codigo_ibge"), Utf8ParaCp1252(Text(*f, "nome")), -Number(*f, "latitude"),
                   -Number(*f, "longitude")});
  }
  return out;
}

std::vector<Locality> ReadLocalities(const std::string& csvPath) {
  auto ds = OpenCsv(csvPath);
  std::vector<Locality> out;
  for (const auto& f : *ds->GetLayer(0)) {
    // Locality names stay UTF-8 here; SeatAltitudes converts them when it compares names.
    out.push_back({Text(*f, "CD_GEOCODM"), Text(*f, "NM_CATEGOR"), Text(*f, "NM_LOCALID"), -Number(*f, "LAT"),
                   -Number(*f, "LONG"), Number(*f, "ALT")});
  }
  return out;
}

}  // namespace tormalis::dados
