// SPDX-License-Identifier: GPL-3.0-or-later
// `make dados` must give back the committed Dados byte for byte: the
// builders run into a temporary folder and every file they write is compared.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

const std::filesystem::path kFonte = TORMALIS_FONTE;
const std::filesystem::path kFerramentas = std::filesystem::path(TORMALIS_BUILD) / "tools" / "dados";

int Rodar(const std::string& ferramenta, const std::filesystem::path& saida) {
  const std::string comando = "\"" + (kFerramentas / ferramenta).string() + "\" \"" +
                              (kFonte / "data" / "fontes").string() + "\" \"" + saida.string() +
                              "\" > /dev/null";
  return std::system(comando.c_str());
}

TEST(ReconstrucaoDados, FerramentasRefazemOsArquivosComOsMesmosBytes) {
  teste::PastaTemporaria pasta;
  ASSERT_EQ(Rodar("build_localities", pasta.Caminho() / "ERRS.bin"), 0);
  ASSERT_EQ(Rodar("build_altitude_grid", pasta.Caminho() / "rs_alt.txt"), 0);
  ASSERT_EQ(Rodar("build_maps", pasta.Caminho()), 0);
  int arquivos = 0;
  for (const auto& novo : std::filesystem::directory_iterator(pasta.Caminho())) {
    const auto nome = novo.path().filename();
    SCOPED_TRACE(nome.string());
    const auto comitado = kFonte / "Dados" / nome;
    ASSERT_TRUE(std::filesystem::exists(comitado));
    EXPECT_TRUE(teste::LerArquivoInteiro(novo.path()) == teste::LerArquivoInteiro(comitado))
        << "differs from the committed file; run make dados and commit Dados";
    ++arquivos;
  }
  EXPECT_EQ(arquivos, 17);  // ERRS.bin, rs_alt.txt and three shapefiles of five files
}

// The station table and the network set: the table from the committed
// sources and Dados, then the trainer with the options of `make dados`
// (without the leave-one-out errors, which the files do not depend on).
TEST(ReconstrucaoDados, TabelaDeEstacoesERedesSaemComOsMesmosBytes) {
  teste::PastaTemporaria pasta;
  const std::filesystem::path ferramentas = std::filesystem::path(TORMALIS_BUILD) / "tools";
  const std::string tabela = (pasta.Caminho() / "estacoes.csv").string();
  const std::string estacoes = "\"" + (ferramentas / "estacoes" / "estacoes").string() + "\" \"" +
                               (kFonte / "data" / "estacoes").string() + "\" \"" +
                               (kFonte / "Dados").string() + "\" \"" + tabela + "\" > /dev/null";
  ASSERT_EQ(std::system(estacoes.c_str()), 0);
  EXPECT_TRUE(teste::LerArquivoInteiro(tabela) ==
              teste::LerArquivoInteiro(kFonte / "data" / "estacoes" / "estacoes.csv"))
      << "estacoes.csv differs from the committed file; run make dados and commit";
  const std::string treinador = "\"" + (ferramentas / "treinador" / "treinador").string() + "\" \"" + tabela +
                                "\" \"" + pasta.Texto() + "\" --seats \"" + (kFonte / "Dados").string() +
                                "\" --no-leave-one-out --quiet --report outro.csv" +
                                " --name \"" TORMALIS_TREINADOR_NOME "\" --demonstration > /dev/null";
  ASSERT_EQ(std::system(treinador.c_str()), 0);
  for (const char* arquivo : {"W1.txt", "W2.txt", "W3.txt", "b1.txt", "b2.txt", "b3.txt", "minp.txt",
                              "maxp.txt", "mint.txt", "maxt.txt", "redes.txt"}) {
    SCOPED_TRACE(arquivo);
    EXPECT_TRUE(teste::LerArquivoInteiro(pasta.Caminho() / arquivo) ==
                teste::LerArquivoInteiro(kFonte / "Dados" / arquivo))
        << "differs from the committed file; run make dados and commit Dados";
  }
  // The intervals, from the measured towns held out, for the set just rebuilt.
  const std::string incerteza = "\"" + (ferramentas / "estacoes" / "incerteza").string() + "\" \"" +
                                (kFonte / "data" / "estacoes").string() + "\" \"" +
                                (kFonte / "Dados").string() + "\" \"" + pasta.Texto() + "\" > /dev/null";
  ASSERT_EQ(std::system(incerteza.c_str()), 0);
  EXPECT_TRUE(teste::LerArquivoInteiro(pasta.Caminho() / "incerteza.txt") ==
              teste::LerArquivoInteiro(kFonte / "Dados" / "incerteza.txt"))
      << "incerteza.txt differs from the committed file; run make dados and commit Dados";
}

}  // namespace
}  // namespace tormalis
