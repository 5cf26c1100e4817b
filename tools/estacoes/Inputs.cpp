// SPDX-License-Identifier: GPL-3.0-or-later
#include "estacoes/Inputs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "base/ImagemArquivo.h"
#include "base/TextoNumero.h"
#include "location/Grade.h"
#include "location/Graus.h"
#include "location/Quadro.h"
#include "model/ArquivoMatriz.h"
#include "model/TabelaErosividade.h"
#include "treinador/Coordinates.h"
#include "treinador/Csv.h"
#include "treinador/Seats.h"

namespace tormalis {
namespace {

// These are the column suffixes and the month names ParseMonths accepts, with index 0 for January.
constexpr const char* kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                   "jul", "aug", "sep", "oct", "nov", "dec"};

// One CSV file read through the trainer's CSV reader: '#' lines skipped, the
// first other line the header, fields looked up by column name.
class Table {
 public:
  // Empty lines and '#' lines are skipped anywhere in the text. The first other line is the
  // header; a name repeated in it maps to its last column.
  Table(const std::string& file, const std::string& text) : file_(file) {
    for (const CsvLine& line : SplitLines(text)) {
      if (line.text.empty() || line.text.front() == '#') continue;
      if (header_.empty()) {
        header_ = Fields(line);
        for (size_t c = 0; c < header_.size(); ++c) column_[header_[c]] = c;
        continue;
      }
      rows_.push_back({line.number, Fields(line)});
      // The column count is checked on every row, so Field can index any row without a bounds
      // check.
      if (rows_.back().fields.size() != header_.size())
        Fail(line.number, "expected " + std::to_string(header_.size()) + " columns, found " +
                              std::to_string(rows_.back().fields.size()));
    }
    // A text that is empty or holds only comments has no header and is refused.
    if (header_.empty()) throw Erro(file_ + ": no header line");
  }

  struct Row {
    int line;
    // The source line number is kept so that later errors can point at the row.
    std::vector<std::string> fields;
  };
  const std::vector<Row>& Rows() const { return rows_; }

  const std::string& Field(const Row& row, const std::string& name) const {
    const auto c = column_.find(name);
    if (c == column_.end()) throw Erro(file_ + ": no column " + name);
    return row.fields[c->second];
  }
  // Has lets optional columns such as ei30_jan be skipped when absent, while Field raises an error
  // for them.
  bool Has(const std::string& name) const { return column_.count(name) != 0; }

  double Number(const Row& row, const std::string& name) const {
    const std::string& text = Field(row, name);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, trailing characters, a leading '+' or space, and inf or nan are all refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
      Fail(row.line, name + " '" + text + "' is not a number");
    return value;
  }

  // Fail never returns, so callers may go on as if the checked value were valid.
  [[noreturn]] void Fail(int line, const std::string& why) const {
    throw Erro(file_ + ", line " + std::to_string(line) + ": " + why);
  }

 private:
  std::vector<std::string> Fields(const CsvLine& line) const {
    try {
      return SplitFields(line);
    } catch (const Erro& e) {
      // SplitFields' message is prefixed with the file name, so the error names its source.
      throw Erro(file_ + ", " + e.what());
    }
  }

  std::string file_;
  std::vector<std::string> header_;
  std::map<std::string, size_t> column_;
  std::vector<Row> rows_;
};

std::string Magnitude(const std::string& text) {
  // One leading sign is dropped: "-29.5" becomes "29.5".
  return !text.empty() && (text[0] == '-' || text[0] == '+') ? text.substr(1) : text;
}

int MonthIndex(const std::string& name) {
  for (int m = 0; m < 12; ++m)
    if (name == kMonths[m]) return m;
  return -1;
}

// "feb" or "oct-apr" (a range may wrap round the year).
bool ParseMonths(const std::string& text, std::array<bool, 12>& months) {
  // "oct-apr" sets months 9, 10, 11, 0, 1, 2 and 3. Text with no dash uses the whole text for both
  // ends, and "feb-feb" gives only February. "jan-feb-mar" fails, because "feb-mar" is not a month
  // name.
  months.fill(false);
  const size_t dash = text.find('-');
  const int first = MonthIndex(text.substr(0, dash));
  const int last = dash == std::string::npos ? first : MonthIndex(text.substr(dash + 1));
  if (first < 0 || last < 0) return false;
  for (int m = first;; m = (m + 1) % 12) {
    months[m] = true;
    if (m == last) break;
  }
  return true;
}

std::vector<NormalsStation> ReadStations(const Table& normals, const TMatriz& grid, const Coastline& coast,
                                         std::vector<std::string>& dropped) {
  std::vector<NormalsStation> stations;
  for (const Table::Row& row : normals.Rows()) {
    NormalsStation s;
    s.code = normals.Field(row, "inmet_code");
    s.name = normals.Field(row, "station") + " (" + normals.Field(row, "uf") + ") INMET " + s.code;
    // Signs are ignored because the frame limits are positive magnitudes.
    const double lat = std::fabs(normals.Number(row, "lat")), lon = std::fabs(normals.Number(row, "lon"));
    // A station outside the frame, or with no grid altitude, is dropped with a reason. Rows with
    // inconsistent monthly totals raise an error instead.
    if (lat < LatMin || lat > LatMax || lon < LonMin || lon > LonMax) {
      dropped.push_back(s.name + ": outside the frame");
      continue;
    }
    double sum = 0;
    for (int m = 0; m < 12; ++m) sum += s.rain[m] = normals.Number(row, std::string("p_") + kMonths[m]);
    const double annual = normals.Number(row, "p_annual");
    // The twelve months may differ from p_annual by at most 0.5 mm, which allows for rounding in
    // the published table.
    if (std::fabs(sum - annual) > 0.5)
      normals.Fail(row.line, "the months add up to " + TextoFixo(sum, 1) + ", not to the annual " +
                                 TextoFixo(annual, 1));
    s.place = PlaceOfDegrees(lat, lon, grid);
    if (s.place.altitude == kAltitudeSemDados) {
      dropped.push_back(s.name + ": no altitude in the grid");
      continue;
    }
    // The source digits are kept without their sign, as the station's position text.
    s.latitudeText = Magnitude(normals.Field(row, "lat"));
    s.longitudeText = Magnitude(normals.Field(row, "lon"));
    s.coastKm = coast.DistanceKm(s.place.point);
    stations.push_back(std::move(s));
  }
  return stations;
}

// The town's rainfall: its own station when one lies within kSameTownKm,
// otherwise the inverse-distance mean of the nearest stations.
void TownRainfall(MeasuredTown& town, const std::vector<NormalsStation>& stations) {
  // Pairs sort by distance, then by station index, so equal distances give a fixed order.
  std::vector<std::pair<double, int>> byDistance;
  for (size_t i = 0; i < stations.size(); ++i)
    byDistance.push_back({DistanceKm(town.place.point, stations[i].place.point), static_cast<int>(i)});
  std::sort(byDistance.begin(), byDistance.end());
  if (byDistance.empty()) throw Erro("no normals station for the rainfall of " + town.name);
  if (byDistance[0].first <= kSameTownKm) {
    town.sameTownStation = byDistance[0].second;
    town.rain = stations[byDistance[0].second].rain;
    town.rainNote = stations[byDistance[0].second].name + ", " + TextoFixo(byDistance[0].first, 0) + " km";
    return;
  }
  // The inverse-squared-distance weights work like this: stations at 10 and 20 km with 100 and 160
  // mm weigh 0.01 and 0.0025, giving (1 + 0.4) / 0.0125 = 112 mm.
  const size_t k = std::min<size_t>(kRainNeighbours, byDistance.size());
  double weights = 0;
  town.rain.fill(0);
  town.rainNote = "inverse-distance mean of";
  for (size_t i = 0; i < k; ++i) {
    const auto [distance, index] = byDistance[i];
    const double w = 1 / (distance * distance);
    weights += w;
    for (int m = 0; m < 12; ++m) town.rain[m] += w * stations[index].rain[m];
    town.rainNote +=
        std::string(i ? "," : "") + " " + stations[index].name + " (" + TextoFixo(distance, 0) + " km)";
  }
  for (double& r : town.rain) r /= weights;
}

}  // namespace

Place PlaceOfDms(const std::string& latitudeDms, const std::string& longitudeDms, const TMatriz& grid) {
  Place p;
  p.latitudeDms = latitudeDms;
  p.longitudeDms = longitudeDms;
  // The point comes from the DMS texts through NetworkInput, and the altitude from the grid cell
  // that holds the same texts read as degrees.
  p.point = {NetworkInput(latitudeDms), NetworkInput(longitudeDms)};
  const Celula cell = CelulaLocalidade(grid, DMSParaGraus(latitudeDms), DMSParaGraus(longitudeDms));
  p.altitude = AltitudeGrade(grid, cell.linha, cell.coluna);
  return p;
}

Place PlaceOfDegrees(double latitude, double longitude, const TMatriz& grid) {
  // Degrees go through DMS text first, so a station gives the same point and cell as a place typed
  // in DMS.
  return PlaceOfDms(GrausParaDMS(latitude), GrausParaDMS(longitude), grid);
}

// The steps run in order: stations first, because "inmet" positions and rainfall need them; then
// studies; then towns in use; then statements attached by study. The last step checks the
// literature's monthly values against the statements.
CalibrationInputs ParseInputs(const InputTexts& texts,
                              const std::vector<std::pair<std::string, Place>>& seats, const TMatriz& grid,
                              const Coastline& coast) {
  CalibrationInputs in;
  const Table normals(kNormalsCsv, texts.normals);
  in.stations = ReadStations(normals, grid, coast, in.droppedStations);

  const Table literature(kLiteratureCsv, texts.literature);
  std::map<std::string, const Table::Row*> studies;
  for (const Table::Row& row : literature.Rows()) {
    const std::string& study = literature.Field(row, "study");
    // emplace fails on a repeated study name, so each study maps to one literature row.
    if (!studies.emplace(study, &row).second) literature.Fail(row.line, "study " + study + " appears twice");
  }

  const Table towns(kMeasuredTownsCsv, texts.measuredTowns);
  std::map<std::string, size_t> townOfStudy;
  for (const Table::Row& row : towns.Rows()) {
    const std::string& use = towns.Field(row, "use");
    if (use == "none") continue;
    if (use != "train" && use != "check")
      towns.Fail(row.line, "use must be train, check or none, not " + use);
    MeasuredTown t;
    t.study = towns.Field(row, "study");
    const auto study = studies.find(t.study);
    if (study == studies.end()) towns.Fail(row.line, "no study " + t.study + " in " + kLiteratureCsv);
    // Only rows in use count toward duplicates, so a study may also appear on rows marked none.
    if (townOfStudy.count(t.study)) towns.Fail(row.line, "study " + t.study + " appears twice");
    t.name = towns.Field(row, "municipality");
    t.train = use == "train";
    t.region = towns.Field(row, "region");
    t.citation = towns.Field(row, "citation");
    t.period = literature.Field(*study->second, "period");
    t.annual = literature.Number(*study->second, "ei30_annual");
    const std::string& position = towns.Field(row, "position");
    if (position == "seat") {
      // The seat names read from ERRS.bin are Windows-1252, so the CSV's UTF-8 name is converted
      // before matching.
      const std::string wanted = Utf8ParaCp1252(t.name);
      const auto seat =
          std::find_if(seats.begin(), seats.end(), [&](const auto& s) { return s.first == wanted; });
      if (seat == seats.end()) towns.Fail(row.line, "no municipality named " + t.name + " in ERRS.bin");
      t.place = seat->second;
      t.positionNote = "municipal seat";
    } else if (position.starts_with("inmet ")) {
      const std::string code = position.substr(6);
      const auto s = std::find_if(in.stations.begin(), in.stations.end(),
                                  [&](const NormalsStation& n) { return n.code == code; });
      // Only stations kept by ReadStations can be named, so a dropped station shows up here as
      // missing.
      if (s == in.stations.end()) towns.Fail(row.line, "no normals station " + code + " inside the frame");
      t.place = s->place;
      t.positionNote = s->name;
    } else {
      towns.Fail(row.line, "position must be seat or inmet CODE, not " + position);
    }
    if (t.place.altitude == kAltitudeSemDados) towns.Fail(row.line, t.name + " has no altitude in the grid");
    t.coastKm = coast.DistanceKm(t.place.point);
    TownRainfall(t, in.stations);
    // An index is stored rather than a pointer, because later push_backs may move the towns.
    townOfStudy[t.study] = in.towns.size();
    in.towns.push_back(std::move(t));
  }

  const Table statements(kStatementsCsv, texts.statements);
  for (const Table::Row& row : statements.Rows()) {
    const std::string& study = statements.Field(row, "study");
    const auto town = townOfStudy.find(study);
    // Statements for studies not in use are skipped without complaint.
    if (town == townOfStudy.end()) continue;  // a study not in use
    MeasuredTown& t = in.towns[town->second];
    const std::string& monthsText = statements.Field(row, "months");
    std::array<bool, 12> months;
    if (!ParseMonths(monthsText, months))
      statements.Fail(row.line, "months '" + monthsText + "' are not jan ... dec");
    const std::string& kind = statements.Field(row, "kind");
    // A peak statement reads no low or high, so those cells may stay empty on that row.
    if (kind == "peak") {
      if (!t.peakText.empty()) statements.Fail(row.line, "a second peak statement for " + study);
      t.peak = months;
      t.peakText = statements.Field(row, "as_stated");
      continue;
    }
    double low = statements.Number(row, "low"), high = statements.Number(row, "high");
    if (!(low > 0) || !(high >= low)) statements.Fail(row.line, "low and high must be positive, low <= high");
    if (kind == "value") {
      if (std::count(months.begin(), months.end(), true) != 1)
        statements.Fail(row.line, "a stated value is about one month");
      // A monthly value becomes a share of the year: 600 in an annual 6000 gives 0.1.
      low /= t.annual;
      high /= t.annual;
    } else if (kind != "share") {
      statements.Fail(row.line, "kind must be share, value or peak, not " + kind);
    }
    // This check is made after the conversion, so it holds for both share and value statements.
    if (high >= 1) statements.Fail(row.line, "a share of the year must stay below 1");
    t.shares.push_back({{months, low, high}, monthsText, statements.Field(row, "as_stated")});
  }

  // Every monthly value the literature table gives must be among the
  // statements, so a transcription slip cannot pass unseen.
  for (const MeasuredTown& t : in.towns) {
    // at() cannot miss, because every town in use had its study found above.
    const Table::Row& row = *studies.at(t.study);
    for (int m = 0; m < 12; ++m) {
      const std::string column = std::string("ei30_") + kMonths[m];
      if (!literature.Has(column) || literature.Field(row, column).empty()) continue;
      const double value = literature.Number(row, column) / t.annual;
      // A monthly value counts only if a single-month statement states exactly that value. Both
      // numbers are divided by the same annual, so equal inputs give identical shares; range
      // statements do not count.
      const bool stated = std::any_of(t.shares.begin(), t.shares.end(), [&](const StatedShare& s) {
        return s.share.months[m] && std::count(s.share.months.begin(), s.share.months.end(), true) == 1 &&
               std::fabs(s.share.low - value) < 1e-12 && std::fabs(s.share.high - value) < 1e-12;
      });
      if (!stated)
        literature.Fail(row.line, t.study + " gives " + column + " = " + literature.Field(row, column) +
                                      ", which " + kStatementsCsv + " does not state");
    }
  }
  return in;
}

CalibrationInputs LoadInputs(const std::string& stationFolder, const std::string& dadosFolder) {
  std::string folder = stationFolder, dados = dadosFolder;
  // A trailing slash is added only when missing, so either form of the folder argument works.
  if (!folder.ends_with('/')) folder += '/';
  if (!dados.ends_with('/')) dados += '/';
  TMatriz grid;
  ArquivoMatriz(LerImagemArquivo(dados + "rs_alt.txt")).LerMatriz(grid);
  // A grid with no rows is refused here, before any place is looked up in it.
  if (grid.NumLinhas() == 0) throw Erro(dados + "rs_alt.txt holds no altitude grid");
  std::vector<std::pair<std::string, Place>> seats;
  for (const Seat& s : ReadSeats(dados))
    seats.emplace_back(s.name, Place{s.latitudeDms, s.longitudeDms, {s.inputs[0], s.inputs[1]}, s.altitude});
  const InputTexts texts{LerImagemArquivo(folder + kNormalsCsv), LerImagemArquivo(folder + kLiteratureCsv),
                         LerImagemArquivo(folder + kMeasuredTownsCsv),
                         LerImagemArquivo(folder + kStatementsCsv)};
  // The coastline is read from rs_lim in the same data folder as the grid.
  return ParseInputs(texts, seats, grid, Coastline::FromStateOutline(dados));
}

}  // namespace tormalis
