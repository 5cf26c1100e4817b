// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding a point's cell in the altitude grid. Row 0 lies at the northern
// edge (LatMin), column 0 at the western edge (LonMax).
#include <cstdint>

#include "base/Erros.h"
#include "model/UnMatriz.h"

namespace tormalis {

// The altitude grid holds no cell (its loading stopped early).
class EGradeVazia : public Erro {
 public:
  EGradeVazia();
};

// Pointer lookup, for points taken from the map: the latitude lowered by
// 0.005 degree and scaled by 800 over the frame's height, so the frame maps
// onto -0.6 .. 799.4 before rounding (halves to even).
int32_t LinhaGrade(double latitude);
// Pointer lookup of the column: the distance from the western edge scaled by
// 953 over the frame's width.
int32_t ColunaGrade(double longitude);

struct Celula {
  int32_t linha;
  int32_t coluna;
};

// Proportional lookup, for municipalities: the frame maps onto the rows and
// columns of the loaded grid. Reads only the grid's size.
Celula CelulaLocalidade(const TMatriz& grade, double latitude, double longitude);

// The cell's altitude in whole metres (halves to even). A row or column
// outside the grid reads the nearest cell, so the pointer lookup's row -1 at
// the northern edge reads row 0. An empty grid raises EGradeVazia.
int32_t AltitudeGrade(const TMatriz& grade, int32_t linha, int32_t coluna);

}  // namespace tormalis
