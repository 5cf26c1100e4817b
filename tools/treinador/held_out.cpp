// held_out: the annual EI30 that a network set gives at the towns of the
// published station studies, against the published values. The studies'
// values are never used in training; this only reports how far apart they are.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "model/CarregarRedes.h"
#include "model/Cp1252.h"
#include "treinador/Csv.h"
#include "model/Erros.h"
#include "location/Grade.h"
#include "location/Graus.h"
#include "treinador/StationTable.h"
#include "model/TabelaErosividade.h"
#include "location/uBD.h"
#include "model/uConsulta.h"

namespace {

using namespace tormalis;

// Great-circle distance by the haversine formula on a sphere of radius 6371 km, with all four
// arguments in degrees; for example, two points 1° of latitude apart on the same meridian come out
// about 111 km apart.
double DistanceKm(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kRadians = 3.14159265358979323846 / 180;
  const double a = std::pow(std::sin((lat2 - lat1) * kRadians / 2), 2) +
                   std::cos(lat1 * kRadians) * std::cos(lat2 * kRadians) *
                       std::pow(std::sin((lon2 - lon1) * kRadians / 2), 2);
  return 2 * 6371.0 * std::asin(std::sqrt(a));
}

// Rounds to the given number of decimals via printf, so an infinite value prints as "inf" and a
// negative one keeps its minus sign.
std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Writes one Markdown table row per literature line for the state "RS"; any failure throws and
// ends the run with exit code 1 through main.
int Run(const std::string& literature, const std::string& stationTable, std::string dados) {
  if (!dados.ends_with('/')) dados += '/';
  // A set that reports any load failure is refused with only the first failure's text, converted
  // from CP1252 to UTF-8.
  const ConjuntoRedes conjunto = CarregarRedes(dados);
  if (!conjunto.Falhas.empty()) throw Erro(Cp1252ParaUtf8(conjunto.Falhas.front().Texto()));
  TBDErosividade bd;
  bd.LerArquivo(dados + "ERRS.bin");
  // Towns are looked up by name, so if two entries in ERRS.bin share a name, the later one
  // replaces the earlier.
  std::map<std::string, TLocalidade> seats;
  for (int i = 0; i < bd.Quantidade(); ++i) {
    TLocalidade l;
    bd.ObterLocalidade(static_cast<uint16_t>(i), l);
    seats[l.Nome] = l;
  }
  const std::vector<Station> stations = ReadStationTable(stationTable);
  const TConsulta avaliador;

  // The first line is the header; lines.at(0) throws on an empty file. If a header name repeats,
  // its last column wins.
  const auto lines = SplitLines(ReadWholeFile(literature));
  std::map<std::string, size_t> column;
  const auto names = SplitFields(lines.at(0));
  for (size_t c = 0; c < names.size(); ++c) column[names[c]] = c;

  std::cout << "| town | published annual EI30 | period | source | this set, EI30 Foster | difference "
               "| nearest training station |\n|---|---:|---|---|---:|---:|---|\n";
  for (size_t l = 1; l < lines.size(); ++l) {
    const auto f = SplitFields(lines[l]);
    // Lines whose field count differs from the header's are skipped silently, as are lines for
    // other states.
    if (f.size() != names.size() || f[column.at("state")] != "RS") continue;
    std::string town = f[column.at("station")];
    // Drops everything from " (" onward; without " (" find yields npos and the name is kept whole.
    town = town.substr(0, town.find(" ("));
    // The lookup key is converted to CP1252 because the names read from ERRS.bin are compared in
    // that encoding.
    const auto seat = seats.find(Utf8ParaCp1252(town));
    if (seat == seats.end()) throw Erro("no municipality named " + town + " in ERRS.bin");
    const double lat = DMSParaGraus(seat->second.Latitude), lon = DMSParaGraus(seat->second.Longitude);
    // Altitude comes from the grid cell holding the seat, not from the literature file.
    const Celula cell = CelulaLocalidade(conjunto.GradeAltitude, lat, lon);
    const int32_t altitude = AltitudeGrade(conjunto.GradeAltitude, cell.linha, cell.coluna);
    TabelaErosividade tabela{};
    CalcularErosividadeRede(seat->second.Latitude, seat->second.Longitude, altitude, conjunto.Redes, avaliador,
                            tabela);
    const std::string& text = f[column.at("ei30_annual")];
    double published = 0;
    // Both unparsable text and values ≤ 0 are refused, which also keeps the percentage below from
    // dividing by zero.
    if (std::from_chars(text.data(), text.data() + text.size(), published).ec != std::errc() || published <= 0)
      throw Erro("line " + std::to_string(lines[l].number) + ": ei30_annual '" + text + "' is not a number");
    const Station* nearest = nullptr;
    double best = INFINITY;
    for (const Station& s : stations) {
      // The seat's degrees are negated, while the station inputs[0] and inputs[1] are passed as
      // they stand.
      const double d = DistanceKm(-lat, -lon, s.inputs[0], s.inputs[1]);
      if (d < best) {
        best = d;
        nearest = &s;
      }
    }
    // Difference is 100·(model − published)/published, rounded to whole percent; e.g. published
    // 8000 and model 8800 print "+10 %". A zero difference prints "+0". With no stations, the name
    // is empty and the distance prints as "inf".
    std::cout << "| " << town << " | " << Fixed(published, 0) << " | " << f[column.at("period")] << " | "
              << f[column.at("source")] << " | " << Fixed(tabela[50], 0) << " | "
              << (tabela[50] >= published ? "+" : "") << Fixed(100 * (tabela[50] - published) / published, 0)
              << " % | " << (nearest ? nearest->name : "") << ", " << Fixed(best, 0) << " km |\n";
  }
  return 0;
}

}  // namespace

// Wrong argument count exits with 2; an exception from Run exits with 1.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: held_out LITERATURE.csv STATIONS.csv DADOS_FOLDER\n";
    return 2;
  }
  try {
    return Run(argv[1], argv[2], argv[3]);
  } catch (const std::exception& e) {
    std::cerr << "held_out: " << e.what() << "\n";
    return 1;
  }
}
