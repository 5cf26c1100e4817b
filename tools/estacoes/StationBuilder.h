#pragma once
// The demonstration station table: the INMET 1981-2010 normals stations
// inside the program's frame, their altitudes from the program's grid and
// the 48 monthly targets made by the rules of Rules.h.
#include <string>
#include <vector>

#include "model/UnMatriz.h"

namespace tormalis {

struct BuiltTable {
  std::string csv;                   // the station table, ready for the trainer
  std::vector<std::string> kept;     // station names, in table order
  std::vector<std::string> dropped;  // stations left out, each with the reason
};

// normalsCsv: the normals file (header with inmet_code, station, uf, lat, lon,
// p_jan ... p_dec, p_annual). grid: the altitude grid. Raises Erro naming the
// line of a malformed row or of months that do not add up to the annual value.
BuiltTable BuildStationTable(const std::string& normalsCsv, const TMatriz& grid);

}  // namespace tormalis
