// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spreading the differences between surveyed and gridded altitudes over the
// grid.
#include <vector>

#include "model/UnMatriz.h"

namespace tormalis::dados {

// A difference known at the centre of one cell.
struct Residual {
  int row;
  int column;
  double value;
};

// The residuals interpolated linearly over their Delaunay triangulation
// (GDAL's grid interpolation "linear") at every cell centre of a grid of
// rows × columns cells. Residual points are exact: the cell of a residual gets
// its value. The grid's outer edge is held at 0, so the correction fades out
// towards the frame beyond the last surveyed point and is continuous
// everywhere. At most one residual per cell.
TMatriz InterpolateResiduals(const std::vector<Residual>& residuals, int rows, int columns);

}  // namespace tormalis::dados
