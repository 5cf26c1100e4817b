// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The altitude grid: ETOPO5 corrected with the IBGE 2010 surveyed altitudes.
#include <map>
#include <string>
#include <vector>

#include "dados/Sources.h"
#include "model/UnMatriz.h"

namespace tormalis::dados {

// Where the program reads a municipality's altitude: the cell that
// CelulaLocalidade finds for the seat's coordinates as the locality file
// stores them (DMS texts rounded to the second).
struct SeatCell {
  std::string code;
  int row;
  int column;
};
std::vector<SeatCell> SeatCells(const std::vector<Municipality>& municipalities, const TMatriz& grid);

// The relief corrected so that every surveyed point reads its altitude: each
// seat at its SeatCell, every other locality at the cell holding it (several
// in one cell share their mean; a seat's cell keeps the seat's). The
// differences are interpolated linearly in between (InterpolateResiduals).
// The result is clamped at 0 (the sea and the lagoons read sea level) and
// rounded to 0.1 m.
TMatriz CorrectRelief(const TMatriz& relief, const std::vector<SeatCell>& seats,
                      const std::map<std::string, double>& seatAltitudes,
                      const std::vector<Locality>& localities);

// How well a grid reads the seats' surveyed altitudes, in whole metres as
// AltitudeGrade reads them.
struct SeatErrors {
  int seats = 0;
  int within15 = 0;  // |error| <= 15 m
  double meanAbsolute = 0;
  double maxAbsolute = 0;
  std::string worst;  // code of the seat with the largest error
};
SeatErrors CompareSeats(const TMatriz& grid, const std::vector<SeatCell>& seats,
                        const std::map<std::string, double>& seatAltitudes);

}  // namespace tormalis::dados
