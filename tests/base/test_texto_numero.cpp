// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <limits>

#include <gtest/gtest.h>

#include "base/TextoNumero.h"

namespace tormalis {
namespace {

TEST(TextoCurto, LeDeVoltaOMesmoDouble) {
  for (double v :
       {0.0, 1.0, 0.1, 2.0 / 3.0, 6643.123456789, 1e-300, -7.5, std::numeric_limits<double>::max()}) {
    const std::string texto = TextoCurto(v);
    double lido = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), lido);
    EXPECT_EQ(lido, v) << texto;
  }
  EXPECT_EQ(TextoCurto(0.1), "0.1");
  EXPECT_EQ(TextoCurto(6643.0), "6643");
}

}  // namespace
}  // namespace tormalis
