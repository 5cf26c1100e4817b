// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output whose failed writes are kept and told.
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/Cp1252.h"
#include "base/SaidaDescritor.h"

namespace tormalis {
namespace {

// /dev/full refuses every write with ENOSPC. Concluir returns a CP1252 message that joins the name
// given to the constructor with the system's reason.
TEST(SaidaDescritor, UmaEscritaQueFalhaViraAMensagemDoSistema) {
  const int cheio = open("/dev/full", O_WRONLY);
  ASSERT_GE(cheio, 0);
  {
    SaidaDescritor saida(cheio,
                         "a sa\xED"
                         "da padr\xE3o");
    saida << std::string(100, 'x') << '\n';
    EXPECT_EQ(Cp1252ParaUtf8(saida.Concluir()),
              "Não foi possível escrever a saída padrão: não há espaço livre no disco.");
  }
  close(cheio);
}

// When every write succeeds, Concluir returns an empty string, and the bytes reach the descriptor.
TEST(SaidaDescritor, TudoEscritoNaoTemMensagem) {
  int tubo[2];
  ASSERT_EQ(pipe(tubo), 0);
  {
    SaidaDescritor saida(tubo[1],
                         "a sa\xED"
                         "da padr\xE3o");
    saida << "Localidade: Santa Maria\n";
    EXPECT_EQ(saida.Concluir(), "");
  }
  close(tubo[1]);
  char lido[64] = {};
  // "Localidade: Santa Maria\n" is 11 + 1 + 5 + 1 + 5 + 1 = 24 bytes.
  EXPECT_EQ(read(tubo[0], lido, sizeof lido), 24);
  EXPECT_EQ(std::string(lido), "Localidade: Santa Maria\n");
  close(tubo[0]);
}

}  // namespace
}  // namespace tormalis
