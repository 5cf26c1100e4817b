// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "leitura/Coordenadas.h"
#include "tests/support/NomeCaso.h"
#include "treinador/Coordinates.h"
#include "treinador/StationTable.h"

namespace tormalis {
namespace {

// This gives one value per network, first, first + 1, and so on, each preceded by a comma, so it
// appends straight after the altitude column.
std::string Targets(double first) {
  std::string t;
  for (int j = 0; j < kNumNetworks; ++j) t += "," + std::to_string(first + j);
  return t;
}

// The header has 4 + kNumNetworks columns, the 52 that the error messages expect.
std::string Header() {
  std::string h = "name,latitude,longitude,altitude_m";
  for (int j = 0; j < kNumNetworks; ++j) h += ",t" + std::to_string(j);
  return h + "\n";
}

TEST(StationTable, ReadsDecimalAndDmsRowsSkippingCommentsAndBlankLines) {
  // The text starts with a byte-order mark, a comment, the header and a blank line. The first row
  // ends in CRLF. The second row quotes a name that holds a comma and a latitude whose seconds
  // mark is a doubled quote, and it gives the longitude as space-separated DMS.
  const std::string csv = "\xEF\xBB\xBF# made for a test\n" + Header() + "\n" + "Bag\xC3\xA9,31.5,54.1," +
                          "212" + Targets(1) + "\r\n" +
                          "\"Passo Fundo, RS\",\"28\xC2\xB0"
                          "15'00\"\"\",52 24 00,684.5" +
                          Targets(100) + "\n";
  const auto stations = ParseStationTable(csv);
  ASSERT_EQ(stations.size(), 2u);
  EXPECT_EQ(stations[0].name, "Bag\xC3\xA9");
  // Decimal 31.5 is stored as the DMS text 31 degrees 30 minutes.
  EXPECT_EQ(stations[0].latitudeDms,
            "31\xB0"
            "30'00\"");
  EXPECT_EQ(stations[0].altitude, 212);
  // Positive degrees in the table become negative inputs. The longitude goes through LerCoordenada
  // and NetworkInput, so both sides of the check convert it the same way.
  EXPECT_EQ(stations[0].inputs[0], -31.5);
  EXPECT_EQ(stations[0].inputs[1], NetworkInput(LerCoordenada("54.1", Eixo::Longitude)));
  EXPECT_EQ(stations[0].inputs[2], 212.0);
  // targets hold the columns in order, so Targets(1) gives 1 to 48.
  EXPECT_EQ(stations[0].targets[0], 1.0);
  EXPECT_EQ(stations[0].targets[47], 48.0);
  EXPECT_EQ(stations[1].name, "Passo Fundo, RS");
  EXPECT_EQ(stations[1].latitudeDms,
            "28\xB0"
            "15'00\"");
  EXPECT_EQ(stations[1].longitudeDms,
            "52\xB0"
            "24'00\"");
  // Whole metres, halves to the even neighbour as the grid's cells.
  EXPECT_EQ(stations[1].altitude, 684);
  EXPECT_EQ(stations[1].targets[5], 105.0);
}

struct MalformedCase {
  const char* name;
  std::string row;
  std::string message;
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class MalformedRow : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedRow, IsRejectedNamingItsLine) {
  const std::string csv =
      "# comment\n" + Header() + "Ok,30,53,100" + Targets(1) + "\n" + GetParam().row + "\n";
  try {
    ParseStationTable(csv);
    FAIL() << "accepted " << GetParam().row;
  } catch (const Erro& e) {
    EXPECT_NE(std::string(e.what()).find("line 4: "), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// BadTarget and EmptyTarget replace the first target's 8 characters, "1.000000", with "1;5" or
// with nothing. Target 0 is column 5, after the four fixed columns.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedRow,
    testing::Values(
        MalformedCase{"TooFewColumns", "Short,30,53,100,1,2,3", "expected 52 columns"},
        MalformedCase{"TooManyColumns", "Long,30,53,100" + Targets(1) + ",9", "found 53"},
        MalformedCase{"NoName", ",30,53,100" + Targets(1), "no name"},
        MalformedCase{"BadLatitude", "X,30;5,53,100" + Targets(1), "Latitude inv\xE1lida: \"30;5\""},
        MalformedCase{"BadLongitude", "X,30,53x,100" + Targets(1), "Longitude inv\xE1lida: \"53x\""},
        MalformedCase{"LongitudeOutsideTheFrame", "X,30,48,100" + Targets(1),
                      "Longitude 48 n\xE3o definida."},
        MalformedCase{"AltitudeInWords", "X,30,53,cem" + Targets(1), "altitude 'cem'"},
        MalformedCase{"BadTarget", "X,30,53,100" + Targets(1).replace(1, 8, "1;5"), "target 0 (column 5)"},
        MalformedCase{"EmptyTarget", "X,30,53,100" + Targets(1).replace(1, 8, ""), "target 0 (column 5) ''"},
        MalformedCase{"UnclosedQuote", "\"X,30,53,100" + Targets(1), "quoted field is not closed"}),
    [](const auto& info) { return teste::NomeDeCaso(info.param.name); });

// A file holding only a comment and a blank line has no header.
TEST(StationTable, WithoutHeaderIsRejected) { EXPECT_THROW(ParseStationTable("# only a comment\n\n"), Erro); }

TEST(StationTable, HeaderOfTheWrongWidthIsRejectedNamingItsLine) {
  try {
    ParseStationTable("name,latitude,longitude,altitude\n");
    FAIL();
  } catch (const Erro& e) {
    EXPECT_NE(std::string(e.what()).find("line 1: expected 52 columns"), std::string::npos) << e.what();
  }
}

TEST(StationTable, MissingFileIsNamed) {
  try {
    // The error must name the path it could not read.
    ReadStationTable("no-such-folder/stations.csv");
    FAIL();
  } catch (const Erro& e) {
    EXPECT_NE(std::string(e.what()).find("no-such-folder/stations.csv"), std::string::npos);
  }
}

}  // namespace
}  // namespace tormalis
