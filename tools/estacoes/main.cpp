// SPDX-License-Identifier: GPL-3.0-or-later
// estacoes: builds the demonstration station table that the network trainer
// reads: the INMET rainfall normals turned into monthly EI30 by a conversion
// calibrated on the pluviograph studies, and the measured towns themselves.
#include <cstdio>
#include <iostream>
#include <string>

#include "base/GravacaoAtomica.h"
#include "estacoes/StationBuilder.h"

int main(int argc, char** argv) {
  using namespace tormalis;
  if (argc != 4) {
    std::cerr << "usage: estacoes STATION_FOLDER DADOS_FOLDER STATIONS.csv\n"
                 "  STATION_FOLDER: data/estacoes (normals, literature, measured towns, monthly statements)\n"
                 "  DADOS_FOLDER: the data folder (ERRS.bin, rs_alt.txt, rs_lim)\n";
    return 2;
  }
  try {
    const CalibrationInputs inputs = LoadInputs(argv[1], argv[2]);
    const BuiltTable table = BuildStationTable(inputs);
    GravarArquivoAtomico(argv[3], table.csv);
    const Conversion& c = table.conversion;
    char line[256];
    std::snprintf(line, sizeof line,
                  "conversion: season amplitude %.2f, peak %.2f months from 1 January; "
                  "ratio %.4f + %.6f x km from the coast\n",
                  c.season.amplitude, c.season.peak, c.intercept, c.perKm);
    std::cout << line << table.kept.size() << " rows written to " << argv[3] << "\n";
    for (const std::string& reason : table.dropped) std::cout << "  left out " << reason << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "estacoes: " << e.what() << "\n";
    return 1;
  }
}
