#include "estacoes/StationBuilder.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

#include "treinador/Csv.h"
#include "model/Erros.h"
#include "location/Grade.h"
#include "location/Graus.h"
#include "location/Quadro.h"
#include "estacoes/Rules.h"

namespace tormalis {
namespace {

constexpr const char* kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                   "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr const char* kQuantities[] = {"ke25_foster", "ke25_wm", "ei30_foster", "ei30_wm"};

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Header() {
  const std::string rule = Fixed(Ke25PerEi30(), 6);
  const std::string ke25Ratio = Fixed(EnergyWagnerMassambani(kErosiveIntensity) / EnergyFoster(kErosiveIntensity), 5);
  const std::string ei30Ratio = Fixed(EnergyWagnerMassambani(kStormIntensity) / EnergyFoster(kStormIntensity), 5);
  std::string h =
      "# Demonstration station table for the network trainer (tools/treinador).\n"
      "# NOT measured erosivity: every target is computed from rainfall normals by the rules below.\n"
      "# Built by tools/estacoes (make dados) from rainfall_normals_inmet_1981_2010_rs_sc.csv\n"
      "# (INMET, Normais Climatologicas do Brasil 1981-2010; see PROVENANCE.md) and Dados/rs_alt.txt.\n"
      "# Stations: those of the normals file inside the program's frame (27.0833-33.75 S, 49.6917-57.6417 W).\n"
      "# latitude, longitude: decimal degrees south and west as in the normals file, sign dropped.\n"
      "# altitude_m: the program's altitude grid (Dados/rs_alt.txt, ETOPO5) at the station's cell,\n"
      "#   found as the program finds a municipality's cell; not the station's surveyed altitude.\n"
      "# Units: KE>25 in MJ ha-1 per month; EI30 in MJ mm ha-1 h-1 per month.\n"
      "# Rules per month, r = the month's normal rainfall, P = the annual normal (mm):\n"
      "#   ei30_foster = 67.355 (r^2/P)^0.85: Lombardi Neto & Moldenhauer (1992), fitted at Campinas (SP),\n"
      "#     here applied outside its area. SOURCE: published equation (read in three secondary sources).\n"
      "#   ke25_foster = " + rule + " x ei30_foster: the mean annual KE>25/EI30 of three published pairs\n"
      "#     of Seropedica and Nova Friburgo (RJ), Carvalho et al. (2005, 2010), applied to every month.\n"
      "#     ILLUSTRATIVE: out-of-state ratio, annual ratio used monthly.\n"
      "#   ke25_wm = " + ke25Ratio + " x ke25_foster: the ratio of the unit energies of Wagner & Massambani (1988)\n"
      "#     and Foster et al. (1981) at 50 mm/h, an intensity chosen by us for rain above 25 mm/h.\n"
      "#     ILLUSTRATIVE; the Wagner & Massambani equation is from one secondary source, unverified.\n"
      "#   ei30_wm = " + ei30Ratio + " x ei30_foster: the same energy ratio at 25 mm/h, an intensity chosen by us\n"
      "#     for a whole erosive storm. ILLUSTRATIVE, as ke25_wm.\n"
      "name,latitude,longitude,altitude_m";
  for (const char* month : kMonths)
    for (const char* quantity : kQuantities) h += std::string(",") + month + "_" + quantity;
  return h + "\n";
}

double Number(const CsvLine& line, const std::string& text, const std::string& column) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Erro("line " + std::to_string(line.number) + ": " + column + " '" + text + "' is not a number");
  return value;
}

// The source's text without its sign: the trainer takes positive degrees.
std::string Magnitude(const std::string& text) {
  return !text.empty() && (text[0] == '-' || text[0] == '+') ? text.substr(1) : text;
}

}  // namespace

BuiltTable BuildStationTable(const std::string& normalsCsv, const TMatriz& grid) {
  const std::vector<CsvLine> lines = SplitLines(normalsCsv);
  if (lines.empty()) throw Erro("the normals file is empty");
  std::map<std::string, size_t> column;
  const std::vector<std::string> names = SplitFields(lines[0]);
  for (size_t c = 0; c < names.size(); ++c) column[names[c]] = c;
  std::vector<std::string> wanted = {"inmet_code", "station", "uf", "lat", "lon", "p_annual"};
  for (const char* month : kMonths) wanted.push_back(std::string("p_") + month);
  for (const std::string& name : wanted)
    if (!column.count(name)) throw Erro("line 1: the normals file has no column " + name);

  BuiltTable table;
  table.csv = Header();
  for (size_t l = 1; l < lines.size(); ++l) {
    const CsvLine& line = lines[l];
    if (line.text.empty()) continue;
    const std::vector<std::string> fields = SplitFields(line);
    if (fields.size() != names.size())
      throw Erro("line " + std::to_string(line.number) + ": expected " + std::to_string(names.size()) +
                 " columns, found " + std::to_string(fields.size()));
    const std::string name =
        fields[column["station"]] + " (" + fields[column["uf"]] + ") INMET " + fields[column["inmet_code"]];
    const double lat = std::fabs(Number(line, fields[column["lat"]], "lat"));
    const double lon = std::fabs(Number(line, fields[column["lon"]], "lon"));
    if (lat < LatMin || lat > LatMax || lon < LonMin || lon > LonMax) {
      table.dropped.push_back(name + ": outside the frame");
      continue;
    }
    const double annual = Number(line, fields[column["p_annual"]], "p_annual");
    double rain[12];
    double sum = 0;
    for (int m = 0; m < 12; ++m) {
      const std::string key = std::string("p_") + kMonths[m];
      rain[m] = Number(line, fields[column[key]], key);
      sum += rain[m];
    }
    if (std::fabs(sum - annual) > 0.5)
      throw Erro("line " + std::to_string(line.number) + ": the months add up to " + Fixed(sum, 1) +
                 ", not to the annual " + Fixed(annual, 1));
    // The cell the program would read for these coordinates given as DMS text.
    const Celula cell = CelulaLocalidade(grid, DMSParaGraus(GrausParaDMS(lat)), DMSParaGraus(GrausParaDMS(lon)));
    const int32_t altitude = AltitudeGrade(grid, cell.linha, cell.coluna);
    if (altitude == -9999) {
      table.dropped.push_back(name + ": no altitude in the grid");
      continue;
    }
    std::string row = "\"" + name + "\"," + Magnitude(fields[column["lat"]]) + "," +
                      Magnitude(fields[column["lon"]]) + "," + std::to_string(altitude);
    for (int m = 0; m < 12; ++m)
      for (const double value : MonthlyQuantities(rain[m], annual)) row += "," + Fixed(value, 4);
    table.csv += row + "\n";
    table.kept.push_back(name);
  }
  return table;
}

}  // namespace tormalis
