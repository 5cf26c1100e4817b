// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "terminal/Argumentos.h"
#include "terminal/Ferramenta.h"

namespace tormalis {
namespace {

// A case name, the body to run, the expected exit status and the expected text on std::cerr.
struct CasoFerramenta {
  const char* nome;
  std::function<int()> corpo;
  int saida;
  std::string erros;
};

class Ferramenta : public testing::TestWithParam<CasoFerramenta> {};

// std::cerr's buffer is swapped so RodarFerramenta's messages are captured, then restored before
// the expectations so failures print normally.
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
                                     // Unlike EUso, whose message gets a trailing period, this
                                     // message comes out after the tool's name with its bytes
                                     // unchanged and nothing appended.
                                     throw std::runtime_error(
                                         "sa\xC3\xAD"
                                         "da cheia");
                                   },
                                   1,
                                   "ferramenta: sa\xC3\xAD"
                                   "da cheia\n"}),
    [](const testing::TestParamInfo<CasoFerramenta>& i) { return std::string(i.param.nome); });

// With a table: the body runs only with its operands, and never for --help.
TEST(FerramentaComTabela, LeOsArgumentosAntesDoCorpo) {
  // A usage line and no options; with the 2 passed to RodarFerramenta below, from 2 to 3 operands
  // are accepted.
  const DefinicaoComando tabela{"usage: ferramenta A B [C]\n", "", {}, 3};
  int vezes = 0;
  // Counts the runs and returns the operand count as the exit status, so the test sees what
  // reached the body.
  const auto corpo = [&](const Argumentos& a) {
    ++vezes;
    return static_cast<int>(a.Operandos().size());
  };
  // The tool's name goes first, as argv[0]; the char pointers point into argumentos, which lives
  // through the call. Both output streams are captured for the returned tuple.
  const auto rodar = [&](std::vector<std::string> argumentos) {
    argumentos.insert(argumentos.begin(), "ferramenta");
    std::vector<char*> argv;
    for (std::string& a : argumentos) argv.push_back(a.data());
    std::ostringstream saida, erros;
    std::streambuf* antesSaida = std::cout.rdbuf(saida.rdbuf());
    std::streambuf* antesErros = std::cerr.rdbuf(erros.rdbuf());
    const int status =
        RodarFerramenta("ferramenta", tabela, 2, static_cast<int>(argv.size()), argv.data(), corpo);
    std::cout.rdbuf(antesSaida);
    std::cerr.rdbuf(antesErros);
    return std::make_tuple(status, saida.str(), erros.str());
  };
  // --help prints the help on std::cout and exits 0 without the body.
  EXPECT_EQ(rodar({"--help"}), std::make_tuple(0, TextoAjuda(tabela), std::string()));
  // One operand is below the minimum of 2: the help goes to std::cerr with status 2.
  EXPECT_EQ(rodar({"a"}), std::make_tuple(2, std::string(), TextoAjuda(tabela)));
  EXPECT_EQ(vezes, 0);
  EXPECT_EQ(std::get<0>(rodar({"a", "b", "c"})), 3);
  // Four operands exceed the limit of 3: status 2 and no run.
  EXPECT_EQ(std::get<0>(rodar({"a", "b", "c", "d"})), 2);
  // Only the three-operand call reached the body.
  EXPECT_EQ(vezes, 1);
}

}  // namespace
}  // namespace tormalis
