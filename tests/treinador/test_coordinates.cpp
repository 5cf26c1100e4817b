#include <gtest/gtest.h>

#include <string>

#include "treinador/Coordinates.h"
#include "model/Erros.h"

namespace tormalis {
namespace {

struct CoordinateCase {
  std::string text;
  std::string dms;
};

class CoordinateReading : public testing::TestWithParam<CoordinateCase> {};

TEST_P(CoordinateReading, GivesTheProgramsDmsText) {
  EXPECT_EQ(CoordinateToDms(GetParam().text), GetParam().dms) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoordinateReading,
    testing::Values(
        // Decimal degrees go through the program's truncating conversion.
        CoordinateCase{"29.75", "29\xB0" "45'00\""}, CoordinateCase{"51.2", "51\xB0" "12'00\""},
        CoordinateCase{" 29.583333333333332 ", "29\xB0" "34'59\""},
        CoordinateCase{"30", "30\xB0" "00'00\""},
        // DMS with the UTF-8 degree sign, the ordinal sign, blanks or colons.
        CoordinateCase{"29\xC2\xB0" "41'00\"", "29\xB0" "41'00\""},
        CoordinateCase{"29\xC2\xBA" "41'5\"", "29\xB0" "41'05\""}, CoordinateCase{"29 41 00", "29\xB0" "41'00\""},
        CoordinateCase{"29:41:00", "29\xB0" "41'00\""}, CoordinateCase{"29\xB0" "41'00\"", "29\xB0" "41'00\""}));

class CoordinateRejection : public testing::TestWithParam<std::string> {};

TEST_P(CoordinateRejection, NamesTheText) {
  try {
    CoordinateToDms(GetParam());
    FAIL() << "accepted " << GetParam();
  } catch (const Erro& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().empty() ? "empty" : GetParam()), std::string::npos)
        << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CoordinateRejection,
                         testing::Values("", "-29.75", "29,75", "abc", "5.5", "123.0", "29\xC2\xB0" "41'",
                                         "29\xC2\xB0" "61'00\"", "29\xC2\xB0" "41'00\"12", "29.5\xC2\xB0" "41'00\"",
                                         "nan", "29\xC2\xB0" "4100\""));

struct InputCase {
  std::string dms;
  double input;
};

class NetworkInputs : public testing::TestWithParam<InputCase> {};

TEST_P(NetworkInputs, AreNegativeDegreesInTheEvaluatorsOrder) {
  EXPECT_EQ(NetworkInput(GetParam().dms), GetParam().input) << GetParam().dms;
}

INSTANTIATE_TEST_SUITE_P(Cases, NetworkInputs,
                         testing::Values(InputCase{"27\xB0" "05'00\"", -27.0 + -5.0 / 60},
                                         InputCase{"53\xB0" "30'36\"", (-53.0 + -30.0 / 60) + -36.0 / 3600},
                                         InputCase{"29\xB0" "45'00\"", -29.75}));

TEST(NetworkInputs, ReadTheSameFromDecimalAndDmsForms) {
  EXPECT_EQ(NetworkInput(CoordinateToDms("53.75")), NetworkInput(CoordinateToDms("53 45 00")));
  // Truncation, as in the program: 53.51 is 53 30 35.99..., fed as 53 30 35.
  EXPECT_EQ(NetworkInput(CoordinateToDms("53.51")), NetworkInput(CoordinateToDms("53 30 35")));
}

}  // namespace
}  // namespace tormalis
