// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which cells of a raster over the frame lie inside the state and off the
// lagoon, from the map's own layers.
#include <array>
#include <cstdint>
#include <vector>

namespace tormalis {

class Mapa;

// GDAL's six geotransform coefficients.
using Geotransformacao = std::array<double, 6>;

// One byte per cell, row-major: 1 where the cell's centre lies inside the
// state's outline (rs_lim) and not on the lagoon (rs_lagoaDosPatos), 0
// elsewhere. The shapes are filled row by row, as GDAL burns polygons
// (cell centres, even-odd rule over all rings), visiting only the edges each
// row crosses. A missing state layer raises Erro; a missing lagoon layer
// leaves the lagoon in.
std::vector<uint8_t> MascaraEstado(Mapa& mapa, int32_t linhas, int32_t colunas,
                                   const Geotransformacao& geotransformacao);

}  // namespace tormalis
