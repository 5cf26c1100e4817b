// SPDX-License-Identifier: GPL-3.0-or-later
#include <sstream>

#include <gtest/gtest.h>

#include "terminal/BarraProgresso.h"

namespace tormalis {
namespace {

// The bar is 30 characters wide and fills in proportion, 15 for 5/10; a total of zero counts as
// complete, at 100%.
TEST(BarraProgresso, Linha) {
  EXPECT_EQ(BarraProgresso::Linha("lote", 0, 10), "lote [                              ] 0% (0/10)");
  EXPECT_EQ(BarraProgresso::Linha("lote", 5, 10), "lote [###############               ] 50% (5/10)");
  EXPECT_EQ(BarraProgresso::Linha("x", 10, 10), "x [##############################] 100% (10/10)");
  EXPECT_EQ(BarraProgresso::Linha("x", 0, 0), "x [##############################] 100% (0/0)");
}

// An inactive bar writes nothing. An active one starts each update with '\r' to redraw the line,
// and Concluir adds only the closing newline.
TEST(BarraProgresso, SoNumTerminal) {
  std::ostringstream inativa, ativa;
  {
    BarraProgresso barra(inativa, false, "x");
    barra.Atualizar(1, 2);
    barra.Concluir();
  }
  EXPECT_EQ(inativa.str(), "");
  {
    BarraProgresso barra(ativa, true, "x");
    barra.Atualizar(1, 2);
    barra.Atualizar(2, 2);
    barra.Concluir();
  }
  EXPECT_EQ(ativa.str(),
            "\r" + BarraProgresso::Linha("x", 1, 2) + "\r" + BarraProgresso::Linha("x", 2, 2) + "\n");
}

}  // namespace
}  // namespace tormalis
