// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>

#include <gtest/gtest.h>

#include "base/FormatoNumero.h"

using namespace tormalis;

// The pair passed as separators puts the decimal mark first and the thousands mark second, so
// {'.', ','} yields "1,234.57" while kSeparadoresBrasil yields "1.234,57". Rounding happens before
// grouping, so 999.996 at two places carries into a new group as "1.000,00". A result that rounds
// to zero loses its sign, as -0.001 gives "0,00". A half with no places, -1234.5, gives "-1.234".
TEST(FormatoNumero, SegueOsSeparadoresDados) {
  EXPECT_EQ(FormatarNumero(1234.567, 2, {'.', ','}), "1,234.57");
  struct Caso {
    double valor;
    int casas;
    const char* texto;
  };
  for (auto c : std::vector<Caso>{{1234.567, 2, "1.234,57"},
                                  {98765.4, 0, "98.765"},
                                  {0, 2, "0,00"},
                                  {0, 0, "0"},
                                  {0.004, 2, "0,00"},
                                  {999.996, 2, "1.000,00"},
                                  {999.4, 0, "999"},
                                  {999.6, 0, "1.000"},
                                  {5678.4, 0, "5.678"},
                                  {1234567.891, 2, "1.234.567,89"},
                                  {-1234.5, 0, "-1.234"},
                                  {-0.001, 2, "0,00"},
                                  {-2.5, 2, "-2,50"},
                                  {100, 0, "100"}}) {
    // Streaming the value makes a failing case name itself in the output.
    EXPECT_EQ(FormatarNumero(c.valor, c.casas, kSeparadoresBrasil), c.texto) << c.valor;
  }
}
