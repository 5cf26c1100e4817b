// SPDX-License-Identifier: GPL-3.0-or-later
// File names made from the names of a batch's points.
#include <string>

#include <gtest/gtest.h>

#include "base/NomeArquivo.h"
#include "tests/support/NomeCaso.h"

namespace tormalis {
namespace {

// One input to NomeArquivoSeguro and the name it must yield; nome labels the case in gtest output.
struct CasoNome {
  const char* nome;
  std::string entrada;
  std::string esperado;
};

class CasosNomeArquivo : public ::testing::TestWithParam<CasoNome> {};

TEST_P(CasosNomeArquivo, UmSoNomeNaPasta) {
  EXPECT_EQ(NomeArquivoSeguro(GetParam().entrada), GetParam().esperado);
}

// CP1252 input comes back as UTF-8, and path steps such as "../" are dropped rather than kept as
// underscores. Leading dots and trailing dots or spaces are removed, a reserved device name gets a
// trailing underscore, and a direction override becomes '_'.
INSTANTIATE_TEST_SUITE_P(
    Casos, CasosNomeArquivo,
    ::testing::Values(CasoNome{"Simples", "Santa Maria", "Santa_Maria"},
                      CasoNome{"AcentosUtf8", "S\xC3\xA3o Borja", "S\xC3\xA3o_Borja"},
                      CasoNome{"AcentosCp1252ViramUtf8", "S\xE3o Borja", "S\xC3\xA3o_Borja"},
                      CasoNome{"Barras", "a/b\\c", "a_b_c"},
                      CasoNome{"SubidaDePasta", "../../etc/passwd", "etc_passwd"},
                      CasoNome{"Controles",
                               "a\tb\nc\x01"
                               "d\x7F"
                               "e\r",
                               "a_b_c_d_e"},
                      CasoNome{"ProibidosNoWindows", "x<y>z:w\"v|u?t*s", "x_y_z_w_v_u_t_s"},
                      CasoNome{"PontoNoComeco", ".oculto", "oculto"},
                      CasoNome{"PontoNoFim", "nome. ", "nome"}, CasoNome{"SoSeparadores", "/// .. ", ""},
                      CasoNome{"Vazio", "", ""},
                      CasoNome{"InversaoDeDirecao", "fatura\xE2\x80\xAEgnp.exe", "fatura_gnp.exe"},
                      CasoNome{"Dispositivo", "CON", "CON_"},
                      CasoNome{"Longo", std::string(200, 'x'), std::string(kMaximoNomeArquivo, 'x')},
                      // Cut between characters, never inside one.
                      CasoNome{"LongoComAcentos",
                               [] {
                                 // 100 two-byte characters make 200 bytes. The expected
                                 // kMaximoNomeArquivo / 2 characters show the cut lands on a
                                 // character boundary.
                                 std::string s;
                                 for (int i = 0; i < 100; ++i) s += "\xC3\xA1";
                                 return s;
                               }(),
                               [] {
                                 std::string s;
                                 for (std::size_t i = 0; i < kMaximoNomeArquivo / 2; ++i) s += "\xC3\xA1";
                                 return s;
                               }()}),
    teste::PeloNome());

// Numbering starts at _2 and is shared by names that differ only in case. So "SANTA_MARIA" gets _3
// because "Santa_Maria" and "Santa_Maria_2" are taken. An empty name becomes "ponto", and another
// extension starts its own count.
TEST(NomesUnicos, NomesRepetidosGanhamNumero) {
  NomesUnicos nomes;
  EXPECT_EQ(nomes.Reservar("Santa_Maria", ".png"), "Santa_Maria.png");
  EXPECT_EQ(nomes.Reservar("Santa_Maria", ".png"), "Santa_Maria_2.png");
  // Some file systems do not tell case apart.
  EXPECT_EQ(nomes.Reservar("SANTA_MARIA", ".png"), "SANTA_MARIA_3.png");
  // A name that looks like a numbered one is not handed out twice either.
  EXPECT_EQ(nomes.Reservar("Santa_Maria_2", ".png"), "Santa_Maria_2_2.png");
  EXPECT_EQ(nomes.Reservar("", ".png"), "ponto.png");
  EXPECT_EQ(nomes.Reservar("Santa_Maria", ".svg"), "Santa_Maria.svg");
}

}  // namespace
}  // namespace tormalis
