// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the locality file ERRS.bin from the IBGE municipality list.
// Usage: build_localities <source folder> <output file>
#include <exception>
#include <iostream>

#include "base/Cp1252.h"
#include "dados/Seats.h"
#include "location/Graus.h"
#include "location/Quadro.h"

using namespace tormalis;
using namespace tormalis::dados;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: build_localities <source folder> <output file>\n";
    return 2;
  }
  try {
    const std::string sources = std::string(argv[1]) + "/";
    const auto records = LocalityRecords(ReadMunicipalities(sources + kMunicipalitiesCsv));
    // Every seat must pass the query window's frame test.
    for (const auto& r : records) {
      const double lat = DMSParaGraus(r.Latitude);
      const double lon = DMSParaGraus(r.Longitude);
      if (lat < LatMin || lat > LatMax || lon < LonMin || lon > LonMax)
        throw Erro("Seat outside the frame: " + Cp1252ParaUtf8(r.Nome));
    }
    EscreverArquivoLocalidades(argv[2], records);
    std::cout << argv[2] << ": " << records.size() << " municipalities\n";
  } catch (const std::exception& e) {
    std::cerr << "build_localities: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
