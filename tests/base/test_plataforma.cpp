// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "base/Cp1252.h"
#include "base/Plataforma.h"

using namespace tormalis;

// Leading and trailing spaces, an explicit sign, an exponent and a missing digit on either side of
// the point are all accepted. An underflowing value such as 1e-400 reads as 0.
TEST(StrToFloat, LeASintaxeDaPlataforma) {
  struct Caso {
    const char* texto;
    double valor;
  };
  for (auto c : {Caso{"-29", -29}, Caso{"-5 ", -5}, Caso{" 7", 7}, Caso{"+3", 3}, Caso{"1.5E-3", 1.5e-3},
                 Caso{"-2e+01", -20}, Caso{".5", 0.5}, Caso{"5.", 5}, Caso{"1e-400", 0.0}}) {
    EXPECT_DOUBLE_EQ(StrToFloat(c.texto), c.valor) << c.texto;
  }
}

// Malformed text raises EConversao with the exact quoted message. A well-formed value too large
// for a double, such as 1e400, raises EPontoFlutuante instead.
TEST(StrToFloat, RecusaComAMensagemExata) {
  for (const char* texto : {"- 5", "-  ", "-", "0,5", "x1", "", "1e", "+-1"}) {
    try {
      StrToFloat(texto);
      ADD_FAILURE() << texto;
    } catch (const EConversao& e) {
      EXPECT_EQ(e.what(), "'" + std::string(texto) + "' is not a valid floating point value");
    }
  }
  EXPECT_THROW(StrToFloat("1e400"), EPontoFlutuante);
}

// Unlike StrToFloat, a trailing space is refused. 2147483648 is one past the largest 32-bit int,
// so it is refused while 2147483647 is read.
TEST(StrToInt, LeERecusa) {
  EXPECT_EQ(StrToInt("0"), 0);
  EXPECT_EQ(StrToInt("-9999"), -9999);
  EXPECT_EQ(StrToInt(" 42"), 42);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
  for (const char* texto : {"2147483648", "12 ", "1.5", "", "abc", "-"}) {
    try {
      StrToInt(texto);
      ADD_FAILURE() << texto;
    } catch (const EConversao& e) {
      EXPECT_EQ(e.what(), "'" + std::string(texto) + "' is not a valid integer value");
    }
  }
}

// Ties go to the even neighbour: 100.5 gives 100 and 101.5 gives 102.
TEST(Round, MeiosVaoParaOPar) {
  EXPECT_EQ(Round(0.5L), 0);
  EXPECT_EQ(Round(1.5L), 2);
  EXPECT_EQ(Round(-0.5L), 0);
  EXPECT_EQ(Round(100.5L), 100);
  EXPECT_EQ(Round(101.5L), 102);
  EXPECT_EQ(Round(-9999.0L), -9999);
}

// The double overload rounds every double as the extended one does.
TEST(Round, DoubleIgualAoEstendido) {
  // A fixed seed makes the run repeatable. Even i produce exact halves to exercise the tie rule,
  // and odd i produce arbitrary values.
  std::mt19937_64 gerador(3);
  std::uniform_real_distribution<double> faixa(-5000.0, 5000.0);
  for (int i = 0; i < 20000; ++i) {
    const double v = i % 2 ? faixa(gerador) : std::round(faixa(gerador) * 2.0) / 2.0;
    ASSERT_EQ(Round(v), Round(static_cast<long double>(v))) << v;
  }
  // 4503599627370495.5 is 2^52 − 0.5, a half-way value at the edge of double precision.
  for (double v : {0.5, 1.5, -0.5, -2.5, 100.5, 101.5, 4503599627370495.5, -0.0})
    EXPECT_EQ(Round(v), Round(static_cast<long double>(v))) << v;
  // NaN, infinities and ±1e19, out of range for an integer result, raise EPontoFlutuante in both
  // overloads.
  for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e19, -1e19})
    EXPECT_THROW(Round(v), EPontoFlutuante) << v;
}

// Each failing case checks the exact message and then rethrows, so EXPECT_THROW also checks the
// exception type.
TEST(Dividir, LevantaOsErrosDaPlataforma) {
  EXPECT_THROW(
      {
        try {
          Dividir(1.0, 0.0);
        } catch (const EPontoFlutuante& e) {
          EXPECT_STREQ(e.what(), "Floating point division by zero");
          throw;
        }
      },
      EPontoFlutuante);
  EXPECT_THROW(
      {
        try {
          Dividir(0.0, 0.0);
        } catch (const EPontoFlutuante& e) {
          EXPECT_STREQ(e.what(), "Invalid floating point operation");
          throw;
        }
      },
      EPontoFlutuante);
  EXPECT_THROW(
      {
        try {
          Dividir(1e308, 1e-308);
        } catch (const EPontoFlutuante& e) {
          EXPECT_STREQ(e.what(), "Floating point overflow");
          throw;
        }
      },
      EPontoFlutuante);
  // An underflowing quotient returns 0 with no exception.
  EXPECT_EQ(Dividir(1e-308, 1e300), 0.0);  // underflow is silent
}

// Á, ° and € map to CP1252 bytes 0xC1, 0xB0 and 0x80 and back without loss. A cut UTF-8 sequence
// gives one '?' per byte, and a character outside CP1252 gives a single '?'.
TEST(Cp1252, IdaEVoltaDeAcentosESinais) {
  const std::string utf8 = "Água Santa São José dos Ausentes 29°41'00\" €";
  std::string cp = Utf8ParaCp1252(utf8);
  EXPECT_EQ(static_cast<unsigned char>(cp[0]), 0xC1);
  EXPECT_NE(cp.find('\xB0'), std::string::npos);
  EXPECT_EQ(static_cast<unsigned char>(cp.back()), 0x80);
  EXPECT_EQ(Cp1252ParaUtf8(cp), utf8);
  EXPECT_EQ(Utf8ParaCp1252("\xE2\x82"), "??");  // cut sequence
  EXPECT_EQ(Utf8ParaCp1252("日"), "?");
}
