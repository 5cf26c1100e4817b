// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cells of the altitude grid at which a state map is computed: each
// cell's centre, the inputs the networks receive there and the cell's own
// altitude, for the cells inside the state and off the lagoon.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli_raster/MascaraEstado.h"
#include "model/UnMatriz.h"

namespace tormalis {

class Mapa;

struct GradeEstado {
  int32_t Linhas = 0;
  int32_t Colunas = 0;
  // Origin at the frame's north-west corner (-LonMax, -LatMin), cells of
  // the frame's size over the grid's rows and columns, north up.
  tormalis::Geotransformacao Transformacao{};
  // The network inputs of each row's and each column's centre: the centre
  // written as DMS text, as a typed coordinate is, and read back as the
  // networks read it (negative degrees).
  std::vector<double> LatitudeRede;
  std::vector<double> LongitudeRede;
  // The cells computed, as row-major indices, and their grid altitudes.
  std::vector<uint32_t> Celulas;
  std::vector<double> Altitude;
  // Row r's cells are Celulas[InicioLinha[r]] .. Celulas[InicioLinha[r + 1] - 1].
  std::vector<std::size_t> InicioLinha;
};

// Degrees south of row r's centre and degrees west of column c's centre.
double LatitudeCentro(int32_t linhas, int32_t r);
double LongitudeCentro(int32_t colunas, int32_t c);

// The grid's geotransform for a grid of that size over the frame.
Geotransformacao GeotransformacaoGrade(int32_t linhas, int32_t colunas);

// A cell is computed when its centre lies inside the state and off the
// lagoon (MascaraEstado) and its grid altitude is not the no-data marker.
// An empty or ragged grid raises Erro.
GradeEstado MontarGradeEstado(const TMatriz& grade, Mapa& mapa);

}  // namespace tormalis
