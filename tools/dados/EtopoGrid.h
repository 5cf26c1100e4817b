// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ETOPO5 relief resampled onto the altitude grid of the frame.
#include <string>

#include "model/UnMatriz.h"

namespace tormalis::dados {

// The grid: 800 rows by 954 columns of 1/120 degree whose outer edges are the
// frame; row 0 at the north, column 0 at the west.
inline constexpr int kGridRows = 800;
inline constexpr int kGridColumns = 954;

// Cell of the grid that holds a point (positive degrees south and west); the
// point must lie inside the frame.
struct GridCell {
  int row;
  int column;
};
GridCell CellOfPoint(double latitude, double longitude);

// ETOPO5 interpolated bilinearly at every cell centre by GDAL's warper, in
// metres, sea floor negative.
TMatriz ResampleEtopo(const std::string& tifPath);

}  // namespace tormalis::dados
