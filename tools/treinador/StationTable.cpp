// SPDX-License-Identifier: GPL-3.0-or-later
#include "treinador/StationTable.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/Erros.h"
#include "base/Plataforma.h"
#include "base/Texto.h"
#include "leitura/Coordenadas.h"
#include "treinador/Coordinates.h"
#include "treinador/Csv.h"

namespace tormalis {
namespace {

std::string Trim(std::string_view t) { return std::string(Aparar(t)); }

// Accepts a value only when the whole trimmed field parses and is finite. " 12.5 " gives 12.5 and
// "1e3" gives 1000, while "12x" and "" give false. from_chars takes no leading '+', so "+5" is
// rejected.
bool ReadNumber(const std::string& text, double& value) {
  const std::string t = Trim(text);
  if (t.empty()) return false;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  // isfinite turns away "inf" and "nan", which from_chars accepts.
  return error == std::errc() && end == t.data() + t.size() && std::isfinite(value);
}

// Line numbers are the physical ones from SplitLines, which count blank and comment lines too.
[[noreturn]] void Fail(int line, const std::string& what) {
  throw Erro("line " + std::to_string(line) + ": " + what);
}

Station ParseStation(const CsvLine& line, const std::vector<std::string>& fields) {
  Station s;
  s.name = Trim(fields[0]);
  if (s.name.empty()) Fail(line.number, "the station has no name");
  // Coordinate errors are rethrown with the line number in front.
  try {
    s.latitudeDms = LerCoordenada(fields[1], Eixo::Latitude);
    s.longitudeDms = LerCoordenada(fields[2], Eixo::Longitude);
  } catch (const Erro& e) {
    Fail(line.number, Trim(e.what()));
  }
  double altitude = 0;
  // The range check keeps the rounded value within int32_t before the cast.
  if (!ReadNumber(fields[3], altitude) || std::fabs(altitude) > std::numeric_limits<int32_t>::max())
    Fail(line.number, "altitude '" + fields[3] + "' is not a number of metres");
  // The program takes whole metres; a cell of the grid is rounded the same way.
  s.altitude = static_cast<int32_t>(Round(altitude));
  // The inputs use the DMS texts and the rounded altitude, matching how a seat's inputs are built.
  s.inputs = {NetworkInput(s.latitudeDms), NetworkInput(s.longitudeDms), static_cast<double>(s.altitude)};
  for (int j = 0; j < kNumNetworks; ++j) {
    // Column numbers in messages count from 1, so target 0 is column 5.
    if (!ReadNumber(fields[4 + j], s.targets[j]))
      Fail(line.number, "target " + std::to_string(j) + " (column " + std::to_string(5 + j) + ") '" +
                            fields[4 + j] + "' is not a number");
  }
  return s;
}

}  // namespace

std::vector<Station> ParseStationTable(const std::string& text) {
  std::vector<Station> stations;
  bool headerSeen = false;
  for (const CsvLine& line : SplitLines(text)) {
    // '#' counts only as the very first character. A line with blanks before its '#' is parsed as
    // a record.
    if (Trim(line.text).empty() || line.text.front() == '#') continue;
    const std::vector<std::string> fields = SplitFields(line);
    // The column count is checked before the header is skipped, so the header must have 52 fields
    // as well.
    if (static_cast<int>(fields.size()) != kNumColumns)
      Fail(line.number, "expected " + std::to_string(kNumColumns) +
                            " columns (name, latitude, longitude, altitude and 48 targets), found " +
                            std::to_string(fields.size()));
    // The header's contents are never read; only its field count matters.
    if (!headerSeen) {
      headerSeen = true;
      continue;
    }
    stations.push_back(ParseStation(line, fields));
  }
  // A table that has a header but no stations returns an empty vector.
  if (!headerSeen) throw Erro("the station table has no header line");
  return stations;
}

std::vector<Station> ReadStationTable(const std::string& path) {
  const std::string text = ReadWholeFile(path);
  try {
    return ParseStationTable(text);
  } catch (const Erro& e) {
    throw Erro(path + ", " + e.what());
  }
}

}  // namespace tormalis
