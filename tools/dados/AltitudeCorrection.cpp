// SPDX-License-Identifier: GPL-3.0-or-later
#include "dados/AltitudeCorrection.h"

#include <cmath>
#include <utility>

#include "base/Erros.h"
#include "dados/EtopoGrid.h"
#include "dados/ResidualGrid.h"
#include "dados/Seats.h"
#include "location/Grade.h"
#include "location/Graus.h"

namespace tormalis::dados {

// One SeatCell per municipality, in input order. Each coordinate is rounded to the nearest DMS
// second and converted back to degrees, so the cell matches the one read from the locality file's
// rounded texts.
std::vector<SeatCell> SeatCells(const std::vector<Municipality>& municipalities, const TMatriz& grid) {
  std::vector<SeatCell> out;
  for (const auto& m : municipalities) {
    const Celula cell = CelulaLocalidade(grid, DMSParaGraus(DmsNearestSecond(m.latitude)),
                                         DMSParaGraus(DmsNearestSecond(m.longitude)));
    out.push_back({m.code, cell.linha, cell.coluna});
  }
  return out;
}

TMatriz CorrectRelief(const TMatriz& relief, const std::vector<SeatCell>& seats,
                      const std::map<std::string, double>& seatAltitudes,
                      const std::vector<Locality>& localities) {
  const int rows = relief.NumLinhas();
  const int columns = relief.NumColunas();
  std::map<std::pair<int, int>, double> seatResidual;
  for (const auto& s : seats) {
    // The residual is the surveyed altitude minus the relief: a seat surveyed at 120 m in a cell
    // reading 95 m gives +25. `at` throws std::out_of_range for a seat code that has no surveyed
    // altitude.
    const double residual = seatAltitudes.at(s.code) - relief.Elementos[s.row][s.column];
    // emplace fails when the cell already holds a seat, so each cell keeps at most one seat
    // residual.
    if (!seatResidual.emplace(std::pair{s.row, s.column}, residual).second)
      throw Erro("Two seats in one cell of the grid");
  }
  std::map<std::pair<int, int>, std::pair<double, int>> localitySum;  // sum of residuals, count
  for (const auto& l : localities) {
    const GridCell cell = CellOfPoint(l.latitude, l.longitude);
    const std::pair key{cell.row, cell.column};
    // Localities in a seat's cell are skipped, so the seat's residual alone decides that cell.
    if (seatResidual.count(key)) continue;
    // operator[] creates the entry as {0, 0} the first time a cell is seen.
    auto& [sum, count] = localitySum[key];
    sum += l.altitude - relief.Elementos[cell.row][cell.column];
    ++count;
  }
  std::vector<Residual> residuals;
  for (const auto& [cell, value] : seatResidual) residuals.push_back({cell.first, cell.second, value});
  for (const auto& [cell, sum] : localitySum)
    residuals.push_back({cell.first, cell.second, sum.first / sum.second});

  // Both maps have unique keys, and the locality keys exclude the seat cells, so no cell receives
  // two residuals, which InterpolateResiduals would refuse.
  const TMatriz correction = InterpolateResiduals(residuals, rows, columns);
  TMatriz out;
  out.DefinirTamanho(rows, columns);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // Negative sums, such as the sea floor, become 0. Rounding then keeps one decimal: 12.34
      // becomes 12.3.
      const double value = std::max(0.0, relief.Elementos[r][c] + correction.Elementos[r][c]);
      out.Elementos[r][c] = std::round(value * 10) / 10;
    }
  return out;
}

SeatErrors CompareSeats(const TMatriz& grid, const std::vector<SeatCell>& seats,
                        const std::map<std::string, double>& seatAltitudes) {
  SeatErrors e;
  double sum = 0;
  for (const auto& s : seats) {
    // The error is signed as the grid minus the survey, and is read through AltitudeGrade at the
    // seat's own cell.
    const double error = AltitudeGrade(grid, s.row, s.column) - seatAltitudes.at(s.code);
    ++e.seats;
    if (std::fabs(error) <= 15) ++e.within15;
    sum += std::fabs(error);
    // A strict comparison keeps the first seat among equal maxima. With no seats, the worst code
    // stays empty and the mean stays 0.
    if (std::fabs(error) > e.maxAbsolute) {
      e.maxAbsolute = std::fabs(error);
      e.worst = s.code;
    }
  }
  if (e.seats) e.meanAbsolute = sum / e.seats;
  return e;
}

}  // namespace tormalis::dados
