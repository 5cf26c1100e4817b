// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "model/IdentidadeRedes.h"
#include "model/UnRedeNeura.h"
#include "tests/support/FixtureRedes.h"
#include "tests/support/PastaTemporaria.h"

using namespace tormalis;
using namespace tormalis::teste;

namespace {

// The checksum of the ten files, taken the way the documentation tells the
// user to take it: the files one after the other.
std::string SomaPorConcatenacao(const PastaTemporaria& pasta) {
  std::string tudo;
  for (const auto membro : TRedeNeura::kNomesMembros)
    tudo += LerArquivoInteiro(pasta.Caminho() / (std::string(membro) + ".txt"));
  return Sha256Hex(tudo);
}

class IdentidadeRedesTeste : public ::testing::Test {
 protected:
  void SetUp() override { EscreverRedesFixture(pasta.Caminho(), 4, 3, 7); }
  void Identidade(const std::string& texto) { EscreverArquivo(pasta.Caminho() / "redes.txt", texto); }
  PastaTemporaria pasta;
};

}  // namespace

TEST(Sha256, ResumosConhecidos) {
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(IdentidadeRedesTeste, OArquivoDoTreinadorDaNomeAoConjuntoQueDescreve) {
  const std::string soma = SomaRedes(pasta.Texto());
  EXPECT_EQ(soma, SomaPorConcatenacao(pasta));
  Identidade(TextoIdentidadeRedes("Demonstra\xE7\xE3o 1", true, soma));
  const IdentidadeRedes id = IdentificarRedes(pasta.Texto());
  EXPECT_EQ(id.soma, soma);
  EXPECT_EQ(id.nome, "Demonstra\xE7\xE3o 1");
  EXPECT_TRUE(id.demonstracao);
  EXPECT_EQ(id.aviso, "");
  EXPECT_EQ(id.SomaCurta(), soma.substr(0, 12));
  EXPECT_EQ(id.Descricao(),
            "Demonstra\xE7\xE3o 1 (sha256 " + soma.substr(0, 12) + "), conjunto de demonstra\xE7\xE3o");

  Identidade(TextoIdentidadeRedes("Grupo de pesquisa, 2026", false, soma));
  const IdentidadeRedes outro = IdentificarRedes(pasta.Texto());
  EXPECT_FALSE(outro.demonstracao);
  EXPECT_EQ(outro.Descricao(), "Grupo de pesquisa, 2026 (sha256 " + soma.substr(0, 12) + ")");
}

TEST_F(IdentidadeRedesTeste, ArquivoEscritoAMaoComLfEComentariosELido) {
  Identidade("# escrito \xE0 m\xE3o\n\nsha256 = " + SomaRedes(pasta.Texto()) +
             "\n  nome = Redes do grupo  \ndemonstracao=n\xE3o\nversao=3\n");
  const IdentidadeRedes id = IdentificarRedes(pasta.Texto());
  EXPECT_EQ(id.nome, "Redes do grupo") << id.aviso;
  EXPECT_FALSE(id.demonstracao);
}

// Copying another set's ten files over these must not keep the old name:
// the outputs would otherwise credit the wrong networks.
TEST_F(IdentidadeRedesTeste, RedesTrocadasPerdemONomeAntigo) {
  Identidade(TextoIdentidadeRedes("Demonstra\xE7\xE3o 1", true, SomaRedes(pasta.Texto())));
  EscreverRedesFixture(pasta.Caminho(), 3, 2, 11);
  const IdentidadeRedes id = IdentificarRedes(pasta.Texto());
  EXPECT_EQ(id.soma, SomaPorConcatenacao(pasta));
  EXPECT_EQ(id.nome, "");
  EXPECT_FALSE(id.demonstracao);
  EXPECT_NE(id.aviso.find("descreve outras redes"), std::string::npos) << id.aviso;
  EXPECT_EQ(id.Descricao(), "conjunto sem identifica\xE7\xE3o (sha256 " + id.SomaCurta() + ")");
}

TEST_F(IdentidadeRedesTeste, UmByteMudadoEmQualquerArquivoMudaASoma) {
  const std::string antes = SomaRedes(pasta.Texto());
  for (const auto membro : TRedeNeura::kNomesMembros) {
    const auto arquivo = pasta.Caminho() / (std::string(membro) + ".txt");
    const std::string original = LerArquivoInteiro(arquivo);
    std::string mudado = original;
    mudado.back() = mudado.back() == '\n' ? ' ' : '\n';
    EscreverArquivo(arquivo, mudado);
    EXPECT_NE(SomaRedes(pasta.Texto()), antes) << membro;
    EscreverArquivo(arquivo, original);
  }
  EXPECT_EQ(SomaRedes(pasta.Texto()), antes);
}

struct IdentidadeRuim {
  const char* nome;
  std::string texto;  // "@" stands for the right checksum
  const char* aviso;
};

std::string NomeCaso(const testing::TestParamInfo<IdentidadeRuim>& info) { return info.param.nome; }
void PrintTo(const IdentidadeRuim& c, std::ostream* os) { *os << c.nome; }

class IdentidadeRuimTeste : public IdentidadeRedesTeste,
                            public testing::WithParamInterface<IdentidadeRuim> {};

TEST_P(IdentidadeRuimTeste, DeixaOConjuntoSemNomeEDizPorque) {
  std::string texto = GetParam().texto;
  if (const size_t p = texto.find('@'); p != std::string::npos) texto.replace(p, 1, SomaRedes(pasta.Texto()));
  if (std::string(GetParam().nome) != "Ausente") Identidade(texto);
  const IdentidadeRedes id = IdentificarRedes(pasta.Texto());
  EXPECT_EQ(id.soma, SomaRedes(pasta.Texto()));
  EXPECT_EQ(id.nome, "");
  EXPECT_FALSE(id.demonstracao);
  EXPECT_NE(id.aviso.find(GetParam().aviso), std::string::npos) << id.aviso;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IdentidadeRuimTeste,
    testing::Values(
        IdentidadeRuim{"Ausente", "", "n\xE3o tem o arquivo redes.txt"},
        IdentidadeRuim{"Vazio", "", "faltam nome"},
        IdentidadeRuim{"SemSoma", "nome=X\ndemonstracao=sim\n", "faltam nome"},
        IdentidadeRuim{"SemMarca", "nome=X\nsha256=@\n", "faltam nome"},
        IdentidadeRuim{"SemIgual", "nome=X\nsha256 @\ndemonstracao=sim\n", "linha 2, falta o sinal ="},
        IdentidadeRuim{"SomaCurta", "nome=X\nsha256=abc\ndemonstracao=sim\n", "linha 2, sha256"},
        IdentidadeRuim{"SomaMaiuscula",
                       "nome=X\nsha256=E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855\n",
                       "linha 2, sha256"},
        IdentidadeRuim{"MarcaInvalida", "nome=X\nsha256=@\ndemonstracao=talvez\n", "linha 3, demonstracao"},
        IdentidadeRuim{"NomeVazio", "nome=\nsha256=@\ndemonstracao=sim\n", "linha 1, nome"},
        IdentidadeRuim{"NomeComControle", "nome=a\x1b[2Jb\nsha256=@\ndemonstracao=sim\n", "linha 1, nome"},
        IdentidadeRuim{"NomeLongo", "nome=" + std::string(161, 'x') + "\nsha256=@\ndemonstracao=sim\n",
                       "linha 1, nome"},
        IdentidadeRuim{"Enorme", std::string(70000, '#'), "grande demais"}),
    NomeCaso);

TEST(IdentidadeRedes, ArquivoDeRedeAusenteDeixaSemSoma) {
  const PastaTemporaria pasta;
  EscreverRedesFixture(pasta.Caminho(), 4, 3, 7);
  std::filesystem::remove(pasta.Caminho() / "mint.txt");
  const IdentidadeRedes id = IdentificarRedes(pasta.Texto());
  EXPECT_EQ(id.soma, "");
  EXPECT_EQ(id.nome, "");
  EXPECT_NE(id.aviso, "");
  EXPECT_NE(id.Descricao().find("incompletas"), std::string::npos);
  EXPECT_THROW(SomaRedes(pasta.Texto()), EEntradaSaida);
}

TEST(IdentidadeRedes, OGravadorRecusaOQueOLeitorRecusaria) {
  const std::string soma(64, 'a');
  EXPECT_THROW(TextoIdentidadeRedes("", true, soma), Erro);
  EXPECT_THROW(TextoIdentidadeRedes("dois\nnomes", true, soma), Erro);
  EXPECT_THROW(TextoIdentidadeRedes(" nome", true, soma), Erro);
  EXPECT_THROW(TextoIdentidadeRedes("nome", true, "abc"), Erro);
  EXPECT_EQ(
      TextoIdentidadeRedes("N", false, soma).substr(TextoIdentidadeRedes("N", false, soma).find("nome=")),
      "nome=N\r\ndemonstracao=n\xE3o\r\nsha256=" + soma + "\r\n");
}

TEST(IdentidadeRedes, VersaoVemDaCompilacao) {
  const std::string versao = VersaoPrograma();
  ASSERT_FALSE(versao.empty());
  EXPECT_NE(versao.find('.'), std::string::npos) << versao;
}
