// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "model/CarregarRedes.h"
#include "tests/support/FixtureRedes.h"
#include "tests/support/PastaTemporaria.h"

using namespace tormalis;
using namespace tormalis::teste;

namespace {

// A complete fixture folder with small networks and a small grid.
class CarregarRedesTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    EscreverRedesFixture(pasta.Caminho(), 4, 3, 7);
    EscreverGradeFixture(pasta.Caminho(), 20, 30);
  }

  // Replaces one file of the folder.
  void Escrever(const std::string& arquivo, const std::string& texto) {
    EscreverArquivo(pasta.Caminho() / arquivo, texto);
  }
  // The text of n fixture matrices (1 x 1 each) for a network file.
  static std::string Matrizes(int n, const char* valor = "1") {
    std::string texto;
    for (int i = 0; i < n; ++i) texto += std::string("1 1\n") + valor + "\n";
    return texto;
  }

  // Members of every network from `primeiro` on (in file order) are empty.
  static bool VaziosDesde(const ConjuntoRedes& c, size_t primeiro) {
    for (const auto& rede : c.Redes)
      for (size_t m = primeiro; m < TRedeNeura::kNumMembros; ++m)
        if (rede.Membro(m).NumLinhas() != 0) return false;
    return true;
  }

  PastaTemporaria pasta;
};

}  // namespace

TEST_F(CarregarRedesTeste, PastaCompletaCarregaExatamenteOGravado) {
  const ConjuntoRedes c = CarregarRedes(pasta.Texto());
  EXPECT_TRUE(c.Falhas.empty());
  const auto esperadas = RedesFixture(4, 3, 7);
  ASSERT_EQ(c.Redes.size(), 48u);
  for (size_t j = 0; j < 48; ++j)
    for (size_t m = 0; m < TRedeNeura::kNumMembros; ++m)
      EXPECT_EQ(c.Redes[j].Membro(m).Elementos, esperadas[j].Membro(m).Elementos)
          << "network " << j << " " << TRedeNeura::kNomesMembros[m];
  EXPECT_EQ(c.GradeAltitude.Elementos, GradeFixture(20, 30).Elementos);
}

TEST_F(CarregarRedesTeste, ArquivoAusenteParaTudoDepoisDele) {
  std::filesystem::remove(pasta.Caminho() / "b2.txt");
  const ConjuntoRedes c = CarregarRedes(pasta.Texto());
  for (const auto& rede : c.Redes)
    for (size_t m = 0; m < 4; ++m) EXPECT_GT(rede.Membro(m).NumLinhas(), 0);
  EXPECT_TRUE(VaziosDesde(c, 4));
  EXPECT_EQ(c.GradeAltitude.NumLinhas(), 0);
  ASSERT_EQ(c.Falhas.size(), 1u);
  EXPECT_EQ(c.Falhas[0].Texto(), "b2.txt: arquivo n\xE3o encontrado; carga interrompida.");
  EXPECT_EQ(c.Falhas[0].membro, "b2");
  EXPECT_TRUE(c.Falhas[0].interrompeu);
}

TEST_F(CarregarRedesTeste, ArquivoIlegivelRegistradoComOCodigoDoSistema) {
  std::filesystem::remove(pasta.Caminho() / "W1.txt");
  std::filesystem::create_directory(pasta.Caminho() / "W1.txt");
  const ConjuntoRedes c = CarregarRedes(pasta.Texto());
  EXPECT_TRUE(VaziosDesde(c, 0));
  ASSERT_EQ(c.Falhas.size(), 1u);
  EXPECT_EQ(c.Falhas[0].Texto(), "W1.txt: o arquivo \xE9 uma pasta, n\xE3o um arquivo; carga interrompida.");
}

TEST_F(CarregarRedesTeste, DanoNoArquivoGuardaOLidoEPara) {
  struct Caso {
    const char* nome;
    std::string texto;
    std::string falha;
  };
  const Caso casos[] = {
      {"decimal comma", Matrizes(7) + "2 1 rede 7\n0.5\n0,5\n",
       "b1.txt, linha 17, rede 7 (b1): n\xFAmero inv\xE1lido '0,5'; carga interrompida."},
      {"negative size", Matrizes(7) + "-2 1\n",
       "b1.txt, linha 15, rede 7 (b1): tamanho negativo '-2'; carga interrompida."},
      {"impossible size", Matrizes(7) + "1000000000 1\n",
       "b1.txt, linha 15, rede 7 (b1): tamanho 1000000000 \xD7 1 maior do que o arquivo "
       "comporta; carga interrompida."},
  };
  for (const auto& c : casos) {
    Escrever("b1.txt", c.texto);
    const ConjuntoRedes r = CarregarRedes(pasta.Texto());
    ASSERT_EQ(r.Falhas.size(), 1u) << c.nome;
    EXPECT_EQ(r.Falhas[0].Texto(), c.falha) << c.nome;
    for (int j = 0; j < 7; ++j) EXPECT_EQ(r.Redes[j].b1().Elementos, (Matrix{{1}})) << c.nome;
    for (int j = 8; j < 48; ++j) EXPECT_EQ(r.Redes[j].b1().NumLinhas(), 0) << c.nome;
    for (const auto& rede : r.Redes) EXPECT_EQ(rede.W3().NumColunas(), 3) << c.nome;
    EXPECT_TRUE(VaziosDesde(r, 4)) << c.nome;
    EXPECT_EQ(r.GradeAltitude.NumLinhas(), 0) << c.nome;
  }
  // The comma case: the failing matrix keeps the value read before the comma.
  Escrever("b1.txt", casos[0].texto);
  EXPECT_EQ(CarregarRedes(pasta.Texto()).Redes[7].b1().Elementos, (Matrix{{0.5}, {0}}));
}

TEST_F(CarregarRedesTeste, ArquivoCom47MatrizesDeixaAUltimaVaziaESegue) {
  Escrever("W3.txt", Matrizes(47));
  const ConjuntoRedes c = CarregarRedes(pasta.Texto());
  EXPECT_EQ(c.Redes[46].W3().Elementos, (Matrix{{1}}));
  EXPECT_EQ(c.Redes[47].W3().NumLinhas(), 0);
  EXPECT_GT(c.Redes[47].maxt().NumLinhas(), 0);
  EXPECT_EQ(c.GradeAltitude.NumLinhas(), 20);
  ASSERT_EQ(c.Falhas.size(), 1u);
  EXPECT_FALSE(c.Falhas[0].interrompeu);
  EXPECT_EQ(c.Falhas[0].rede, 47);
  EXPECT_EQ(c.Falhas[0].Texto().substr(0, 35), "W3.txt, linha 95, rede 47 (W3): o a");
}

TEST_F(CarregarRedesTeste, FalhasDaGradeNomeiamOArquivoDaGrade) {
  Escrever("rs_alt.txt", "2 2\n1 2\n3 x\n");
  const ConjuntoRedes c = CarregarRedes(pasta.Texto());
  ASSERT_EQ(c.Falhas.size(), 1u);
  EXPECT_EQ(c.Falhas[0].Texto(), "rs_alt.txt, linha 3: n\xFAmero inv\xE1lido 'x'; carga interrompida.");
  EXPECT_EQ(c.Falhas[0].rede, -1);
  EXPECT_TRUE(VaziosDesde(c, 10));
  EXPECT_GT(c.Redes[47].maxt().NumLinhas(), 0);
}

TEST(CarregarRedes, PastaAusenteDeixa48RedesVazias) {
  const ConjuntoRedes c = CarregarRedes("/nonexistent-tormalis-folder/");
  ASSERT_EQ(c.Redes.size(), 48u);
  EXPECT_EQ(c.Redes[0].W1().NumLinhas(), 0);
  ASSERT_EQ(c.Falhas.size(), 1u);
  EXPECT_EQ(c.Falhas[0].arquivo, "W1.txt");
}
