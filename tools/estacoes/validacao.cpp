// SPDX-License-Identifier: GPL-3.0-or-later
// validacao: leave-one-out over the measured towns of the pluviograph
// studies. Each training town is left out of the calibration and of the
// training table in turn; the EI30 (Foster) networks are trained on the rest
// exactly as the trainer trains them and predict the town. Beside them: the
// conversion alone, inverse-distance weighting and a linear model of the same
// table, and any network sets given (evaluated as the program evaluates them,
// without retraining). Prints Markdown tables.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "base/TextoNumero.h"
#include "estacoes/Validation.h"
#include "model/CarregarRedes.h"
#include "model/IdentidadeRedes.h"
#include "model/TabelaErosividade.h"
#include "model/uConsulta.h"
#include "terminal/Argumentos.h"
#include "terminal/Ferramenta.h"
#include "treinador/OptionTable.h"
#include "treinador/Seats.h"

namespace {

using namespace tormalis;

// Built once as a function-local static; the lambda puts --conjunto ahead of the trainer's own
// option rows, so the training options are read as the trainer reads them.
const DefinicaoComando& Table() {
  static const DefinicaoComando table{
      "usage: validacao STATION_FOLDER DADOS_FOLDER [--conjunto FOLDER]... [--s1 N] [--s2 N]\n"
      "                 [--lambda X] [--starts N] [--seed N]\n",
      "STATION_FOLDER: data/estacoes; DADOS_FOLDER: the data folder (seats, grid, outline).\n"
      "The network options default to the shipped set's.\n",
      [] {
        std::vector<Opcao> rows = {{"--conjunto", "", "FOLDER",
                                    "a network set (the ten files, named by its redes.txt) to\n"
                                    "compare as it stands; may be repeated",
                                    true}};
        const std::vector<Opcao> training = TrainingOptionRows();
        rows.insert(rows.end(), training.begin(), training.end());
        return rows;
      }(),
      2, ""};
  return table;
}

constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// 12345.6 as "12,346".
std::string Thousands(double value) {
  std::string digits = TextoFixo(std::fabs(value), 0), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return (value < 0 ? "-" : "") + out;
}

// With sign set, non-negative fractions gain a plus, so errors read as +12.3 % or -4.0 %. The mean
// absolute error is printed without it.
std::string Percent(double fraction, bool sign = true) {
  const std::string text = TextoFixo(100 * fraction, 1) + " %";
  return sign && fraction >= 0 ? "+" + text : text;
}

// The annual value a column predicts is the sum of its twelve months.
double Sum(const Months& values) {
  double sum = 0;
  for (const double v : values) sum += v;
  return sum;
}

std::string PeakText(const Months& ei30) { return kMonthNames[PeakMonth(ei30)]; }

// atTowns is indexed like the training towns and atChecks like the check towns; leave-one-out
// columns leave atChecks empty.
struct Column {
  std::string name;
  std::vector<Months> atTowns;   // per training town
  std::vector<Months> atChecks;  // per check town
};

struct NetworkSetColumn {
  std::string name;
  ConjuntoRedes set;
};

// The set runs through the program's own evaluation at the town's DMS text and altitude. Each
// month fills four slots, and the third of them, 4m+2, is the value compared here.
Months Evaluate(const ConjuntoRedes& set, const Place& place) {
  TabelaErosividade tabela{};
  CalcularErosividadeRede(place.latitudeDms, place.longitudeDms, place.altitude, set.Redes, TConsulta(),
                          tabela);
  Months ei30;
  for (int m = 0; m < 12; ++m) ei30[m] = tabela[4 * m + 2];
  return ei30;
}

// Regions are listed in the order the towns first show them, so every method's row has the same
// columns.
void PrintSummary(const std::vector<Column>& columns, const std::vector<const MeasuredTown*>& towns) {
  std::vector<std::string> regions;
  for (const MeasuredTown* t : towns)
    if (std::find(regions.begin(), regions.end(), t->region) == regions.end()) regions.push_back(t->region);
  std::cout << "| method | annual mean abs. error | bias | largest error |";
  for (const std::string& r : regions) std::cout << " " << r << " |";
  std::cout << " monthly share error | peak month right |\n|---|---:|---:|---|";
  for (size_t i = 0; i < regions.size(); ++i) std::cout << "---:|";
  std::cout << "---:|---:|\n";
  for (const Column& c : columns) {
    const Summary s = Summarize(towns, c.atTowns);
    std::cout << "| " << c.name << " | " << Percent(s.meanAbsolute, false) << " | " << Percent(s.bias)
              << " | " << Percent(s.largest) << " (" << s.largestTown << ") |";
    for (const std::string& r : regions) {
      // at() throws rather than inserting if the summary has no entry for a region.
      const auto& region = s.regions.at(r);
      std::cout << " " << Percent(region.first) << " (" << region.second << ") |";
    }
    std::cout << " " << TextoFixo(100 * s.shareError, 1) << " pp (" << s.shares << ") | " << s.peaksRight
              << " of " << s.peaksStated << " |\n";
  }
}

// The operands are the station folder and the data folder. Run makes a fold per training town and
// one on all towns, and adds any given network sets unchanged. It then prints the calibrations,
// annual values, summary, monthly statements and check towns.
int Run(const Argumentos& a) {
  const std::vector<std::string>& positional = a.Operandos();
  const std::vector<std::string> setFolders = a.Valores("--conjunto");
  ValidationOptions options;
  options.fit = ReadTrainingOptions(a);
  const CalibrationInputs in = LoadInputs(positional[0], positional[1]);
  options.checkPoints = SeatInputs(ReadSeats(positional[1]));

  std::vector<NetworkSetColumn> sets;
  // Taken by value so the trailing slash can be added before loading.
  for (std::string folder : setFolders) {
    if (!folder.ends_with('/')) folder += '/';
    NetworkSetColumn c{"", CarregarRedes(folder)};
    // A failure in rs_alt.txt alone is let through; a failure in any other file stops the run with
    // that file's message.
    for (const FalhaCarga& f : c.set.Falhas)
      if (f.arquivo != "rs_alt.txt") throw Erro(folder + ": " + Cp1252ParaUtf8(f.Texto()));
    const IdentidadeRedes id = IdentificarRedes(folder);
    // A set with no name gets a fixed label, and the short checksum still tells sets apart.
    c.name = "set " + Cp1252ParaUtf8(id.nome.empty() ? "sem identifica\xE7\xE3o" : id.nome) + " (" +
             id.SomaCurta() + ")";
    sets.push_back(std::move(c));
  }

  std::vector<const MeasuredTown*> train, check;
  // Both lists keep the file order; train's order is the fold order and the row order of every
  // atTowns.
  for (const MeasuredTown& t : in.towns) (t.train ? train : check).push_back(&t);

  std::cout << "Networks 3-" << options.fit.s1 << "-" << options.fit.s2 << "-1, lambda " << options.fit.lambda
            << ", " << options.fit.starts << " starts, seed " << options.fit.seed
            << "; no network flat over the stations and " << options.checkPoints.rows() << " seats.\n\n";

  // The folds.
  std::vector<Column> columns;
  // One column per method in kMethods order, matching the index k used when filling them.
  for (const Method m : kMethods) columns.push_back({std::string(MethodName(m)) + ", leave-one-out", {}, {}});
  std::cout
      << "### Calibration of each fold\n\n| left out | rows | season amplitude | season peak (months from 1 "
         "Jan) "
         "| ratio at the coast | ratio per 100 km | network refits |\n|---|---:|---:|---:|---:|---:|---:|\n";
  std::vector<FoldResult> folds;
  // One fold per training town, each leaving out that town's study key.
  for (const MeasuredTown* t : train) folds.push_back(RunFold(in, t->study, t->place, options));
  // The fit on every town takes an empty key and a default place, so it supplies only the
  // calibration row; its atTown is not read.
  const FoldResult all = RunFold(in, "", Place{}, options);
  // The loop runs once more than there are folds; the last pass prints the full fit, with "-" for
  // refits.
  for (size_t f = 0; f <= folds.size(); ++f) {
    const FoldResult& r = f < folds.size() ? folds[f] : all;
    std::cout << "| " << (f < folds.size() ? train[f]->name : std::string("none (the shipped set)")) << " | "
              << r.rows << " | " << TextoFixo(r.conversion.season.amplitude, 2) << " | "
              << TextoFixo(r.conversion.season.peak, 2) << " | " << TextoFixo(r.conversion.intercept, 3)
              << " | " << TextoFixo(100 * r.conversion.perKm, 3) << " | "
              << (f < folds.size() ? std::to_string(r.atTown.at(Method::Networks).attempts)
                                   : std::string("-"))
              << " |\n";
    // Only real folds add predictions, so atTowns[i] lines up with train[i].
    if (f < folds.size())
      for (size_t k = 0; k < std::size(kMethods); ++k)
        columns[k].atTowns.push_back(r.atTown.at(kMethods[k]).ei30);
  }
  // Network sets are evaluated as they stand at both the training and the check towns; at this
  // point they are the only columns with check values.
  for (const NetworkSetColumn& s : sets) {
    Column c{s.name + ", as it stands", {}, {}};
    for (const MeasuredTown* t : train) c.atTowns.push_back(Evaluate(s.set, t->place));
    for (const MeasuredTown* t : check) c.atChecks.push_back(Evaluate(s.set, t->place));
    columns.push_back(std::move(c));
  }

  std::cout << "\n### Annual EI30 at the measured towns (MJ mm ha-1 h-1)\n\n| town | published |";
  for (const Column& c : columns) std::cout << " " << c.name << " |";
  std::cout << "\n|---|---:|";
  for (size_t i = 0; i < columns.size(); ++i) std::cout << "---:|";
  std::cout << "\n";
  for (size_t i = 0; i < train.size(); ++i) {
    std::cout << "| " << train[i]->name << " | " << Thousands(train[i]->annual) << " |";
    for (const Column& c : columns) {
      // The error is relative to the published value: 5,400 against 5,000 prints +8.0 %.
      const double annual = Sum(c.atTowns[i]);
      std::cout << " " << Thousands(annual) << " (" << Percent((annual - train[i]->annual) / train[i]->annual)
                << ") |";
    }
    std::cout << "\n";
  }

  std::cout << "\n### Summary over the " << train.size()
            << " towns (region columns: mean signed error, towns)\n\n";
  PrintSummary(columns, train);

  std::cout
      << "\n### Monthly statements: the share of the year (or the month's value over the published annual "
         "value) and the peak month\n\n| town | months | stated |";
  for (const Column& c : columns) std::cout << " " << c.name << " |";
  std::cout << "\n|---|---|---:|";
  for (size_t i = 0; i < columns.size(); ++i) std::cout << "---:|";
  std::cout << "\n";
  for (size_t i = 0; i < train.size(); ++i) {
    const MeasuredTown& t = *train[i];
    for (const StatedShare& s : t.shares) {
      // A stated range prints as low-high, and a single value prints once.
      const std::string stated = s.share.low == s.share.high ? TextoFixo(100 * s.share.low, 1)
                                                             : TextoFixo(100 * s.share.low, 1) + "-" +
                                                                   TextoFixo(100 * s.share.high, 1);
      std::cout << "| " << t.name << " | " << s.months << " | " << stated << " % |";
      for (const Column& c : columns)
        std::cout << " " << TextoFixo(100 * Share(c.atTowns[i], s.share), 1) << " % |";
      std::cout << "\n";
    }
    // A peak row appears only where a peak is stated. A stated peak may cover several months
    // joined with "/", while each column names its single largest month.
    if (!t.peakText.empty()) {
      std::string stated;
      for (int m = 0; m < 12; ++m)
        if (t.peak[m]) stated += (stated.empty() ? "" : "/") + std::string(kMonthNames[m]);
      std::cout << "| " << t.name << " | peak | " << stated << " |";
      for (const Column& c : columns) std::cout << " " << PeakText(c.atTowns[i]) << " |";
      std::cout << "\n";
    }
  }

  // Towns kept out of training are compared against the full fit.
  if (!check.empty()) {
    std::vector<Place> places;
    for (const MeasuredTown* t : check) places.push_back(t->place);
    const auto full = PredictWithAllTowns(in, places, options);
    std::cout << "\n### Towns only compared (never calibrated on or trained on): annual EI30\n\n"
                 "| town | published | period | position |";
    std::vector<Column> checkColumns;
    for (const Method m : kMethods) {
      // The two conversion methods get no column here, leaving networks, inverse distance and the
      // linear model.
      if (m == Method::Conversion || m == Method::ConstantRatio) continue;
      Column c{std::string(MethodName(m)) + ", all towns", {}, {}};
      // One prediction per place in check's order, so atChecks[i] matches check[i].
      for (const TownPrediction& p : full.at(m)) c.atChecks.push_back(p.ei30);
      checkColumns.push_back(std::move(c));
    }
    // Only the network set columns carry check values, so only they are appended.
    for (const Column& c : columns)
      if (!c.atChecks.empty()) checkColumns.push_back(c);
    for (const Column& c : checkColumns) std::cout << " " << c.name << " |";
    std::cout << "\n|---|---:|---|---|";
    for (size_t i = 0; i < checkColumns.size(); ++i) std::cout << "---:|";
    std::cout << "\n";
    for (size_t i = 0; i < check.size(); ++i) {
      const MeasuredTown& t = *check[i];
      std::cout << "| " << t.name << " | " << Thousands(t.annual) << " | " << t.period << " | "
                << t.positionNote << " |";
      for (const Column& c : checkColumns) {
        const double annual = Sum(c.atChecks[i]);
        std::cout << " " << Thousands(annual) << " (" << Percent((annual - t.annual) / t.annual) << ") |";
      }
      std::cout << "\n";
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return tormalis::RodarFerramenta("validacao", Table(), 2, argc, argv, Run);
}
