// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include <gtest/gtest.h>

#include "query_core/BuscaMunicipio.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

// Keys drop case, accents, spaces, hyphens and apostrophes, so differently written forms of a name
// share one key.
TEST(ChaveNome, SemCaixaAcentosEspacosNemPontuacao) {
  EXPECT_EQ(ChaveNome("N\xE3o-Me-Toque"), "naometoque");
  EXPECT_EQ(ChaveNome("nao me toque"), "naometoque");
  EXPECT_EQ(ChaveNome("Sant'Ana do Livramento"), "santanadolivramento");
  EXPECT_EQ(ChaveNome("\xC1GUA SANTA"), "aguasanta");
  EXPECT_EQ(ChaveNome("S\xE3o Jos\xE9 do Norte"), "saojosedonorte");
  EXPECT_EQ(ChaveNome("Chu\xED"), "chui");
  // Split so the hex escape stops before the "a", which would otherwise be read as another hex
  // digit.
  EXPECT_EQ(ChaveNome("Cap\xE3o da Can\xF4"
                      "a"),
            "capaodacanoa");
}

class Busca : public testing::Test {
 protected:
  void SetUp() override {
    const std::string arquivo = pasta_.Texto() + "ERRS.bin";
    const char* lat =
        "29\xB0"
        "00'00\"";
    // Indices follow the order written: 0 to 7. The two "Igual" entries test duplicate names, and
    // all share one coordinate.
    EscreverArquivoLocalidades(arquivo, {{"Santa Maria", lat, lat},
                                         {"Santa Maria do Herval", lat, lat},
                                         {"Santa Rosa", lat, lat},
                                         {"S\xE3o Jos\xE9 do Norte", lat, lat},
                                         {"Porto Alegre", lat, lat},
                                         {"Pelotas", lat, lat},
                                         {"Igual", lat, lat},
                                         {"Igual", lat, lat}});
    bd_.LerArquivo(arquivo);
  }
  // The exception text when the search fails, or an empty string when it finds an index.
  std::string Mensagem(const std::string& nome) {
    try {
      ProcurarMunicipio(bd_, nome);
    } catch (const EMunicipioNaoEncontrado& e) {
      return e.what();
    }
    return "";
  }
  teste::PastaTemporaria pasta_;
  TBDErosividade bd_;
};

TEST_F(Busca, NomeIgualOuComecoUnico) {
  struct {
    const char* nome;
    int indice;
  } casos[] = {{"Santa Maria", 0},
               {"SANTA MARIA", 0},
               {"santa maria do herval", 1},
               {"sao jose do norte", 3},
               {"Sao-Jose do Norte", 3},
               {"porto", 4},
               {"Pel", 5},
               {"Santa R", 2}};
  // An exact key wins over a prefix: "Santa Maria" is also the start of "Santa Maria do Herval",
  // yet it gives 0. A unique prefix such as "porto" gives 4.
  for (const auto& c : casos) EXPECT_EQ(ProcurarMunicipio(bd_, c.nome), c.indice) << c.nome;
}

TEST_F(Busca, AmbiguoListaOsCandidatos) {
  EXPECT_EQ(Mensagem("Santa"),
            "O nome \"Santa\" \xE9 amb\xEDguo: Santa Maria, Santa Maria do Herval, Santa Rosa.");
  // Two equal names are still ambiguous; both are listed.
  EXPECT_EQ(Mensagem("igual"), "O nome \"igual\" \xE9 amb\xEDguo: Igual, Igual.");
}

TEST_F(Busca, DesconhecidoListaOsMaisProximos) {
  const std::string mensagem = Mensagem("Pelotaz");
  EXPECT_EQ(mensagem.rfind("Munic\xEDpio \"Pelotaz\" n\xE3o encontrado. Nomes mais pr\xF3ximos: "
                           "Pelotas, ",
                           0),
            0u)
      << mensagem;
  // With no commas in the fixed text or in the stored names, four commas mean exactly five near
  // names are listed, Pelotas first.
  EXPECT_EQ(std::count(mensagem.begin(), mensagem.end(), ','), 4);
  // An empty name is reported as not found rather than matching every name as a prefix.
  EXPECT_NE(Mensagem("").find("n\xE3o encontrado"), std::string::npos);
}

}  // namespace
}  // namespace tormalis
