// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "location/Graus.h"
#include "location/Quadro.h"
#include "tests/support/NomeCaso.h"

namespace tormalis {
namespace {

// Builds the fixed-width text that the parser reads: two digits of degrees, a separator byte, two
// of minutes, an apostrophe, two of seconds and a quote, so the fields sit at offsets 0, 3 and 6.
// The buffer holds those 9 characters plus the terminator.
std::string Dms(int graus, int minutos, int segundos) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d\xB0%02d'%02d\"", graus, minutos, segundos);
  return texto;
}

// A text to parse and the exact double it must give.
struct CasoLeitura {
  const char* nome;
  std::string dms;
  double graus;
};

class LeituraDms : public testing::TestWithParam<CasoLeitura> {};

// Compares doubles exactly, so each expected value must be the double that the sum itself
// produces: 27°05'00" is 27 + 5/60, which is 27.083333333333332.
TEST_P(LeituraDms, DaGraus) { EXPECT_EQ(DMSParaGraus(GetParam().dms), GetParam().graus) << GetParam().dms; }

// The fields are read at fixed offsets, whatever sits between them: in " 9" "5 ' 0" the degrees
// are " 9", the minutes "5 " and the seconds " 0". Values are summed without a range check, so
// 29°75' gives 29 + 75/60 = 30.25. In "29" "45'0" the seconds field takes "0" plus one missing
// character, read as a blank.
INSTANTIATE_TEST_SUITE_P(Casos, LeituraDms,
                         testing::Values(CasoLeitura{"29_45_00", Dms(29, 45, 0), 29.75},
                                         CasoLeitura{"27_05_00", Dms(27, 5, 0), 27.083333333333332},
                                         CasoLeitura{"00_00_00", Dms(0, 0, 0), 0.0},
                                         // Minutes and seconds have no range test.
                                         CasoLeitura{"Minutos75", Dms(29, 75, 0), 30.25},
                                         CasoLeitura{"Segundos90", Dms(29, 0, 90), 29 + 1.5 / 60},
                                         // The separators are not examined.
                                         CasoLeitura{"OutrosSeparadores", "29x45y00z", 29.75},
                                         // Blanks around a digit are skipped; a sign is allowed.
                                         CasoLeitura{"BrancosEntreDigitos",
                                                     " 9\xB0"
                                                     "5 ' 0\"",
                                                     9.0 + 5.0 / 60},
                                         CasoLeitura{"Negativo",
                                                     "-1\xB0"
                                                     "00'00\"",
                                                     -1.0},
                                         // A short text reads its missing characters as blanks.
                                         CasoLeitura{"TextoCurto",
                                                     "29\xB0"
                                                     "45'0",
                                                     29.75}),
                         teste::PeloNome());

// A text that must be refused and the exact what() text expected.
struct CasoFalha {
  const char* nome;
  std::string dms;
  std::string mensagem;
};

class DmsInvalido : public testing::TestWithParam<CasoFalha> {};

// The message quotes the two characters of the first field that fails: "2a", "+ " (a sign with no
// digit) and "4," (a comma is no decimal point). A blank or absent field shows as two blanks; "29"
// "45'" is only 6 characters long, so its seconds are absent.
TEST_P(DmsInvalido, LevantaOErroDeConversaoNomeandoOPedaco) {
  try {
    DMSParaGraus(GetParam().dms);
    FAIL() << "accepted " << GetParam().dms;
  } catch (const EConversao& e) {
    // what() returns const char*, and comparing it with the std::string compares the contents, not
    // the pointers.
    EXPECT_EQ(e.what(), GetParam().mensagem);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, DmsInvalido,
                         testing::Values(CasoFalha{"GrausEmBranco",
                                                   "  \xB0"
                                                   "00'00\"",
                                                   "'  ' is not a valid floating point value"},
                                         CasoFalha{"MinutosEmBranco", "29\xB0  '00\"",
                                                   "'  ' is not a valid floating point value"},
                                         CasoFalha{"SegundosEmBranco",
                                                   "29\xB0"
                                                   "45'  \"",
                                                   "'  ' is not a valid floating point value"},
                                         CasoFalha{"LetraNosGraus",
                                                   "2a\xB0"
                                                   "45'00\"",
                                                   "'2a' is not a valid floating point value"},
                                         CasoFalha{"SoSinalNosMinutos", "29\xB0+ '00\"",
                                                   "'+ ' is not a valid floating point value"},
                                         CasoFalha{"VirgulaNosMinutos",
                                                   "29\xB0"
                                                   "4,'00\"",
                                                   "'4,' is not a valid floating point value"},
                                         CasoFalha{"SemSegundos",
                                                   "29\xB0"
                                                   "45'",
                                                   "'  ' is not a valid floating point value"},
                                         CasoFalha{"Vazio", "", "'  ' is not a valid floating point value"}),
                         teste::PeloNome());

// A degree value and the text GrausParaDMS must write for it.
struct CasoEscrita {
  double graus;
  std::string dms;
};

class EscritaDms : public testing::TestWithParam<CasoEscrita> {};

// The cases pin down the truncation: 29.9999999 is 3599.99964 seconds past 29°, yet it stays
// 29°59'59" instead of rounding up to 30°. Meanwhile 28.65, stored as a double just below 28.65,
// still writes 39 minutes and not 38.
TEST_P(EscritaDms, TruncaCadaParte) { EXPECT_EQ(GrausParaDMS(GetParam().graus), GetParam().dms); }

INSTANTIATE_TEST_SUITE_P(
    Casos, EscritaDms,
    testing::Values(CasoEscrita{51.2, Dms(51, 12, 0)}, CasoEscrita{LatMin, Dms(27, 5, 0)},
                    CasoEscrita{29.75, Dms(29, 45, 0)}, CasoEscrita{30.25, Dms(30, 15, 0)},
                    CasoEscrita{29.9999999, Dms(29, 59, 59)}, CasoEscrita{28.65, Dms(28, 39, 0)},
                    CasoEscrita{LonMax, Dms(57, 38, 29)}),
    [](const auto& info) { return teste::NomeDeCaso(info.param.dms); });

// A NaN or infinite input throws EPontoFlutuante and produces no text.
TEST(EscritaDms, NaoFinitoEhOperacaoInvalida) {
  EXPECT_THROW(GrausParaDMS(std::numeric_limits<double>::quiet_NaN()), EPontoFlutuante);
  EXPECT_THROW(GrausParaDMS(std::numeric_limits<double>::infinity()), EPontoFlutuante);
}

// The typed text and the text that comes back after parsing and writing it again.
struct CasoIdaVolta {
  std::string digitado;
  std::string devolvido;
};

class IdaVolta : public testing::TestWithParam<CasoIdaVolta> {};

TEST_P(IdaVolta, DaOTextoEsperado) {
  // Parses and writes again; the last case shows that the output is normalised, so 29°75'00"
  // returns as 30°15'00".
  EXPECT_EQ(GrausParaDMS(DMSParaGraus(GetParam().digitado)), GetParam().devolvido);
}

INSTANTIATE_TEST_SUITE_P(Casos, IdaVolta,
                         testing::Values(CasoIdaVolta{Dms(29, 35, 0), Dms(29, 35, 0)},
                                         CasoIdaVolta{Dms(27, 0, 2), Dms(27, 0, 2)},
                                         CasoIdaVolta{Dms(31, 30, 30), Dms(31, 30, 30)},
                                         CasoIdaVolta{Dms(28, 39, 15), Dms(28, 39, 15)},
                                         CasoIdaVolta{Dms(53, 48, 0), Dms(53, 48, 0)},
                                         CasoIdaVolta{Dms(29, 45, 0), Dms(29, 45, 0)},
                                         CasoIdaVolta{Dms(30, 0, 0), Dms(30, 0, 0)},
                                         CasoIdaVolta{Dms(29, 75, 0), Dms(30, 15, 0)}),
                         [](const auto& info) { return teste::NomeDeCaso(info.param.digitado); });

// Over every text of two-digit degrees a round trip gives the same point:
// no second lost (truncating 14.999... seconds once lost one in two), none
// gained.
TEST(IdaVolta, NuncaGanhaUmSegundo) {
  // Covers 90 × 60 × 60 = 324000 texts; ASSERT stops at the first bad one instead of reporting
  // thousands.
  for (int graus = 10; graus <= 99; ++graus)
    for (int minutos = 0; minutos < 60; ++minutos)
      for (int segundos = 0; segundos < 60; ++segundos) {
        const std::string volta = GrausParaDMS(DMSParaGraus(Dms(graus, minutos, segundos)));
        // Both sides are two digits, so comparing the strings orders them as numbers; this catches
        // a written "60" in the minutes or seconds.
        ASSERT_LT(volta.substr(3, 2), "60") << volta;
        ASSERT_LT(volta.substr(6, 2), "60") << volta;
        // The input in whole seconds, e.g. 29°45'00" is (29·60 + 45)·60 = 107100.
        const int antes = (graus * 60 + minutos) * 60 + segundos;
        // Re-reads the written text and rounds to whole seconds, so a difference of one second in
        // either direction fails.
        const int depois = static_cast<int>(std::lround(DMSParaGraus(volta) * 3600));
        ASSERT_EQ(depois, antes) << Dms(graus, minutos, segundos) << " -> " << volta;
      }
}

}  // namespace
}  // namespace tormalis
