// SPDX-License-Identifier: GPL-3.0-or-later
#include "dados/ResidualGrid.h"

#include <set>
#include <utility>

#include <cpl_conv.h>
#include <gdal_alg.h>

#include "base/Erros.h"

namespace tormalis::dados {
namespace {

// Zero points along the grid's outer edge, about every 0.4 degree.
constexpr int kEdgeSpacing = 48;

void AddEdge(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z, int rows, int columns) {
  auto add = [&](double px, double py) {
    x.push_back(px);
    y.push_back(py);
    z.push_back(0);
  };
  for (int c = 0; c < columns; c += kEdgeSpacing) {
    add(c, 0);
    add(columns - c, rows);
  }
  for (int r = 0; r < rows; r += kEdgeSpacing) {
    add(columns, r);
    add(0, rows - r);
  }
}

}  // namespace

TMatriz InterpolateResiduals(const std::vector<Residual>& residuals, int rows, int columns) {
  // Positions in cell units: cell (r, c) has its centre at x = c + 0.5, y = r + 0.5,
  // which is where GDAL puts the nodes of a grid spanning 0..columns, 0..rows.
  std::vector<double> x, y, z;
  std::set<std::pair<int, int>> taken;
  for (const auto& r : residuals) {
    if (r.row < 0 || r.row >= rows || r.column < 0 || r.column >= columns)
      throw Erro("Residual outside the grid");
    if (!taken.insert({r.row, r.column}).second) throw Erro("Two residuals in one cell");
    x.push_back(r.column + 0.5);
    y.push_back(r.row + 0.5);
    z.push_back(r.value);
  }
  AddEdge(x, y, z, rows, columns);

  GDALGridLinearOptions options{};
  options.nSizeOfStructure = sizeof options;
  options.dfRadius = 0;  // the edge points put every cell inside the triangulation
  options.dfNoDataValue = 0;
  // One thread: the interpolation then runs the same way on every machine.
  CPLSetConfigOption("GDAL_NUM_THREADS", "1");
  std::vector<double> values(static_cast<size_t>(rows) * columns);
  if (GDALGridCreate(GGA_Linear, &options, static_cast<GUInt32>(x.size()), x.data(), y.data(), z.data(), 0,
                     columns, 0, rows, static_cast<GUInt32>(columns), static_cast<GUInt32>(rows), GDT_Float64,
                     values.data(), nullptr, nullptr) != CE_None)
    throw Erro("The grid interpolation failed");

  TMatriz grid;
  grid.DefinirTamanho(rows, columns);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) grid.Elementos[r][c] = values[static_cast<size_t>(r) * columns + c];
  return grid;
}

}  // namespace tormalis::dados
