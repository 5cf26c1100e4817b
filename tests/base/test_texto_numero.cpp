// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cstdio>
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

// The data tools' files were written with printf's "%.*f": the same bytes,
// ties and negative zero included, and no locale's comma.
TEST(TextoFixo, ComoPrintf) {
  for (double v : {0.0, -0.0, 0.125, 0.375, 2.5, -1.005, 0.79735, 6643.123456789, 1e-7, 1e22,
                   std::numeric_limits<double>::max()}) {
    for (int casas : {0, 1, 3, 4}) {
      char padrao[400];
      std::snprintf(padrao, sizeof padrao, "%.*f", casas, v);
      EXPECT_EQ(TextoFixo(v, casas), padrao) << v << " com " << casas << " casas";
    }
  }
}

}  // namespace
}  // namespace tormalis
