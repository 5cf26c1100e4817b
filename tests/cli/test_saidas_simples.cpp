// SPDX-License-Identifier: GPL-3.0-or-later
// Small output helpers: the progress bar, the shortest number text, band names.
#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <sstream>

#include "model/Bandas.h"
#include "cli/BarraProgresso.h"
#include "cli/TextoNumero.h"

namespace tormalis {
namespace {

// The bar is 30 characters wide and filled in proportion to done over total: 5 of 10 gives 15
// hashes and 50%. A total of zero is drawn as complete, full and at 100%, with no division by
// zero.
TEST(BarraProgresso, Linha) {
  EXPECT_EQ(BarraProgresso::Linha("lote", 0, 10), "lote [                              ] 0% (0/10)");
  EXPECT_EQ(BarraProgresso::Linha("lote", 5, 10), "lote [###############               ] 50% (5/10)");
  EXPECT_EQ(BarraProgresso::Linha("x", 10, 10), "x [##############################] 100% (10/10)");
  EXPECT_EQ(BarraProgresso::Linha("x", 0, 0), "x [##############################] 100% (0/0)");
}

// When not on a terminal, nothing at all is written. On a terminal, each update begins with a
// carriage return so it overwrites the previous line, and Concluir adds a single newline.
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
  EXPECT_EQ(ativa.str(), "\r" + BarraProgresso::Linha("x", 1, 2) + "\r" +
                             BarraProgresso::Linha("x", 2, 2) + "\n");
}

// Each text must parse back with from_chars to the identical double, down to 1e-300 and up to the
// largest finite value.
TEST(TextoCurto, LeDeVoltaOMesmoDouble) {
  for (double v : {0.0, 1.0, 0.1, 2.0 / 3.0, 6643.123456789, 1e-300, -7.5,
                   std::numeric_limits<double>::max()}) {
    const std::string texto = TextoCurto(v);
    double lido = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), lido);
    EXPECT_EQ(lido, v) << texto;
  }
  // Shortest form: 0.1 has no trailing digits, and an integral value prints without a decimal
  // point.
  EXPECT_EQ(TextoCurto(0.1), "0.1");
  EXPECT_EQ(TextoCurto(6643.0), "6643");
}

// The expected names fit an index of four times the period plus the quantity, with periods 0 to 12
// (12 is annual). For example, 49 is 4·12+1, the annual KE>25 (W&M), and 51 is 4·12+3, the annual
// ei30_wm.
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
