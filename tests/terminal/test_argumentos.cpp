// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "terminal/Argumentos.h"

namespace tormalis {
namespace {

// The help test shows that an option with empty help text shares the next option's line, which is
// how --lat and --lon print together. Com replaces this table's operand limit.
const DefinicaoComando kComando{"Uso: teste [--lat L] [-o S] [--pdf] [NOME]\n",
                                "Descreve o teste.\n",
                                {{"--lat", "", "L", ""},
                                 {"--lon", "", "L", "graus ao sul\ne a oeste"},
                                 {"-o", "--saida", "S",
                                  "a sa\xC3\xAD"
                                  "da"},
                                 {"--pdf", "", "", "tamb\xC3\xA9m o PDF"},
                                 {"--uma-opcao-longa", "", "", "sem espa\xC3\xA7o"},
                                 {"--conjunto", "", "PASTA", "repet\xC3\xADvel", true}},
                                3,
                                "Notas.\n"};

// A copy of kComando with a different operand limit.
DefinicaoComando Com(std::size_t maxOperandos) {
  DefinicaoComando c = kComando;
  c.maxOperandos = maxOperandos;
  return c;
}

TEST(Argumentos, FormasDeDarValores) {
  // "--saida=x.csv" is found through the name "-o"; "-" is an operand, and after "--" even "--lat"
  // is an operand.
  const Argumentos a({"--lat", "-29.5", "--saida=x.csv", "--pdf", "nome", "-", "--", "--lat"}, kComando);
  EXPECT_EQ(a.Valor("--lat"), "-29.5");
  EXPECT_EQ(a.Valor("-o"), "x.csv");
  EXPECT_TRUE(a.Tem("--pdf"));
  EXPECT_FALSE(a.Ajuda());
  EXPECT_EQ(a.Operandos(), (std::vector<std::string>{"nome", "-", "--lat"}));
  // Exigir returns the value of an option that was given.
  EXPECT_EQ(Argumentos({"-o", "s.tif"}, Com(0)).Exigir("-o"), "s.tif");
  EXPECT_TRUE(Argumentos({"-h"}, Com(0)).Ajuda());
  EXPECT_TRUE(Argumentos({"--help"}, Com(0)).Ajuda());
  // A repeatable option gathers both the spaced and the '=' forms in order; one not given yields
  // an empty vector.
  const Argumentos r({"--conjunto", "a", "--conjunto=b"}, kComando);
  EXPECT_EQ(r.Valores("--conjunto"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(r.Valores("--lat"), std::vector<std::string>{});
}

TEST(Argumentos, UsoIncorreto) {
  // With at most one operand, each case throws EUso: unknown option, missing value, repeated
  // non-repeatable option, value on a flag, two operands, and "-o" without a value.
  const std::vector<std::vector<std::string>> casos = {
      {"--x"}, {"--lat"}, {"--lat", "1", "--lat", "2"}, {"--pdf=sim"}, {"a", "b"}, {"-o"}};
  for (const auto& caso : casos) EXPECT_THROW(Argumentos(caso, Com(1)), EUso) << caso[0];
  // Exigir throws EUso when the option is absent.
  EXPECT_THROW(Argumentos({}, Com(0)).Exigir("--lat"), EUso);
}

// Names are padded to a 16-character column ("  --lat, --lon  "), continuation lines of the help
// start at that column, and a name longer than the column ("--uma-opcao-longa") gets just two
// spaces.
TEST(Argumentos, AjudaVemDaTabela) {
  EXPECT_EQ(TextoAjuda(kComando),
            "Uso: teste [--lat L] [-o S] [--pdf] [NOME]\n"
            "\n"
            "Descreve o teste.\n"
            "\n"
            "  --lat, --lon  graus ao sul\n"
            "                e a oeste\n"
            "  -o, --saida   a sa\xC3\xAD"
            "da\n"
            "  --pdf         tamb\xC3\xA9m o PDF\n"
            "  --uma-opcao-longa  sem espa\xC3\xA7o\n"
            "  --conjunto    repet\xC3\xADvel\n"
            "\n"
            "Notas.\n");
}

// Numero parses the value as the default's type and returns the default for an absent option
// (--pdf here). "1e" is not a whole number, and "0.3" is not an int, so both throw EUso.
TEST(Argumentos, NumerosDasOpcoes) {
  const Argumentos a({"--lat", "0.3", "--lon", "12", "-o", "1e"}, kComando);
  EXPECT_EQ(a.Numero("--lat", 0.0), 0.3);
  EXPECT_EQ(a.Numero("--lon", 0), 12);
  EXPECT_EQ(a.Numero<unsigned>("--pdf", 2024u), 2024u);
  EXPECT_THROW(a.Numero("-o", 0.0), EUso);
  EXPECT_THROW(a.Numero("--lat", 0), EUso);
}

}  // namespace
}  // namespace tormalis
