// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include <gtest/gtest.h>

#include "leitura/Coordenadas.h"
#include "tests/support/NomeCaso.h"
#include "treinador/Coordinates.h"

namespace tormalis {
namespace {

// The DMS text uses the byte 0xB0 as its degree sign, as the program reads it.
struct InputCase {
  const char* name;
  std::string dms;
  double input;
};

// Lets gtest print a case by its name instead of the struct's raw bytes.
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class NetworkInputs : public testing::TestWithParam<InputCase> {};

// Against values worked by hand, not against the formula restated.
TEST_P(NetworkInputs, AreNegativeDecimalDegrees) {
  // For example, 53°30'36" is 53 + 30/60 + 36/3600 = 53.51, negated to -53.51; 1e-12 allows only
  // rounding.
  EXPECT_NEAR(NetworkInput(GetParam().dms), GetParam().input, 1e-12) << GetParam().dms;
}

// Each literal is split after "\xB0" because a hex escape would otherwise swallow the following
// digits, such as the "05" of "27" 0xB0 "05'00\"".
INSTANTIATE_TEST_SUITE_P(Cases, NetworkInputs,
                         testing::Values(InputCase{"Minutes",
                                                   "27\xB0"
                                                   "05'00\"",
                                                   -27.083333333333333},
                                         InputCase{"MinutesAndSeconds",
                                                   "53\xB0"
                                                   "30'36\"",
                                                   -53.51},
                                         InputCase{"ExactQuarter",
                                                   "29\xB0"
                                                   "45'00\"",
                                                   -29.75}),
                         [](const auto& info) { return teste::NomeDeCaso(info.param.name); });

// Both forms of the same longitude must give exactly the same network input, with EXPECT_EQ and
// not a tolerance.
TEST(NetworkInputs, ReadTheSameFromDecimalAndDmsForms) {
  // LerCoordenada reads both the decimal and the spaced DMS forms on the longitude axis.
  const auto Dms = [](const char* texto) { return LerCoordenada(texto, Eixo::Longitude); };
  EXPECT_EQ(NetworkInput(Dms("53.75")), NetworkInput(Dms("53 45 00")));
  // 53.51 is 53 30 36 exactly, though its double is 53 30 35.99...: the
  // second typed is the second fed, as in the program.
  EXPECT_EQ(NetworkInput(Dms("53.51")), NetworkInput(Dms("53 30 36")));
}

}  // namespace
}  // namespace tormalis
