// SPDX-License-Identifier: GPL-3.0-or-later
#include "dados/EtopoGrid.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <gdal_priv.h>
#include <gdal_utils.h>

#include "base/Erros.h"
#include "location/Quadro.h"

namespace tormalis::dados {

// With positive degrees south and west, LatMin is the north edge and LonMax the west edge, which
// is why row 0 is north and column 0 is west. A point exactly at LatMin falls in row 0.
GridCell CellOfPoint(double latitude, double longitude) {
  const int row = static_cast<int>(std::floor((latitude - LatMin) / (LatMax - LatMin) * kGridRows));
  const int column = static_cast<int>(std::floor((LonMax - longitude) / (LonMax - LonMin) * kGridColumns));
  // A point exactly on the south edge (LatMax) or the east edge (LonMin) gives an index equal to
  // the size, so it is refused like any outside point.
  if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns)
    throw Erro("Point outside the frame: " + std::to_string(latitude) + " S " + std::to_string(longitude) +
               " W");
  return {row, column};
}

TMatriz ResampleEtopo(const std::string& tifPath) {
  // The drivers must be registered before Open can recognise the GeoTIFF.
  GDALAllRegister();
  GDALDatasetUniquePtr source(GDALDataset::Open(tifPath.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  if (!source) throw Erro("Cannot read " + tifPath);

  // The frame's edges in signed degrees, west, south, east, north, written
  // so that they read back as the same doubles.
  char buffer[4][32];
  // The edges are negated into the signed degrees that GDAL expects: -LonMax is the west edge and
  // -LatMax the south edge.
  std::snprintf(buffer[0], 32, "%.17g", -LonMax);
  std::snprintf(buffer[1], 32, "%.17g", -LatMax);
  std::snprintf(buffer[2], 32, "%.17g", -LonMin);
  std::snprintf(buffer[3], 32, "%.17g", -LatMin);
  const std::string columns = std::to_string(kGridColumns), rows = std::to_string(kGridRows);
  // These are gdalwarp's options: an in-memory output, the frame as the target extent, a size of
  // kGridColumns by kGridRows so that each output pixel is one grid cell, bilinear resampling,
  // Float64 values, and an error threshold of 0 so that every pixel is transformed exactly.
  const char* args[] = {"-of",     "MEM",     "-te",           buffer[0],    buffer[1], buffer[2],
                        buffer[3], "-ts",     columns.c_str(), rows.c_str(), "-r",      "bilinear",
                        "-ot",     "Float64", "-et",           "0",          nullptr};
  std::unique_ptr<GDALWarpAppOptions, void (*)(GDALWarpAppOptions*)> options(
      GDALWarpAppOptionsNew(const_cast<char**>(args), nullptr), GDALWarpAppOptionsFree);
  if (!options) throw Erro("Bad options for the warper");
  GDALDatasetH sources[] = {GDALDataset::ToHandle(source.get())};
  int failed = 0;
  GDALDatasetUniquePtr warped(
      GDALDataset::FromHandle(GDALWarp("", nullptr, 1, sources, options.get(), &failed)));
  if (!warped || failed) throw Erro("The resampling of " + tifPath + " failed");

  std::vector<double> values(static_cast<size_t>(kGridRows) * kGridColumns);
  // The whole first band is read into a row-major buffer whose line stride is kGridColumns.
  if (warped->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, kGridColumns, kGridRows, values.data(), kGridColumns,
                                         kGridRows, GDT_Float64, 0, 0) != CE_None)
    throw Erro("Cannot read the resampled relief");
  TMatriz grid;
  grid.DefinirTamanho(kGridRows, kGridColumns);
  // Value (r, c) sits at r * kGridColumns + c in the buffer.
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c)
      grid.Elementos[r][c] = values[static_cast<size_t>(r) * kGridColumns + c];
  return grid;
}

}  // namespace tormalis::dados
