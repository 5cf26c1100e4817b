// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/Bandas.h"

namespace tormalis {
namespace {

TEST(Bandas, NomesETitulos) {
  EXPECT_EQ(NomeBanda(0), "ke25_f_jan");
  EXPECT_EQ(NomeBanda(IndiceBanda(2, 3)), "ei30_wm_mar");
  EXPECT_EQ(NomeBanda(51), "ei30_wm_anual");
  EXPECT_EQ(TituloBanda(49), "KE>25 (W&M) - Anual");
  EXPECT_EQ(TituloBanda(IndiceBanda(2, 2)), "EI30 (F) - Mar\xE7o");
  EXPECT_STREQ(GrandezaDaBanda(4).unidade, "MJ ha-1 ano-1");
  EXPECT_STREQ(GrandezaDaBanda(7).unidade, "MJ mm h-1 ha-1 ano-1");
}

}  // namespace
}  // namespace tormalis
