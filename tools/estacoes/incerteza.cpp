// SPDX-License-Identifier: GPL-3.0-or-later
// incerteza: the uncertainty file of the demonstration set. Each measured
// town is left out of the calibration and of the training in turn (as
// validacao does), its twelve monthly EI30 (Foster) and their sum are
// predicted, and the ratios measured / predicted of the held-out towns give
// an interval per value. Prints how often a held-out town falls inside an
// interval made without it (the coverage), and the towns only compared.
#include <cmath>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "base/GravacaoAtomica.h"
#include "base/TextoNumero.h"
#include "estacoes/StationBuilder.h"
#include "estacoes/Uncertainty.h"
#include "estacoes/Validation.h"
#include "model/IdentidadeRedes.h"
#include "model/IncertezaRedes.h"
#include "terminal/Argumentos.h"
#include "terminal/Ferramenta.h"
#include "treinador/OptionTable.h"
#include "treinador/Seats.h"

namespace {

using namespace tormalis;

// Built on first call and kept as a function-local static, so each call hands RodarFerramenta the
// same definition; the option rows are the trainer's own, so the network options are read as the
// trainer reads them.
const DefinicaoComando& Table() {
  static const DefinicaoComando table{
      "usage: incerteza STATION_FOLDER DADOS_FOLDER [SET_FOLDER] [--s1 N] [--s2 N] [--lambda X]\n"
      "                 [--starts N] [--seed N]\n",
      "Writes SET_FOLDER/incerteza.txt for the network set in SET_FOLDER (DADOS_FOLDER by\n"
      "default; named by the checksum of its ten files) and prints the intervals' coverage.\n"
      "DADOS_FOLDER gives the seats, the altitude grid and the outline. The network\n"
      "options must be the set's; they default to the shipped set's.\n",
      TrainingOptionRows(), 3, ""};
  return table;
}

// Thirteen labels: index 12 names the year, matching logRatio[12] and the thirteenth interval.
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                   "Aug", "Sep", "Oct", "Nov", "Dec", "year"};

// The operands are the station folder, the data folder and an optional set folder. Run trains one
// leave-one-out fold per training town, turns the held-out errors into intervals and writes them
// to the set folder, then prints how well they cover.
int Run(const Argumentos& a) {
  const std::vector<std::string>& positional = a.Operandos();
  ValidationOptions options;
  options.fit = ReadTrainingOptions(a);
  std::string dados = positional[1];
  // The slash matters because this folder is also the default set folder, which is joined to the
  // output file name below.
  if (!dados.ends_with('/')) dados += '/';
  const CalibrationInputs in = LoadInputs(positional[0], dados);
  options.checkPoints = SeatInputs(ReadSeats(dados));
  std::string set = positional.size() == 3 ? positional[2] : dados;
  if (!set.ends_with('/')) set += '/';

  // The measured monthly values: each town's published year spread over the
  // months as the full table spreads it.
  const BuiltTable full = BuildStationTable(in);
  std::vector<TownResiduals> towns;
  // The empty key leaves nothing out, so each row's months are the full table's. Station rows
  // carry no town and are skipped.
  for (const TrainingRow& row : TrainingRows(in, full.conversion, "")) {
    if (!row.town) continue;
    // A full fold runs per town, so the cost grows with the number of towns.
    const FoldResult fold = RunFold(in, row.town->study, row.town->place, options);
    const Months& predicted = fold.atTown.at(Method::Networks).ei30;
    TownResiduals t{row.town->name, {}};
    double measuredYear = 0, predictedYear = 0;
    for (int m = 0; m < 12; ++m) {
      // The negated comparison rejects a NaN prediction too; the logarithm below needs a positive
      // ratio.
      if (!(predicted[m] > 0)) throw Erro(row.town->name + ": a held-out prediction is not positive");
      // For example, measured 600 against predicted 500 gives log 1.2, about 0.182; the intervals
      // are built on these logs.
      t.logRatio[m] = std::log(row.ei30[m] / predicted[m]);
      measuredYear += row.ei30[m];
      predictedYear += predicted[m];
    }
    // The year's ratio comes from the two sums, not from the monthly logs, so a large month weighs
    // more than a small one.
    t.logRatio[12] = std::log(measuredYear / predictedYear);
    towns.push_back(t);
  }

  // Twelve monthly intervals and then the year's.
  const std::array<RatioInterval, 13> intervals = Intervals(towns);
  IncertezaRedes out;
  out.soma = SomaRedes(set);
  out.nivel = kNominalCoverage;
  out.metodo = Utf8ParaCp1252(
      "intervalo de predição log-normal da razão medido/estimado nos " + std::to_string(towns.size()) +
      " municípios medidos, cada um deixado de fora da calibração e do treino; cada mês junto com os dois "
      "vizinhos, o ano sozinho; t de Student com " +
      std::to_string(towns.size() - 1) +
      " graus de liberdade (os municípios, e não as comparações, contam como independentes); KE>25 e "
      "EI30 (W & M) com a faixa do EI30 (Foster), de que são múltiplos fixos neste conjunto");
  // Each month has four slots, and all four take that month's interval, as the method text states;
  // slots 48 to 51 take the year's. For example, i = 9 gives month 2, March.
  for (size_t i = 0; i < 52; ++i) {
    const RatioInterval& r = intervals[i < 48 ? i / 4 : 12];
    out.faixas[i] = {r.lower, r.upper, r.comparisons};
  }
  // The ratios as the file holds them, so the coverage below is the file's.
  out = LerTextoIncerteza(TextoIncertezaRedes(out));
  // Written from the reread values, so the file on disk holds the bounds the coverage below is
  // tested against.
  GravarArquivoAtomico(set + kArquivoIncertezaRedes, TextoIncertezaRedes(out));

  std::cout << "| value | interval of measured / estimated | comparisons | inside, shipped interval | "
               "inside, interval made without the town |\n|---|---|---:|---:|---:|\n";
  int insideAll = 0, insideHeld = 0, total = 0;
  int insideMonthsHeld = 0, monthsTotal = 0;
  // For each value this counts the towns whose ratio lies in the shipped interval, which was built
  // with the town in it, and the towns whose ratio lies in an interval rebuilt without that town.
  for (int k = 0; k < 13; ++k) {
    int inside = 0, held = 0;
    for (size_t i = 0; i < towns.size(); ++i) {
      const double r = std::exp(towns[i].logRatio[k]);
      // Slot 4k+2 holds month k and slot 50 the year.
      const FaixaRazao& shipped = out.faixas[k < 12 ? 4 * k + 2 : 50];
      if (r >= shipped.inferior && r <= shipped.superior) ++inside;
      // Recomputed for every town and value, so Intervals runs 13 times per town; the index passed
      // names the town to build without.
      const RatioInterval without = Intervals(towns, static_cast<int>(i))[k];
      if (r >= without.lower && r <= without.upper) ++held;
    }
    insideAll += inside;
    insideHeld += held;
    total += static_cast<int>(towns.size());
    // The year row is kept out of the months-only tally printed after the table.
    if (k < 12) {
      insideMonthsHeld += held;
      monthsTotal += static_cast<int>(towns.size());
    }
    const FaixaRazao& f = out.faixas[k < 12 ? 4 * k + 2 : 50];
    std::cout << "| " << kMonths[k] << " | " << TextoFixo(f.inferior, 3) << " - " << TextoFixo(f.superior, 3)
              << " | " << f.comparacoes << " | " << inside << " of " << towns.size() << " | " << held
              << " of " << towns.size() << " |\n";
  }
  // The totals count town-and-value pairs: with 10 towns, 130.
  std::cout << "| all | | | " << insideAll << " of " << total << " ("
            << TextoFixo(100.0 * insideAll / total, 0) << " %) | " << insideHeld << " of " << total << " ("
            << TextoFixo(100.0 * insideHeld / total, 0) << " %) |\n";
  std::cout << "months, interval made without the town: " << insideMonthsHeld << " of " << monthsTotal
            << "\n";
  for (const TownResiduals& town : towns)
    std::cout << town.name << ": year measured/estimated " << TextoFixo(std::exp(town.logRatio[12]), 3)
              << "\n";

  // Towns not used for training only get the year's interval checked, against a prediction from
  // the fit on every town.
  std::vector<Place> places;
  std::vector<const MeasuredTown*> checks;
  for (const MeasuredTown& m : in.towns)
    if (!m.train) {
      places.push_back(m.place);
      checks.push_back(&m);
    }
  if (!places.empty()) {
    // There is one prediction per place in the order given, so predicted[i] pairs with checks[i].
    const auto predicted = PredictWithAllTowns(in, places, options).at(Method::Networks);
    const FaixaRazao& year = out.faixas[50];
    for (size_t i = 0; i < checks.size(); ++i) {
      double sum = 0;
      for (const double v : predicted[i].ei30) sum += v;
      // The measured year over the sum of the predicted months, the same ratio that the year's
      // interval bounds.
      const double r = checks[i]->annual / sum;
      std::cout << "only compared, " << checks[i]->name << ": year measured/estimated " << TextoFixo(r, 3)
                << (r >= year.inferior && r <= year.superior ? " (inside)" : " (outside)") << "\n";
    }
  }
  std::cout << "wrote " << set << kArquivoIncertezaRedes << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return tormalis::RodarFerramenta("incerteza", Table(), 2, argc, argv, Run);
}
