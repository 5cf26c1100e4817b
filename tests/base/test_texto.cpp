// SPDX-License-Identifier: GPL-3.0-or-later
// Text helpers, accent folding, capped input files and the data folder.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Entrada.h"
#include "base/Erros.h"
#include "base/Texto.h"
#include "leitura/PastaDados.h"
#include "leitura/SemAcentos.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

// Aparar strips whitespace including CR and LF by default, or the characters it is given.
// SoDigitos is false for an empty string and accepts only ASCII digits.
TEST(Texto, AparaBrancosEReconheceDigitos) {
  EXPECT_EQ(Aparar(" \t29 41\r\n"), "29 41");
  EXPECT_EQ(Aparar(" \t "), "");
  EXPECT_EQ(Aparar("xx29xx", "x"), "29");
  EXPECT_TRUE(EmBranco(" \t\r"));
  EXPECT_FALSE(EmBranco(" a "));
  EXPECT_TRUE(SoDigitos("0123456789"));
  EXPECT_FALSE(SoDigitos(""));
  EXPECT_FALSE(SoDigitos("-1"));
  EXPECT_FALSE(SoDigitos("\xC2\xB2"));  // the superscript two is no digit
}

// \n, \r\n and \r each end a line. A final terminator adds no empty line, so "\r\r" gives two
// empty lines and "" gives none.
TEST(Texto, DivideLinhasComQualquerFimDeLinha) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(DividirLinhas("a\nb\r\nc\rd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(DividirLinhas("a\n\nb\n"), (V{"a", "", "b"}));
  EXPECT_EQ(DividirLinhas("\r\r"), (V{"", ""}));
  EXPECT_EQ(DividirLinhas(""), V{});
}

// SemAcentos takes CP1252 text, lowercases it and drops accents. Ligatures expand, as Æ to "ae"
// and ß to "ss", and bytes 0x8A 0x9C become "soe". Symbols such as '>', 0xB0 and 0xD7 pass through
// unchanged.
TEST(SemAcentos, MinusculasSemAcentoOResto) {
  EXPECT_EQ(SemAcentos("N\xC3O-ME-TOQUE"), "nao-me-toque");
  EXPECT_EQ(SemAcentos("\xC1gua Santa, Chu\xED, Cap\xE3o da Can\xF4"
                       "a"),
            "agua santa, chui, capao da canoa");
  EXPECT_EQ(SemAcentos("\xC6sop \xDF \xDE \x8A\x9C"), "aesop ss th soe");
  EXPECT_EQ(SemAcentos("KE>25 \xB0 \xD7"), "ke>25 \xB0 \xD7");
}

// LetraCp1252 splits a CP1252 letter into its base, its accent and its case, and gives an empty
// result for a digit or a symbol.
TEST(SemAcentos, LetrasComAcentoECaixa) {
  const auto a = LetraCp1252(0xC3);
  ASSERT_TRUE(a);
  EXPECT_STREQ(a->base, "a");
  EXPECT_EQ(a->acento, Acento::Til);
  EXPECT_TRUE(a->maiuscula);
  const auto c = LetraCp1252(0xE7);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->acento, Acento::Cedilha);
  EXPECT_FALSE(c->maiuscula);
  EXPECT_FALSE(LetraCp1252('1'));
  EXPECT_FALSE(LetraCp1252(0xD7));  // the multiplication sign
}

// AoLadoDe appends "Dados" whether or not the folder ends in a slash. Extra trailing slashes are
// trimmed, the root stays "/", and an empty path stands for "." when a file name is joined to it.
TEST(PastaDados, UmCaminhoDecididoUmaVez) {
  const PastaDados aoLado = PastaDados::AoLadoDe("/opt/tormalis/");
  EXPECT_EQ(aoLado.Caminho(), "/opt/tormalis/Dados");
  EXPECT_EQ(aoLado.ComSeparador(), "/opt/tormalis/Dados/");
  EXPECT_EQ(aoLado.Arquivo("ERRS.bin"), "/opt/tormalis/Dados/ERRS.bin");
  EXPECT_EQ(PastaDados::AoLadoDe("/opt/tormalis").Caminho(), "/opt/tormalis/Dados");
  EXPECT_EQ(PastaDados("meus dados//").Arquivo("rs_alt.txt"), "meus dados/rs_alt.txt");
  EXPECT_EQ(PastaDados("/").Arquivo("x"), "/x");
  EXPECT_EQ(PastaDados("").Arquivo("x"), "./x");
}

// The limit is inclusive: 2048 bytes pass a limit of 2048 and are refused at 2047 with a "passa
// de" message. An endless device such as /dev/zero is refused once it reaches the limit, while
// /dev/null reads as empty. A missing file or a folder raises EEntradaSaida.
TEST(LerEntrada, LeAteOLimiteERecusaOQuePassa) {
  teste::PastaTemporaria pasta;
  const auto arquivo = pasta.Caminho() / "entrada.csv";
  teste::EscreverArquivo(arquivo, std::string(2048, 'x'));
  EXPECT_EQ(LerEntrada(arquivo.string(), 2048).size(), 2048u);
  try {
    LerEntrada(arquivo.string(), 2047);
    ADD_FAILURE();
  } catch (const Erro& e) {
    EXPECT_NE(std::string(e.what()).find("passa de"), std::string::npos) << e.what();
  }
  // A device has no size: it is read up to the limit and refused past it.
  EXPECT_THROW(LerEntrada("/dev/zero", 1 << 20), Erro);
  EXPECT_EQ(LerEntrada("/dev/null", 10), "");
  try {
    LerEntrada((pasta.Caminho() / "falta.csv").string(), 10);
    ADD_FAILURE();
  } catch (const EEntradaSaida& e) {
    EXPECT_NE(std::string(e.what()).find("falta.csv\": arquivo ou pasta inexistente."), std::string::npos)
        << e.what();
  }
  EXPECT_THROW(LerEntrada(pasta.Caminho().string(), 10), EEntradaSaida);
}

}  // namespace
}  // namespace tormalis
