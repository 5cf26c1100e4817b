// SPDX-License-Identifier: GPL-3.0-or-later
// The C library's conversions, which the WebAssembly build uses, held to the
// standard library's on the texts and values the program meets.
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ConversaoReal.h"
#include "model/Sha256.h"

using namespace tormalis;

namespace {

struct CasoTexto {
  const char* nome;
  const char* texto;
};

// Lets gtest print the case's name instead of its contents when a case fails.
void PrintTo(const CasoTexto& c, std::ostream* saida) { *saida << c.nome; }

class LeituraReal : public testing::TestWithParam<CasoTexto> {};

TEST_P(LeituraReal, IgualAoFromChars) {
  const std::string texto = GetParam().texto;
  const char* fim = texto.data() + texto.size();
  // Both outputs start at -7.0. Where from_chars fails, it leaves the value unchanged, so the
  // comparison below also requires LerReal to leave its output untouched.
  double esperado = -7.0, lido = -7.0;
  const auto padrao = std::from_chars(texto.data(), fim, esperado);
  const auto nosso = portatil::LerReal(texto.data(), fim, lido);
  EXPECT_EQ(nosso.ec, padrao.ec);
  // The number of characters consumed must match. For example, "3e" stops after the 3, "7." takes
  // both characters, "0x1p3" stops at the x, "29,68" stops at the comma, and "+1" and " 1" are
  // rejected at position 0.
  EXPECT_EQ(nosso.ptr - texto.data(), padrao.ptr - texto.data());
  // NaN never equals itself, so only its kind is checked. Every other value is compared bit for
  // bit with memcmp, so the sign of zero and the last bit of rounding must match.
  if (std::isnan(esperado))
    EXPECT_TRUE(std::isnan(lido));
  else
    EXPECT_EQ(std::memcmp(&lido, &esperado, sizeof lido), 0) << lido << " " << esperado;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LeituraReal,
    testing::Values(
        CasoTexto{"Inteiro", "61"}, CasoTexto{"Decimal", "61.8"}, CasoTexto{"Negativo", "-523.41"},
        CasoTexto{"Longo", "0.1000000000000000055511151231257827"}, CasoTexto{"Expoente", "1.5e-3"},
        CasoTexto{"ExpoenteMaiusculo", "2E+10"}, CasoTexto{"ExpoenteSemDigitos", "3e"},
        CasoTexto{"SemParteInteira", ".5"}, CasoTexto{"PontoFinal", "7."}, CasoTexto{"MaisInicial", "+1"},
        CasoTexto{"BrancoInicial", " 1"}, CasoTexto{"SoPonto", "."}, CasoTexto{"Vazio", ""},
        CasoTexto{"Letras", "abc"}, CasoTexto{"Hexadecimal", "0x1p3"}, CasoTexto{"Infinito", "inf"},
        CasoTexto{"InfinitoNegativo", "-Infinity"}, CasoTexto{"NaoNumero", "nan"},
        CasoTexto{"Estouro", "1e400"}, CasoTexto{"VirgulaDecimal", "29,68"},
        CasoTexto{"Meio", "0.30000000000000004"}, CasoTexto{"Subnormal", "4.9e-324"}),
    [](const testing::TestParamInfo<CasoTexto>& info) { return info.param.nome; });

struct CasoValor {
  const char* nome;
  double valor;
};

void PrintTo(const CasoValor& c, std::ostream* saida) { *saida << c.nome; }

class EscritaReal : public testing::TestWithParam<CasoValor> {};

TEST_P(EscritaReal, IgualAoToChars) {
  const double v = GetParam().valor;
  char padrao[64], nosso[64];
  // Without a format, to_chars writes the shortest text that reads back to the same double.
  // EscreverReal must write exactly the same characters.
  const auto a = std::to_chars(padrao, padrao + sizeof padrao, v);
  const auto b = portatil::EscreverReal(nosso, nosso + sizeof nosso, v);
  EXPECT_EQ(std::string(nosso, b.ptr), std::string(padrao, a.ptr));
  // Fixed notation is tried with 0, 2 and 6 decimals, and the error codes must agree. For max(),
  // the more than 300 digits overflow the 64-byte buffer, so both must report value_too_large and
  // no text is compared.
  for (int casas : {0, 2, 6}) {
    const auto c = std::to_chars(padrao, padrao + sizeof padrao, v, std::chars_format::fixed, casas);
    const auto d = portatil::EscreverRealFixo(nosso, nosso + sizeof nosso, v, casas);
    EXPECT_EQ(d.ec, c.ec) << casas << " casas";
    if (c.ec == std::errc()) {
      EXPECT_EQ(std::string(nosso, d.ptr), std::string(padrao, c.ptr)) << casas << " casas";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, EscritaReal,
                         testing::Values(CasoValor{"Zero", 0.0}, CasoValor{"ZeroNegativo", -0.0},
                                         CasoValor{"Inteiro", 151.0}, CasoValor{"Decimal", 61.8},
                                         CasoValor{"ValorDeErosividade", 1234.5678901234},
                                         CasoValor{"Negativo", -53.8}, CasoValor{"Pequeno", 0.0001234},
                                         CasoValor{"MuitoPequeno", 1.5e-9}, CasoValor{"Grande", 1e22},
                                         CasoValor{"GrandeComDigitos", 1.2345678901234568e20},
                                         CasoValor{"UmTerco", 1.0 / 3.0}, CasoValor{"Meio", 0.5},
                                         CasoValor{"Metade", 2.5},
                                         CasoValor{"DezesseteDigitos", 0.30000000000000004},
                                         CasoValor{"Maximo", std::numeric_limits<double>::max()},
                                         CasoValor{"Minimo", std::numeric_limits<double>::denorm_min()},
                                         CasoValor{"Infinito", std::numeric_limits<double>::infinity()}),
                         [](const testing::TestParamInfo<CasoValor>& info) { return info.param.nome; });

TEST(EscritaReal, BufferCurtoRecusado) {
  char texto[3];
  // Three bytes cannot hold "1234.5", so both writers must refuse with value_too_large rather than
  // write a partial text.
  EXPECT_EQ(portatil::EscreverReal(texto, texto + sizeof texto, 1234.5).ec, std::errc::value_too_large);
  EXPECT_EQ(portatil::EscreverRealFixo(texto, texto + sizeof texto, 1234.5, 2).ec,
            std::errc::value_too_large);
}

struct CasoSoma {
  const char* nome;
  std::string bytes;
};

void PrintTo(const CasoSoma& c, std::ostream* saida) { *saida << c.nome; }

class SomaPortatil : public testing::TestWithParam<CasoSoma> {};

TEST_P(SomaPortatil, IgualAoOpenSsl) {
  Sha256 padrao;
  portatil::Sha256 nossa;
  // In two pieces, so that the buffering across calls is exercised.
  const std::string& b = GetParam().bytes;
  padrao.Somar(b);
  // The split falls at a third of the length. For example, 1000 bytes go in as 333 and then 667,
  // and the reference takes the bytes whole.
  nossa.Somar(std::string_view(b).substr(0, b.size() / 3));
  nossa.Somar(std::string_view(b).substr(b.size() / 3));
  EXPECT_EQ(nossa.Hex(), padrao.Hex());
}

// 55 bytes is the longest message whose padding and length still fit one 64-byte block. 56 forces
// a second block, 64 fills one block exactly, and the empty and 1000-byte cases cover zero and
// many blocks.
INSTANTIATE_TEST_SUITE_P(Casos, SomaPortatil,
                         testing::Values(CasoSoma{"Vazio", ""}, CasoSoma{"Abc", "abc"},
                                         CasoSoma{"CinquentaECinco", std::string(55, 'a')},
                                         CasoSoma{"CinquentaESeis", std::string(56, 'a')},
                                         CasoSoma{"SessentaEQuatro", std::string(64, 'x')},
                                         CasoSoma{"VariosBlocos", std::string(1000, '\xE7')}),
                         [](const testing::TestParamInfo<CasoSoma>& info) { return info.param.nome; });

TEST(SomaPortatil, VetorConhecido) {
  portatil::Sha256 soma;
  soma.Somar("abc");
  // The expected digest is fixed here rather than taken from the other implementation, so both
  // agreeing on a wrong answer would still fail.
  EXPECT_EQ(soma.Hex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
