// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "model/CarregarRedes.h"
#include "tests/support/PastaTemporaria.h"
#include "treinador/NetworkFiles.h"
#include "treinador/NetworkSet.h"
#include "treinador/StationTable.h"

namespace tormalis {
namespace {

using teste::EscreverArquivo;
using teste::LerArquivoInteiro;
using teste::PastaTemporaria;

// Twelve stations, alternately in DMS and decimal form; target j is a smooth
// field scaled by month and quantity.
std::string SyntheticTable() {
  // The header has four fixed columns and one target column per network, kNumNetworks in all. The
  // leading '#' line is a comment line, which ParseStationTable skips.
  std::string csv = "# synthetic\nname,lat,lon,alt";
  for (int j = 0; j < kNumNetworks; ++j) csv += ",t" + std::to_string(j);
  csv += "\n";
  for (int i = 0; i < 12; ++i) {
    // The minute offsets (i*29)%360 and (i*37)%420 are all distinct for i = 0..11, so no two
    // stations share a latitude or a longitude. For example, i = 1 gives 29 and 37 minutes.
    const int latMin = (i * 29) % 360, lonMin = (i * 37) % 420;
    // (i*5)%12 takes every value 0..11 once, so altitudes span 30 to 910 m and the altitude input
    // varies, which training requires. For example, i = 1 gives 430 m.
    const double lat = 27.5 + latMin / 60.0, lon = 50.0 + lonMin / 60.0, alt = 30.0 + 80.0 * ((i * 5) % 12);
    csv += "S" + std::to_string(i) + ",";
    if (i % 2 == 0) {
      // Even rows write whole degrees and minutes as "D M 00". For example, i = 2 has latMin 58
      // and lonMin 74, written "27 58 00" and "51 14 00".
      csv += std::to_string(27 + latMin / 60) + " " + std::to_string(latMin % 60) + " 00," +
             std::to_string(50 + lonMin / 60) + " " + std::to_string(lonMin % 60) + " 00";
    } else {
      csv += std::to_string(lat) + "," + std::to_string(lon);
    }
    csv += "," + std::to_string(alt);
    // Over this frame base stays above about 350 (500 - 60 - 90 + 6), so every target is positive.
    const double base = 500 + 60 * std::sin(lat - 30) - 30 * (lon - 53) + 0.2 * alt;
    for (int j = 0; j < kNumNetworks; ++j)
      csv += "," + std::to_string(base * (1 + j % 4) * (1 + 0.1 * (j / 4)));
    csv += "\n";
  }
  return csv;
}

// s1 and s2 set the hidden layer sizes that the shape test reads back as W1 and W2 rows. With one
// start and lambda 0.01 the report below expects 1 attempt and close fits.
SetOptions Quick() {
  SetOptions o;
  o.fit.s1 = 2;
  o.fit.s2 = 2;
  o.fit.lambda = 0.01;
  o.fit.starts = 1;
  return o;
}

// The set is trained once for the whole program, which runs as one test
// process (SINGLE_PROCESS), so the tests below share one training.
struct Trained {
  // Members initialise in declaration order, so stations must stay declared before results, which
  // trains on it.
  std::vector<Station> stations = ParseStationTable(SyntheticTable());
  std::vector<NetworkResult> results = TrainNetworkSet(stations, Quick());
  std::vector<Network> networks;
  Trained() {
    for (const auto& r : results) networks.push_back(r.network);
  }
};

class WrittenSet : public testing::Test {
 protected:
  static const Trained& Set() {
    // This function-local static runs the 48-network training on the first call only, and every
    // test in the fixture reuses it.
    static const Trained trained;
    return trained;
  }
  static std::string Write(const PastaTemporaria& pasta) {
    WriteNetworkFiles(pasta.Texto(), Set().networks);
    // WriteNetworkFiles does not produce rs_alt.txt, so it is written here with fixed text and the
    // folder holds it before anything reads the folder.
    EscreverArquivo(pasta.Caminho() / "rs_alt.txt", "1 1\n0\n");
    return pasta.Texto();
  }
};

TEST_F(WrittenSet, LoadsWithoutFailuresAndWithTheShapesOfTheOptions) {
  const PastaTemporaria pasta;
  const ConjuntoRedes conjunto = CarregarRedes(Write(pasta));
  // The streamed message is evaluated only when the assertion fails, so front() is never called on
  // an empty list.
  ASSERT_TRUE(conjunto.Falhas.empty()) << conjunto.Falhas.front().Texto();
  // There is one loaded network per target column, 48 in all, matching the report's 48 rows below.
  ASSERT_EQ(conjunto.Redes.size(), 48u);
  for (const TRedeNeura& rede : conjunto.Redes) {
    // W1 is s1 by 3 (latitude, longitude, altitude), W2 has s2 rows, and W3 has one row for the
    // single output. minp holds one limit per input and maxt one limit for the target.
    EXPECT_EQ(rede.W1().NumLinhas(), 2);
    EXPECT_EQ(rede.W1().NumColunas(), 3);
    EXPECT_EQ(rede.W2().NumLinhas(), 2);
    EXPECT_EQ(rede.W3().NumLinhas(), 1);
    EXPECT_EQ(rede.minp().NumLinhas(), 3);
    EXPECT_EQ(rede.maxt().NumLinhas(), 1);
  }
}

TEST_F(WrittenSet, TheProgramPredictsWhatTheTrainerPredicts) {
  const PastaTemporaria pasta;
  // The folder written from the trained networks must give back the trainer's own predictions
  // within 1e-9.
  EXPECT_LE(VerifyNetworkFiles(Write(pasta), Set().stations, Set().networks), 1e-9);
}

TEST_F(WrittenSet, FitsTheSmoothTargetsClosely) {
  for (const NetworkResult& r : Set().results) {
    // Both limits are relative to each network's own target mean: 5 % for the training fit and 15
    // % when each station is left out.
    EXPECT_LT(r.rmseTraining, 0.05 * r.targetMean);
    EXPECT_LT(r.rmseLeaveOneOut, 0.15 * r.targetMean);
  }
}

TEST_F(WrittenSet, SameTableAndOptionsGiveTheSameBytes) {
  // A second training runs from the same table and options, and its files and report must match
  // the first byte for byte.
  const auto again = TrainNetworkSet(Set().stations, Quick());
  std::vector<Network> networks;
  for (const auto& r : again) networks.push_back(r.network);
  const PastaTemporaria a, b;
  WriteNetworkFiles(a.Texto(), Set().networks);
  WriteNetworkFiles(b.Texto(), networks);
  for (const auto& nome : TRedeNeura::kNomesMembros) {
    const std::string arquivo = std::string(nome) + ".txt";
    EXPECT_EQ(LerArquivoInteiro(a.Caminho() / arquivo), LerArquivoInteiro(b.Caminho() / arquivo)) << arquivo;
  }
  EXPECT_EQ(ReportCsv(Set().results, 12), ReportCsv(again, 12));
}

TEST_F(WrittenSet, MissingFileIsReportedByName) {
  const PastaTemporaria pasta;
  Write(pasta);
  // With one member file removed, verification must throw and name that file.
  std::filesystem::remove(pasta.Caminho() / "b2.txt");
  try {
    VerifyNetworkFiles(pasta.Texto(), Set().stations, Set().networks);
    FAIL();
  } catch (const Erro& e) {
    EXPECT_NE(std::string(e.what()).find("b2.txt"), std::string::npos) << e.what();
  }
}

TEST_F(WrittenSet, DifferingPredictionIsReportedByNetwork) {
  const PastaTemporaria pasta;
  Write(pasta);
  std::vector<Network> changed = Set().networks;
  // Shifting one output bias changes network 5's predictions while the files keep the old value,
  // so verification fails on that network.
  changed[5].b3(0) += 0.01;
  try {
    VerifyNetworkFiles(pasta.Texto(), Set().stations, changed);
    FAIL();
  } catch (const Erro& e) {
    EXPECT_NE(std::string(e.what()).find("network 5 "), std::string::npos) << e.what();
  }
}

TEST_F(WrittenSet, ReportHasOneRowPerNetwork) {
  const std::string csv = ReportCsv(Set().results, 12);
  // The count is one header line plus 48 rows, each row ending in a newline.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 49);
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "network,month,quantity,stations,attempts,output_span_fraction,target_mean,rmse_training,"
            "rmse_leave_one_out,rmse_leave_one_out_percent");
  // Network 47 is month 12 with quantity EI30_WM, trained on 12 stations in one attempt.
  EXPECT_NE(csv.find("\n47,12,EI30_WM,12,1,"), std::string::npos);
}

TEST_F(WrittenSet, WithoutLeaveOneOutTheNetworksAreTheSame) {
  SetOptions o = Quick();
  // Leave-one-out refits are separate from the main fit. Switching them off must leave every
  // packed parameter unchanged and store no leave-one-out predictions.
  o.leaveOneOut = false;
  const auto results = TrainNetworkSet(Set().stations, o);
  for (size_t j = 0; j < results.size(); ++j) {
    EXPECT_EQ(PackParameters(results[j].network), PackParameters(Set().networks[j])) << j;
    EXPECT_EQ(results[j].leaveOneOut.size(), 0) << j;
  }
  const std::string csv = ReportCsv(results, 12);
  EXPECT_NE(csv.find("\n0,1,KE25_Foster,12,1,"), std::string::npos);
  // "\n1,1," starts network 1's row, so stepping back two characters lands at the end of row 0.
  // Its last two columns, rmse_leave_one_out and its percent, are empty.
  EXPECT_EQ(csv.substr(csv.find("\n1,1,") - 2, 3), ",,\n") << "empty leave-one-out columns";
}

TEST(NetworkSet, AFlatNetworkIsRefusedByName) {
  SetOptions o = Quick();
  // A penalty of 1e6 flattens the fit. With leave-one-out off, the error comes from the first
  // network, 0, named by its month and quantity.
  o.fit.lambda = 1e6;
  o.leaveOneOut = false;
  try {
    TrainNetworkSet(ParseStationTable(SyntheticTable()), o);
    FAIL();
  } catch (const Erro& e) {
    EXPECT_NE(std::string(e.what()).find("network 0 (January, KE25_Foster): stays flat after 4 rounds"),
              std::string::npos)
        << e.what();
  }
}

TEST(NetworkSet, NeedsThreeStations) {
  auto stations = ParseStationTable(SyntheticTable());
  // Two stations are too few, and TrainNetworkSet throws.
  stations.resize(2);
  EXPECT_THROW(TrainNetworkSet(stations, Quick()), Erro);
}

}  // namespace
}  // namespace tormalis
