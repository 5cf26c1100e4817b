// SPDX-License-Identifier: GPL-3.0-or-later
// treinador: fits the 48 erosivity networks to a station table and writes the
// ten network files the program reads.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "base/GravacaoAtomica.h"
#include "model/IdentidadeRedes.h"
#include "terminal/Ferramenta.h"
#include "treinador/NetworkFiles.h"
#include "treinador/NetworkSet.h"
#include "treinador/OptionTable.h"
#include "treinador/Seats.h"
#include "treinador/StationTable.h"
#include "treinador/Training.h"

namespace {

// Built once on first call and reused; the tool's own options are appended after the shared
// training options.
const tormalis::DefinicaoComando& Table() {
  using tormalis::Opcao;
  static const tormalis::DefinicaoComando table{
      "usage: treinador STATIONS.csv OUTPUT_FOLDER [options]\n",
      "Fits one 3-S1-S2-1 network (tansig, tansig, linear) per month and quantity\n"
      "to the station table and writes W1.txt ... maxt.txt into OUTPUT_FOLDER.\n"
      "\n"
      "STATIONS.csv (UTF-8): lines starting with # are comments; the first other\n"
      "line is a header; then one station per line: name, latitude, longitude\n"
      "(degrees south and west as positive decimals, or DMS such as 29°41'00\"),\n"
      "altitude in metres, and 48 targets: January KE>25 Foster, KE>25 Wagner &\n"
      "Massambani, EI30 Foster, EI30 Wagner & Massambani, then February, ...\n",
      [] {
        std::vector<Opcao> rows = tormalis::TrainingOptionRows();
        rows.insert(rows.end(), {{"--report", "", "NAME",
                                  "error report written into OUTPUT_FOLDER (default training.csv)"},
                                 {"--name", "", "TEXT",
                                  "the set's name, written with the files' checksum into\n"
                                  "OUTPUT_FOLDER/redes.txt; the program shows it in every output"},
                                 {"--demonstration", "", "", "mark the named set as a demonstration set"},
                                 {"--seats", "", "DADOS",
                                  "no network may be flat over the municipal seats of DADOS\n"
                                  "(ERRS.bin and rs_alt.txt) either; it always is checked over\n"
                                  "the stations: a flat network is refitted from new starts and\n"
                                  "refused if it stays flat"},
                                 {"--no-leave-one-out", "", "",
                                  "skip the leave-one-out errors (the files do not\n"
                                  "depend on them; the report leaves them empty)"},
                                 {"--quiet", "", "", "print only the summary"}});
        return rows;
      }(),
      2,
      "",
      "options:"};
  return table;
}

// Every argument is a double, so each conversion in the format must be a floating one. Integers
// such as a network index are passed as doubles and printed with %2.0f.
std::string Format(const char* format, double a, double b = 0, double c = 0) {
  char text[256];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// The network files are written first, then the report, then redes.txt. The last must come after
// the files because its checksum is computed from what is in the folder.
int Run(const tormalis::Argumentos& a) {
  using namespace tormalis;
  SetOptions set;
  set.fit = ReadTrainingOptions(a);
  const TrainingOptions& options = set.fit;
  // Leave-one-out errors are computed unless explicitly switched off. Skipping them shortens
  // training but leaves those report columns and the annual summary empty.
  set.leaveOneOut = !a.Tem("--no-leave-one-out");
  const std::string seats = a.Valor("--seats").value_or("");
  const std::string report = a.Valor("--report").value_or("training.csv");
  const bool quiet = a.Tem("--quiet");
  const std::string name = a.Valor("--name").value_or("");
  const bool demonstration = a.Tem("--demonstration");
  const std::vector<std::string>& positional = a.Operandos();
  // --demonstration only marks a named set, so using it without --name is an error.
  if (demonstration && name.empty()) throw Erro("--demonstration needs --name");
  // Refused before the long training rather than after it.
  if (!name.empty()) TextoIdentidadeRedes(Utf8ParaCp1252(name), demonstration, std::string(64, '0'));
  const std::vector<Station> stations = ReadStationTable(std::string(positional[0]));
  // Without --seats, checkPoints stays empty and the startup line omits the seat count.
  if (!seats.empty()) set.checkPoints = SeatInputs(ReadSeats(seats));
  std::string folder(positional[1]);
  if (!folder.ends_with('/')) folder += '/';
  // Creates any missing parent folders and does nothing if the folder already exists.
  std::filesystem::create_directories(folder);

  std::cout << stations.size() << " stations; networks 3-" << options.s1 << "-" << options.s2 << "-1, lambda "
            << options.lambda << ", " << options.starts << " starts, seed " << options.seed
            << (set.checkPoints.rows() ? "; checked over " + std::to_string(set.checkPoints.rows()) + " seats"
                                       : "")
            << "\n";
  // Called once per fitted network. A refit notice is printed even with --quiet; only the
  // per-network line is suppressed.
  const auto results = TrainNetworkSet(stations, set, [&](int j, const NetworkResult& r) {
    if (r.attempts > 1)
      std::cout << "network " << j << " (" << NetworkName(j) << ") was flat; refitted, " << r.attempts
                << " rounds of starts\n";
    if (quiet) return;
    // Networks run month by month with four quantities each, so j / 4 + 1 is the month and j % 4
    // the quantity; e.g. j = 13 is month 4, quantity 1.
    std::cout << Format("network %2.0f  month %2.0f  ", j, j / 4 + 1) << QuantityName(j % 4)
              << Format("  training RMSE %.4g  leave-one-out RMSE %.4g (%.1f %% of the mean)\n",
                        r.rmseTraining, r.rmseLeaveOneOut,
                        100 * r.rmseLeaveOneOut / std::max(1e-300, std::fabs(r.targetMean)));
  });

  std::vector<Network> networks;
  // Networks keep the order of results, which is the order the files are written in.
  for (const auto& r : results) networks.push_back(r.network);
  WriteNetworkFiles(folder, networks);
  // Reads the written files back and returns the largest relative difference from the in-memory
  // networks, printed in the final line.
  const double difference = VerifyNetworkFiles(folder, stations, networks);
  GravarArquivoAtomico(folder + report, ReportCsv(results, stations.size()));
  if (!name.empty())
    GravarArquivoAtomico(folder + kArquivoIdentidadeRedes,
                         TextoIdentidadeRedes(Utf8ParaCp1252(name), demonstration, SomaRedes(folder)));

  if (set.leaveOneOut)
    std::cout << "annual sums, leave-one-out (each station's twelve held-out months added up):\n";
  // The leaveOneOut test in the condition skips all four quantities when --no-leave-one-out was
  // given.
  for (int q = 0; q < 4 && set.leaveOneOut; ++q) {
    // Adds each station's twelve monthly held-out predictions for quantity q and compares the sums
    // with the summed targets.
    const AnnualError a = AnnualLeaveOneOut(stations, results, q);
    std::cout << "  " << QuantityName(q)
              << Format(": mean %.1f, RMSE %.1f (%.1f %%)\n", a.targetMean, a.rmseLeaveOneOut,
                        100 * a.rmseLeaveOneOut / std::max(1e-300, std::fabs(a.targetMean)));
  }
  // redes.txt is named in the summary only when --name produced it.
  std::cout << "wrote W1.txt ... maxt.txt, " << report << (name.empty() ? "" : " and redes.txt") << " into "
            << folder << "; the program reads them back (largest relative difference "
            << Format("%.1e", difference) << ")\n";
  return 0;
}

}  // namespace

// The shared tool runner parses arguments against Table() and calls Run.
int main(int argc, char** argv) {
  return tormalis::RodarFerramenta("treinador", Table(), 2, argc, argv, Run);
}
