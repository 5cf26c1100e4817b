// SPDX-License-Identifier: GPL-3.0-or-later
// treinador: fits the 48 erosivity networks to a station table and writes the
// ten network files the program reads.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "model/Cp1252.h"
#include "model/Erros.h"
#include "model/IdentidadeRedes.h"
#include "model/ImagemArquivo.h"
#include "treinador/NetworkFiles.h"
#include "treinador/NetworkSet.h"
#include "treinador/Seats.h"
#include "treinador/StationTable.h"
#include "treinador/Training.h"

namespace {

constexpr const char* kUsage =
    "usage: treinador STATIONS.csv OUTPUT_FOLDER [options]\n"
    "\n"
    "Fits one 3-S1-S2-1 network (tansig, tansig, linear) per month and quantity\n"
    "to the station table and writes W1.txt ... maxt.txt into OUTPUT_FOLDER.\n"
    "\n"
    "STATIONS.csv (UTF-8): lines starting with # are comments; the first other\n"
    "line is a header; then one station per line: name, latitude, longitude\n"
    "(degrees south and west as positive decimals, or DMS such as 29°41'00\"),\n"
    "altitude in metres, and 48 targets: January KE>25 Foster, KE>25 Wagner &\n"
    "Massambani, EI30 Foster, EI30 Wagner & Massambani, then February, ...\n"
    "\n"
    "options:\n"
    "  --s1 N        neurons of hidden layer 1 (default 3)\n"
    "  --s2 N        neurons of hidden layer 2 (default 2)\n"
    "  --lambda X    weight penalty (default 0.01)\n"
    "  --starts N    random starts per fit (default 8)\n"
    "  --seed N      random seed (default 2024); same table and options, same files\n"
    "  --report NAME error report written into OUTPUT_FOLDER (default training.csv)\n"
    "  --name TEXT   the set's name, written with the files' checksum into\n"
    "                OUTPUT_FOLDER/redes.txt; the program shows it in every output\n"
    "  --demonstration  mark the named set as a demonstration set\n"
    "  --seats DADOS no network may be flat over the municipal seats of DADOS\n"
    "                (ERRS.bin and rs_alt.txt) either; it always is checked over\n"
    "                the stations: a flat network is refitted from new starts and\n"
    "                refused if it stays flat\n"
    "  --no-leave-one-out  skip the leave-one-out errors (the files do not\n"
    "                depend on them; the report leaves them empty)\n"
    "  --quiet       print only the summary\n";

template <typename T>
T Number(std::string_view option, std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw tormalis::Erro(std::string(option) + " needs a number, not '" + std::string(text) + "'");
  return value;
}

std::string Format(const char* format, double a, double b = 0, double c = 0) {
  char text[256];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

int Run(int argc, char** argv) {
  using namespace tormalis;
  std::vector<std::string_view> positional;
  SetOptions set;
  TrainingOptions& options = set.fit;
  std::string seats;
  std::string report = "training.csv";
  bool quiet = false;
  std::string name;
  bool demonstration = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> std::string_view {
      if (i + 1 >= argc) throw Erro(std::string(arg) + " needs a value");
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--s1") {
      options.s1 = Number<int>(arg, value());
    } else if (arg == "--s2") {
      options.s2 = Number<int>(arg, value());
    } else if (arg == "--lambda") {
      options.lambda = Number<double>(arg, value());
    } else if (arg == "--starts") {
      options.starts = Number<int>(arg, value());
    } else if (arg == "--seed") {
      options.seed = Number<uint32_t>(arg, value());
    } else if (arg == "--report") {
      report = value();
    } else if (arg == "--name") {
      name = value();
    } else if (arg == "--demonstration") {
      demonstration = true;
    } else if (arg == "--seats") {
      seats = value();
    } else if (arg == "--no-leave-one-out") {
      set.leaveOneOut = false;
    } else if (arg == "--quiet") {
      quiet = true;
    } else if (arg.starts_with("--")) {
      throw Erro("unknown option " + std::string(arg));
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) {
    std::cerr << kUsage;
    return 2;
  }
  CheckOptions(options);
  if (demonstration && name.empty()) throw Erro("--demonstration needs --name");
  // Refused before the long training rather than after it.
  if (!name.empty()) TextoIdentidadeRedes(Utf8ParaCp1252(name), demonstration, std::string(64, '0'));
  const std::vector<Station> stations = ReadStationTable(std::string(positional[0]));
  if (!seats.empty()) set.checkPoints = SeatInputs(ReadSeats(seats));
  std::string folder(positional[1]);
  if (!folder.ends_with('/')) folder += '/';
  std::filesystem::create_directories(folder);

  std::cout << stations.size() << " stations; networks 3-" << options.s1 << "-" << options.s2
            << "-1, lambda " << options.lambda << ", " << options.starts << " starts, seed " << options.seed
            << (set.checkPoints.rows() ? "; checked over " + std::to_string(set.checkPoints.rows()) + " seats" : "")
            << "\n";
  const auto results = TrainNetworkSet(stations, set, [&](int j, const NetworkResult& r) {
    if (r.attempts > 1)
      std::cout << "network " << j << " (" << NetworkName(j) << ") was flat; refitted, " << r.attempts
                << " rounds of starts\n";
    if (quiet) return;
    std::cout << Format("network %2.0f  month %2.0f  ", j, j / 4 + 1) << QuantityName(j % 4)
              << Format("  training RMSE %.4g  leave-one-out RMSE %.4g (%.1f %% of the mean)\n", r.rmseTraining,
                        r.rmseLeaveOneOut, 100 * r.rmseLeaveOneOut / std::max(1e-300, std::fabs(r.targetMean)));
  });

  std::vector<Network> networks;
  for (const auto& r : results) networks.push_back(r.network);
  WriteNetworkFiles(folder, networks);
  const double difference = VerifyNetworkFiles(folder, stations, networks);
  GravarImagemArquivo(folder + report, ReportCsv(results, stations.size()));
  if (!name.empty())
    GravarImagemArquivo(folder + kArquivoIdentidadeRedes,
                        TextoIdentidadeRedes(Utf8ParaCp1252(name), demonstration, SomaRedes(folder)));

  if (set.leaveOneOut) std::cout << "annual sums, leave-one-out (each station's twelve held-out months added up):\n";
  for (int q = 0; q < 4 && set.leaveOneOut; ++q) {
    const AnnualError a = AnnualLeaveOneOut(stations, results, q);
    std::cout << "  " << QuantityName(q)
              << Format(": mean %.1f, RMSE %.1f (%.1f %%)\n", a.targetMean, a.rmseLeaveOneOut,
                        100 * a.rmseLeaveOneOut / std::max(1e-300, std::fabs(a.targetMean)));
  }
  std::cout << "wrote W1.txt ... maxt.txt, " << report << (name.empty() ? "" : " and redes.txt") << " into "
            << folder
            << "; the program reads them back (largest relative difference "
            << Format("%.1e", difference) << ")\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "treinador: " << e.what() << "\n";
    return 1;
  }
}
