// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "leitura/LocalizarDados.h"
#include "leitura/TextoVersao.h"
#include "model/IdentidadeRedes.h"
#include "tests/support/NomeCaso.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

namespace fs = std::filesystem;
using teste::PastaTemporaria;

// A tree with a program folder "raiz/bin", an installed share folder
// "raiz/share/tormalis-rs", an absolute share folder "sistema" and two
// folders a user might name; each holds a "Dados" only where a case puts one.
struct Arvore {
  // Each Arvore owns a fresh temporary folder, so the cases share no folders.
  PastaTemporaria pasta;
  // The result is the absolute path as a string. Expectations compare against these strings, so
  // the code under test must report paths in the same spelling.
  std::string Em(const std::string& relativo) const { return (pasta.Caminho() / relativo).string(); }
  void Criar(const std::string& relativo) const { fs::create_directories(pasta.Caminho() / relativo); }
  // Fields are given by position: the option, the environment variable, the program folder with a
  // trailing '/', the installed share folder relative to the program folder, and the absolute
  // system share folder. From raiz/bin/, "../share/tormalis-rs" names raiz/share/tormalis-rs. The
  // program folder is created even when a case puts nothing in it.
  OrigensDados Origens(std::optional<std::string> opcao, std::optional<std::string> ambiente) const {
    Criar("raiz/bin");
    return OrigensDados{std::move(opcao), std::move(ambiente), Em("raiz/bin") + "/", "../share/tormalis-rs",
                        Em("sistema")};
  }
};

struct CasoLocalizacao {
  std::string nome;
  std::vector<std::string> pastas;      // folders that exist
  std::optional<std::string> opcao;     // --dados, relative to the tree
  std::optional<std::string> ambiente;  // TORMALIS_DADOS, relative to the tree
  std::string esperada;                 // the folder found, relative; empty for none
  std::vector<std::string> procurados;  // every place looked at, relative
};

class CasosLocalizacao : public testing::TestWithParam<CasoLocalizacao> {};

// Only the folders a case lists are created, and option and variable paths are made absolute
// inside the tree. Both the folder found and the full ordered list of places looked at are then
// checked.
TEST_P(CasosLocalizacao, AchaAPrimeiraPastaNaOrdemEDizOndeProcurou) {
  const CasoLocalizacao& c = GetParam();
  Arvore arvore;
  for (const auto& p : c.pastas) arvore.Criar(p);
  // An absent value stays absent rather than becoming a path, so "not given" and "given but
  // missing" remain different inputs.
  const auto relativo = [&](const std::optional<std::string>& r) -> std::optional<std::string> {
    if (!r) return std::nullopt;
    return arvore.Em(*r);
  };
  const LocalizacaoDados achada = LocalizarDados(arvore.Origens(relativo(c.opcao), relativo(c.ambiente)));

  // encontrada must be true exactly when a folder is expected, including the cases where nothing
  // exists.
  EXPECT_EQ(achada.encontrada, !c.esperada.empty());
  if (!c.esperada.empty()) {
    EXPECT_EQ(achada.pasta.Caminho(), arvore.Em(c.esperada));
  }
  std::vector<std::string> procurados;
  for (const auto& lugar : achada.procurados) procurados.push_back(lugar.caminho);
  std::vector<std::string> esperados;
  for (const auto& p : c.procurados) esperados.push_back(arvore.Em(p));
  EXPECT_EQ(procurados, esperados);
}

// This is the automatic search order: beside the program, then the installed share folder reached
// from the program, then the system share folder.
const std::vector<std::string> kAutomaticos = {"raiz/bin/Dados", "raiz/share/tormalis-rs/Dados",
                                               "sistema/Dados"};

// An option or variable that is given becomes the only place searched. If it is missing, nothing
// is found even when an automatic folder exists. The option wins over the variable, and the
// variable wins over the automatic places.
INSTANTIATE_TEST_SUITE_P(
    Casos, CasosLocalizacao,
    testing::Values(
        CasoLocalizacao{"ao lado do programa primeiro",
                        {"raiz/bin/Dados", "raiz/share/tormalis-rs/Dados", "sistema/Dados"},
                        {},
                        {},
                        "raiz/bin/Dados",
                        kAutomaticos},
        CasoLocalizacao{"instalada vista do programa",
                        {"raiz/share/tormalis-rs/Dados", "sistema/Dados"},
                        {},
                        {},
                        "raiz/share/tormalis-rs/Dados",
                        kAutomaticos},
        CasoLocalizacao{"instalada no prefixo", {"sistema/Dados"}, {}, {}, "sistema/Dados", kAutomaticos},
        CasoLocalizacao{"nenhuma", {}, {}, {}, "", kAutomaticos},
        CasoLocalizacao{
            "variavel antes das automaticas", {"minha", "raiz/bin/Dados"}, {}, "minha", "minha", {"minha"}},
        CasoLocalizacao{"opcao antes da variavel", {"minha", "outra"}, "outra", "minha", "outra", {"outra"}},
        CasoLocalizacao{
            "opcao ausente nao cai nas outras", {"minha", "raiz/bin/Dados"}, "falta", "minha", "", {"falta"}},
        CasoLocalizacao{
            "variavel ausente nao cai nas outras", {"raiz/bin/Dados"}, {}, "falta", "", {"falta"}}),
    teste::PeloNome());

// An empty variable counts as unset, so the search falls through to the automatic places.
TEST(LocalizarDados, VariavelVaziaNaoConta) {
  Arvore arvore;
  arvore.Criar("raiz/bin/Dados");
  const auto achada = LocalizarDados(arvore.Origens(std::nullopt, std::string()));
  EXPECT_EQ(achada.pasta.Caminho(), arvore.Em("raiz/bin/Dados"));
}

// The share folder is given as raiz/bin/../share/tormalis-rs/, which names the same place as the
// program-relative one. That place is listed once, so three places become two.
TEST(LocalizarDados, OMesmoLugarPorDoisCaminhosEhListadoUmaVez) {
  Arvore arvore;
  OrigensDados origens = arvore.Origens(std::nullopt, std::nullopt);
  origens.compartilhadaInstalada = arvore.Em("raiz/bin/../share/tormalis-rs/");
  EXPECT_EQ(LocalizarDados(origens).procurados.size(), 2u);
}

// Each place looked at appears on its own line, indented two spaces and labelled by kind. The
// place beside the program is labelled differently from both installed folders.
TEST(LocalizarDados, OErroNomeiaCadaLugarProcurado) {
  Arvore arvore;
  try {
    ExigirPastaDados(arvore.Origens(std::nullopt, std::nullopt));
    FAIL() << "sem pasta de dados não há erro";
  } catch (const Erro& e) {
    const std::string mensagem = e.what();
    EXPECT_EQ(mensagem.rfind("Erro ao abrir a pasta Dados: pasta n\xE3o encontrada. Procurada em:\n", 0), 0u)
        << mensagem;
    EXPECT_NE(mensagem.find("  " + arvore.Em("raiz/bin/Dados") + " (ao lado do programa)"),
              std::string::npos);
    EXPECT_NE(mensagem.find("  " + arvore.Em("raiz/share/tormalis-rs/Dados") + " (pasta instalada)"),
              std::string::npos);
    EXPECT_NE(mensagem.find("  " + arvore.Em("sistema/Dados") + " (pasta instalada)"), std::string::npos);
  }
}

// Ajuda.html is sought in the same three places and in the same order, and the places are reported
// through the optional output vector. Adding files from the lowest to the highest priority shows
// that each new one takes precedence.
TEST(LocalizarDados, AjudaAoLadoDoProgramaDepoisNasPastasInstaladas) {
  Arvore arvore;
  const OrigensDados origens = arvore.Origens(std::nullopt, std::nullopt);
  std::vector<LugarProcurado> procurados;
  EXPECT_FALSE(LocalizarAjuda(origens, &procurados));
  ASSERT_EQ(procurados.size(), 3u);
  EXPECT_EQ(procurados[2].caminho, arvore.Em("sistema/Ajuda.html"));

  teste::EscreverArquivo(arvore.Em("sistema/Ajuda.html"), "<html></html>");
  EXPECT_EQ(LocalizarAjuda(origens), arvore.Em("sistema/Ajuda.html"));
  teste::EscreverArquivo(arvore.Em("raiz/share/tormalis-rs/Ajuda.html"), "<html></html>");
  EXPECT_EQ(LocalizarAjuda(origens), arvore.Em("raiz/share/tormalis-rs/Ajuda.html"));
  teste::EscreverArquivo(arvore.Em("raiz/bin/Ajuda.html"), "<html></html>");
  EXPECT_EQ(LocalizarAjuda(origens), arvore.Em("raiz/bin/Ajuda.html"));
}

// The first line is the program name, a space and VersaoPrograma(). When no data folder exists,
// the text lists the places looked at instead of failing, and it still ends with the license line.
TEST(TextoVersao, SemPastaDeDadosDizOndeProcurou) {
  Arvore arvore;
  const std::string texto = TextoVersao("tormalis", arvore.Origens(std::nullopt, std::nullopt));
  EXPECT_EQ(texto.rfind(std::string("tormalis ") + VersaoPrograma() + "\n", 0), 0u) << texto;
  EXPECT_NE(texto.find("Conjunto de redes: pasta Dados não encontrada. Procurada em:\n  " +
                       arvore.Em("raiz/bin/Dados") + " (ao lado do programa)"),
            std::string::npos)
      << texto;
  EXPECT_NE(texto.find("\nLicença GPLv3+: GNU GPL versão 3 ou posterior"), std::string::npos) << texto;
}

}  // namespace
}  // namespace tormalis
