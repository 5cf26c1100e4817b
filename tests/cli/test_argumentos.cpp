// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/Argumentos.h"

namespace tormalis {
namespace {

// --lat takes a value; -o and --saida name one option; --pdf, with false, takes none.
const std::vector<Opcao> kOpcoes = {{"--lat"}, {"-o", "--saida"}, {"--pdf", "", false}};

TEST(Argumentos, FormasDeDarValores) {
  // The 3 is the most operands allowed: "-" counts as one, and after "--" even "--lat" is an
  // operand.
  const Argumentos a({"--lat", "-29.5", "--saida=x.csv", "--pdf", "nome", "-", "--", "--lat"},
                     kOpcoes, 3);
  EXPECT_EQ(a.Valor("--lat"), "-29.5");
  EXPECT_EQ(a.Valor("-o"), "x.csv");
  EXPECT_TRUE(a.Tem("--pdf"));
  EXPECT_FALSE(a.Ajuda());
  EXPECT_EQ(a.Operandos(), (std::vector<std::string>{"nome", "-", "--lat"}));
  EXPECT_EQ(Argumentos({"-o", "s.tif"}, kOpcoes, 0).Exigir("-o"), "s.tif");
  EXPECT_TRUE(Argumentos({"-h"}, kOpcoes, 0).Ajuda());
  EXPECT_TRUE(Argumentos({"--help"}, kOpcoes, 0).Ajuda());
}

TEST(Argumentos, UsoIncorreto) {
  const std::vector<std::vector<std::string>> casos = {
      {"--x"}, {"--lat"}, {"--lat", "1", "--lat", "2"}, {"--pdf=sim"}, {"a", "b"}, {"-o"}};
  // In order: an unknown option, --lat with no value, --lat twice, a value given to --pdf, two
  // operands where one is allowed, and -o with no value.
  for (const auto& caso : casos) EXPECT_THROW(Argumentos(caso, kOpcoes, 1), EUso) << caso[0];
  EXPECT_THROW(Argumentos({}, kOpcoes, 0).Exigir("--lat"), EUso);
}

}  // namespace
}  // namespace tormalis
