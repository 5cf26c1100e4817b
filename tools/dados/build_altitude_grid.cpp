// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the altitude grid rs_alt.txt: ETOPO5 resampled to the frame's cells
// of 30 arc-seconds, corrected with the IBGE 2010 surveyed altitudes.
// Usage: build_altitude_grid <source folder> <output file>
#include <cstdio>
#include <exception>
#include <iostream>

#include "base/Cp1252.h"
#include "dados/AltitudeCorrection.h"
#include "dados/EtopoGrid.h"
#include "dados/Seats.h"
#include "dados/Sources.h"
#include "model/ArquivoMatriz.h"

using namespace tormalis;
using namespace tormalis::dados;

namespace {

// `worst` starts as the IBGE code of the worst seat and is replaced by the accented name when that
// code is in the list. It prints one Markdown table row.
void PrintRow(const char* label, const SeatErrors& e, const std::vector<Municipality>& municipalities) {
  std::string worst = e.worst;
  for (const auto& m : municipalities)
    if (m.code == e.worst) worst = Cp1252ParaUtf8(m.name);
  std::printf("| %s | %d of %d | %.1f m | %.1f m (%s) |\n", label, e.within15, e.seats, e.meanAbsolute,
              e.maxAbsolute, worst.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 marks a usage error; 1 marks any failure raised while building.
  if (argc != 3) {
    std::cerr << "usage: build_altitude_grid <source folder> <output file>\n";
    return 2;
  }
  try {
    const std::string sources = std::string(argv[1]) + "/";
    const auto municipalities = ReadMunicipalities(sources + kMunicipalitiesCsv);
    const auto localities = ReadLocalities(sources + kLocalitiesCsv);
    // The seat altitudes are checked before the ETOPO resampling, so a missing or ambiguous seat
    // altitude fails early.
    const auto altitudes = SeatAltitudes(municipalities, localities);

    const TMatriz relief = ResampleEtopo(sources + kEtopoTif);
    const auto seats = SeatCells(municipalities, relief);
    // The corrected grid is a new matrix, so `relief` stays the plain resampled ETOPO5 for the
    // first comparison row.
    const TMatriz grid = CorrectRelief(relief, seats, altitudes, localities);
    EscreverMatrizes(argv[2], {&grid});

    std::printf("Seats' surveyed altitude against the grid (%zu localities):\n", localities.size());
    std::printf("| grid | within ±15 m | mean abs. error | largest error (seat) |\n|---|---|---|---|\n");
    // Both rows use the same seat cells and surveyed altitudes, so the two grids' errors can be
    // compared directly.
    PrintRow("ETOPO5 bilinear", CompareSeats(relief, seats, altitudes), municipalities);
    PrintRow("corrected", CompareSeats(grid, seats, altitudes), municipalities);
  } catch (const std::exception& e) {
    std::cerr << "build_altitude_grid: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
