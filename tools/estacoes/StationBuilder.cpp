// SPDX-License-Identifier: GPL-3.0-or-later
#include "estacoes/StationBuilder.h"

#include <algorithm>

#include "base/Cp1252.h"
#include "base/TextoNumero.h"
#include "estacoes/Rules.h"

namespace tormalis {
namespace {

// Month keys in calendar order, January first; they prefix the column names in the header.
constexpr const char* kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                   "jul", "aug", "sep", "oct", "nov", "dec"};
// Must follow the order of the array that QuantitiesFromEi30 returns, since each row writes those
// four values in this column order.
constexpr const char* kQuantities[] = {"ke25_foster", "ke25_wm", "ei30_foster", "ei30_wm"};

double Sum(const Months& values) {
  double sum = 0;
  for (const double v : values) sum += v;
  return sum;
}

// A CSV field in double quotes, inner quotes doubled.
std::string Quoted(const std::string& text) {
  // Each quote inside is doubled, so a"b becomes "a""b", and the whole field is wrapped in quotes
  // so commas in names stay in one field.
  std::string q = "\"";
  for (const char c : text) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

// Writes the fitted season amplitude, season peak, ratio intercept and per-km slope into the
// comment lines, so the table carries the numbers it was made with. The per-km slope is printed as
// the change over 100 km.
std::string Header(const CalibrationInputs& in, const Conversion& c, const std::string& leaveOut) {
  const std::string ke25 = TextoFixo(Ke25PerEi30(), 6);
  const std::string ke25Ratio =
      TextoFixo(EnergyWagnerMassambani(kErosiveIntensity) / EnergyFoster(kErosiveIntensity), 5);
  const std::string ei30Ratio =
      TextoFixo(EnergyWagnerMassambani(kStormIntensity) / EnergyFoster(kStormIntensity), 5);
  std::string towns;
  // Lists the same towns that CalibrationTowns keeps: training towns other than the left-out
  // study, separated by commas.
  for (const MeasuredTown& t : in.towns)
    if (t.train && t.study != leaveOut) towns += (towns.empty() ? "" : ", ") + t.name;
  std::string h =
      "# Demonstration station table for the network trainer (tools/treinador).\n"
      "# Built by tools/estacoes (make dados) from data/estacoes (see PROVENANCE.md) and Dados\n"
      "# (ERRS.bin, rs_alt.txt, rs_lim). Rows: the INMET 1981-2010 normals stations inside the frame\n"
      "# (targets computed from rainfall), then the measured towns of the pluviograph studies at their\n"
      "# municipal seats (published annual EI30). A station in the same town as a measured town is left "
      "out.\n"
      "# latitude, longitude: degrees south and west (decimal as in the normals file, or the seat's DMS).\n"
      "# altitude_m: the program's altitude grid at the place's cell, found as the program finds it.\n"
      "# Units: KE>25 in MJ ha-1 per month; EI30 in MJ mm ha-1 h-1 per month.\n"
      "# EI30 (Foster), month m, r = its normal rainfall, P = the annual normal (mm), d = km from the "
      "coast:\n"
      "#   stations: ratio(d) x season(m) x 67.355 (r^2/P)^0.85, the Campinas equation of Lombardi Neto\n"
      "#     & Moldenhauer (1992) weighted by season(m) = exp(" +
      TextoFixo(c.season.amplitude, 2) + " cos(2 pi (m + 0.5 - " + TextoFixo(c.season.peak, 2) +
      ")/12)), mean 1,\n"
      "#     and ratio(d) = " +
      TextoFixo(c.intercept, 4) + " + " + TextoFixo(c.perKm * 100, 5) +
      " x d/100 km (published / seasonal Campinas, least squares).\n"
      "#   measured towns: the published annual EI30 spread over the months as season(m) x (r^2/P)^0.85\n"
      "#     spreads the town's rainfall.\n"
      "#   Calibrated (season on the studies' monthly statements, ratio on their annual values) on:\n"
      "#     " +
      towns +
      ".\n"
      "# The other three quantities from EI30 (Foster), by ratio rules:\n"
      "#   ke25_foster = " +
      ke25 +
      " x ei30_foster: the mean annual KE>25/EI30 of three published pairs\n"
      "#     of Seropedica and Nova Friburgo (RJ), Carvalho et al. (2005, 2010), applied to every month.\n"
      "#     ILLUSTRATIVE: out-of-state ratio, annual ratio used monthly.\n"
      "#   ke25_wm = " +
      ke25Ratio +
      " x ke25_foster: the ratio of the unit energies of Wagner & Massambani (1988)\n"
      "#     and Foster et al. (1981) at 50 mm/h, an intensity chosen by us for rain above 25 mm/h.\n"
      "#     ILLUSTRATIVE; the Wagner & Massambani equation is from one secondary source, unverified.\n"
      "#   ei30_wm = " +
      ei30Ratio +
      " x ei30_foster: the same energy ratio at 25 mm/h, an intensity chosen by us\n"
      "#     for a whole erosive storm. ILLUSTRATIVE, as ke25_wm.\n"
      "name,latitude,longitude,altitude_m";
  // Month is the outer loop, so the columns run jan_ke25_foster, jan_ke25_wm, jan_ei30_foster,
  // jan_ei30_wm, feb_ke25_foster and so on, 48 columns after altitude_m.
  for (const char* month : kMonths)
    for (const char* quantity : kQuantities) h += std::string(",") + month + "_" + quantity;
  return h + "\n";
}

}  // namespace

// Skips towns that only serve for comparison and the left-out study. Each kept town carries its
// rainfall, its coast distance, its published annual value and the bare shares of its statements,
// without the texts.
std::vector<CalibrationTown> CalibrationTowns(const CalibrationInputs& in, const std::string& leaveOut) {
  std::vector<CalibrationTown> towns;
  for (const MeasuredTown& t : in.towns) {
    if (!t.train || t.study == leaveOut) continue;
    CalibrationTown c{t.rain, t.coastKm, t.annual, {}};
    for (const StatedShare& s : t.shares) c.shares.push_back(s.share);
    towns.push_back(std::move(c));
  }
  return towns;
}

std::vector<TrainingRow> TrainingRows(const CalibrationInputs& in, const Conversion& conversion,
                                      const std::string& leaveOut, std::vector<std::string>* dropped) {
  std::vector<TrainingRow> rows;
  for (size_t i = 0; i < in.stations.size(); ++i) {
    const NormalsStation& s = in.stations[i];
    const MeasuredTown* same = nullptr;
    // The loop does not stop at the first match, so if two training towns point at one station,
    // the last one is named in the reason.
    for (const MeasuredTown& t : in.towns)
      if (t.train && t.study != leaveOut && t.sameTownStation == static_cast<int>(i)) same = &t;
    if (same) {
      if (dropped)
        dropped->push_back(s.name + ": same town as the measured " + same->name + " (" + same->study + ")");
      continue;
    }
    // Station rows get their monthly EI30 from the calibrated conversion and have no town, which
    // BuildStationTable uses to pick the coordinate texts.
    rows.push_back({s.name, s.place, conversion.Ei30(s.rain, s.coastKm), nullptr});
  }
  for (const MeasuredTown& t : in.towns) {
    if (!t.train || t.study == leaveOut) continue;
    // Only the seasonal shape of the town's rainfall is used. Scaling by annual / total makes the
    // twelve months add up to the published value. For example, a shape summing to 2 with an
    // annual 6000 multiplies each month by 3000.
    Months shape = SeasonalCampinas(t.rain, conversion.season);
    const double total = Sum(shape);
    for (double& v : shape) v *= t.annual / total;
    rows.push_back({t.name + " (RS) seat, " + t.study, t.place, shape, &t});
  }
  return rows;
}

BuiltTable BuildStationTable(const CalibrationInputs& in, const std::string& leaveOut) {
  BuiltTable table;
  // Calibration comes first because both the rows and the header need the fitted conversion.
  table.conversion = Calibrate(CalibrationTowns(in, leaveOut));
  // Stations dropped while reading come first, and the same-town drops of TrainingRows are
  // appended after them.
  table.dropped = in.droppedStations;
  const std::vector<TrainingRow> rows = TrainingRows(in, table.conversion, leaveOut, &table.dropped);
  table.csv = Header(in, table.conversion, leaveOut);
  for (const TrainingRow& r : rows) {
    std::string row = Quoted(r.name) + ",";
    // Town rows write their seat's DMS texts converted from Windows-1252 to UTF-8. Station rows
    // write the latitude and longitude texts as they stood in the normals file, found through the
    // first station with the row's name.
    if (r.town) {
      row += Quoted(Cp1252ParaUtf8(r.place.latitudeDms)) + "," + Quoted(Cp1252ParaUtf8(r.place.longitudeDms));
    } else {
      const NormalsStation& s = *std::find_if(in.stations.begin(), in.stations.end(),
                                              [&](const NormalsStation& n) { return n.name == r.name; });
      row += s.latitudeText + "," + s.longitudeText;
    }
    row += "," + std::to_string(r.place.altitude);
    // Twelve months times four quantities, each printed with four decimals, matching the header's
    // 48 columns.
    for (int m = 0; m < 12; ++m)
      for (const double value : QuantitiesFromEi30(r.ei30[m])) row += "," + TextoFixo(value, 4);
    table.csv += row + "\n";
    // kept is filled in the same order as the CSV rows, stations before towns.
    table.kept.push_back(r.name);
  }
  return table;
}

}  // namespace tormalis
