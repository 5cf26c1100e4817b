// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "terminal/Argumentos.h"
#include "terminal/Ferramenta.h"

namespace tormalis {
namespace {

struct CasoFerramenta {
  const char* nome;
  std::function<int()> corpo;
  int saida;
  std::string erros;
};

class Ferramenta : public testing::TestWithParam<CasoFerramenta> {};

TEST_P(Ferramenta, SaidaEMensagem) {
  const CasoFerramenta& c = GetParam();
  std::ostringstream capturado;
  std::streambuf* antes = std::cerr.rdbuf(capturado.rdbuf());
  const int saida = RodarFerramenta("ferramenta", c.corpo);
  std::cerr.rdbuf(antes);
  EXPECT_EQ(saida, c.saida);
  EXPECT_EQ(capturado.str(), c.erros);
}

// A misuse speaks the terminal's Portuguese (Windows-1252 in, UTF-8 out);
// the tools' other errors are already UTF-8 and pass as they are.
INSTANTIATE_TEST_SUITE_P(
    Casos, Ferramenta,
    testing::Values(CasoFerramenta{"CorpoDevolveSuaSaida", [] { return 3; }, 3, ""},
                    CasoFerramenta{"UsoErradoSai2",
                                   []() -> int { throw EUso("op\xE7\xE3o desconhecida: --x"); }, 2,
                                   "ferramenta: op\xC3\xA7\xC3\xA3o desconhecida: --x.\n"},
                    CasoFerramenta{"OutroErroSai1",
                                   []() -> int {
                                     throw std::runtime_error(
                                         "sa\xC3\xAD"
                                         "da cheia");
                                   },
                                   1,
                                   "ferramenta: sa\xC3\xAD"
                                   "da cheia\n"}),
    [](const testing::TestParamInfo<CasoFerramenta>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace tormalis
