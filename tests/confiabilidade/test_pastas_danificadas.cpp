// SPDX-License-Identifier: GPL-3.0-or-later
// The whole query window on a copy of the fixture data folder with one file
// damaged: it starts with the messages of its start-up, answers one query by
// coordinates and makes one report, without crashing, hanging or writing
// anything but the report's files.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "query/EditGiro.h"
#include "query/EditMascara.h"
#include "report/TFRelatorioErosividade.h"
#include "tests/confiabilidade/Danos.h"
#include "tests/query/test_consulta_apoio.h"
#include "tests/support/FixturePastaDados.h"

using namespace tormalis;
using namespace tormalis::teste;

namespace {

using Tipo = Mensagem::Tipo;

// A message expected: its kind and the start of its text.
struct Esperada {
  Tipo tipo;
  std::string comeco;
};

struct CasoPasta {
  std::string arquivo;  // inside Dados; empty for the whole folder
  Dano dano;
  std::vector<Esperada> inicio;     // the start-up's messages, in order
  std::vector<Esperada> consulta;   // the query by coordinates; none: it succeeds
  std::vector<Esperada> relatorio;  // the report's
  bool semCalculo = false;          // the networks or the grid failed: nothing can be asked
  bool semPonto = false;            // no query succeeded: no report is offered
};

void PrintTo(const CasoPasta& caso, std::ostream* saida) {
  *saida << (caso.arquivo.empty() ? "Dados" : caso.arquivo) << " " << NomeDano(caso.dano);
}

// The point queried: in the fixture state's west municipality.
constexpr const char* kLatitude =
    "30\xB0"
    "00'00\"";
constexpr const char* kLongitude =
    "55\xB0"
    "00'00\"";

// The one picture the report leaves beside the executable.
constexpr const char* kImagemRelatorio = "imagemRS.bmp";

std::string Descrever(const std::vector<Mensagem>& mensagens) {
  std::string texto;
  for (const Mensagem& m : mensagens)
    texto += std::string("\n  [") +
             (m.tipo == Tipo::Erro    ? "erro"
              : m.tipo == Tipo::Aviso ? "aviso"
                                      : "info") +
             "] " + m.texto;
  return texto.empty() ? " (none)" : texto;
}

// Compares the messages shown from `desde` on; "{pasta}" in an expected text
// stands for the executable's folder.
void ConferirMensagens(const std::vector<Mensagem>& todas, size_t desde,
                       const std::vector<Esperada>& esperadas, const std::string& pasta,
                       const char* momento) {
  const std::vector<Mensagem> vistas(todas.begin() + static_cast<ptrdiff_t>(desde), todas.end());
  ASSERT_EQ(vistas.size(), esperadas.size()) << momento << ":" << Descrever(vistas);
  for (size_t i = 0; i < vistas.size(); ++i) {
    std::string comeco = esperadas[i].comeco;
    if (const size_t marca = comeco.find("{pasta}"); marca != std::string::npos)
      comeco.replace(marca, 7, pasta);
    EXPECT_EQ(vistas[i].tipo, esperadas[i].tipo) << momento << ":" << Descrever(vistas);
    EXPECT_EQ(vistas[i].texto.substr(0, comeco.size()), comeco) << momento << ":" << Descrever(vistas);
  }
}

class PastaDanificada : public testing::TestWithParam<CasoPasta> {
 protected:
  // The fixture folder is written once; each case damages its own copy.
  static void SetUpTestSuite() {
    modelo_ = std::make_unique<PastaTemporaria>();
    CriarPastaDadosFixture(modelo_->Caminho());
  }
  static void TearDownTestSuite() { modelo_.reset(); }
  static std::unique_ptr<PastaTemporaria> modelo_;
};

std::unique_ptr<PastaTemporaria> PastaDanificada::modelo_;

TEST_P(PastaDanificada, IniciaConsultaERelataComMensagensClaras) {
  const CasoPasta& caso = GetParam();
  PastaTemporaria pasta;
  std::filesystem::copy(modelo_->Caminho(), pasta.Caminho(), std::filesystem::copy_options::recursive);
  const auto dados = pasta.Caminho() / "Dados";
  if (caso.arquivo.empty())
    std::filesystem::remove_all(dados);
  else
    Danificar(dados / caso.arquivo, caso.dano);
  const auto antes = Conteudo(pasta.Caminho());

  MensagensCapturadas mensagens;
  auto janela = AbrirJanela(pasta);
  ConferirMensagens(mensagens.lista, 0, caso.inicio, pasta.Texto(), "start-up");

  if (caso.arquivo.empty() || caso.semCalculo) {
    // Without data nothing can be asked, and no value is shown for a point
    // that was never computed.
    EXPECT_FALSE(janela->Calculalalo->isEnabled());
    EXPECT_FALSE(janela->BtnRelat->isEnabled());
    EXPECT_EQ(TextoCaixa(*janela, 0), "");
    if (caso.semCalculo) {
      ASSERT_FALSE(mensagens.lista.empty());
      EXPECT_NE(mensagens.lista.back().texto.find("nenhum valor pode ser calculado"), std::string::npos)
          << Descrever(mensagens.lista);
    }
  } else {
    janela->PrecLaAux->DefinirTexto(kLatitude);
    janela->PrecLoAux->DefinirTexto(kLongitude);
    janela->spbAlt->setValue(100);
    const size_t antesDaConsulta = mensagens.lista.size();
    janela->Calculalalo->click();
    ConferirMensagens(mensagens.lista, antesDaConsulta, caso.consulta, pasta.Texto(), "query");
    if (caso.consulta.empty()) {
      EXPECT_NE(TextoCaixa(*janela, 0), "");
    }

    if (caso.semPonto) {
      EXPECT_FALSE(janela->BtnRelat->isEnabled());
      EXPECT_EQ(TextoCaixa(*janela, 0), "");
    }
  }
  if (!caso.arquivo.empty() && !caso.semCalculo && !caso.semPonto) {
    // The report window opens, and is closed.
    const size_t antesDoRelatorio = mensagens.lista.size();
    bool relatorio = false;
    EXPECT_TRUE(ComJanelaModal(
        [&] { janela->BtnRelat->click(); },
        [&](QWidget* modal) { relatorio = qobject_cast<TFRelatorioErosividade*>(modal) != nullptr; }));
    EXPECT_TRUE(relatorio);
    ConferirMensagens(mensagens.lista, antesDoRelatorio, caso.relatorio, pasta.Texto(), "report");
  }
  janela->BtnOk->click();
  janela.reset();

  // Nothing changed but the report's picture beside the executable.
  auto depois = Conteudo(pasta.Caminho());
  depois.erase(kImagemRelatorio);
  EXPECT_EQ(depois.size(), antes.size());
  for (const auto& [arquivo, bytes] : antes) {
    const auto achado = depois.find(arquivo);
    ASSERT_NE(achado, depois.end()) << arquivo << " vanished";
    EXPECT_TRUE(achado->second == bytes) << arquivo << " was rewritten";
  }
  for (const auto& [arquivo, bytes] : depois) EXPECT_TRUE(antes.count(arquivo)) << arquivo << " appeared";
}

// The loader's warning, up to the start of the line about the file.
std::string Aviso(const std::string& linha) { return std::string(kCabecalhoFalhasCarga) + "\n" + linha; }

// A network file with what an evaluation says of its member.
struct ArquivoRede {
  const char* arquivo;
  const char* membro;
  const char* vazia;          // the member empty
  const char* formatoErrado;  // the first network's member one larger; none: still evaluates
};

const ArquivoRede kRedes[] = {
    {"W1.txt", "W1", "W1 est\xE1 vazia, esperado S1 \xD7 3.", "W1 tem 5 \xD7 4, esperado 5 \xD7 3."},
    {"W2.txt", "W2", "W2 est\xE1 vazia, esperado S2 \xD7 4.", "W2 tem 4 \xD7 5, esperado 4 \xD7 4."},
    {"W3.txt", "W3", "W3 est\xE1 vazia, esperado S3 \xD7 3.", "W3 tem 2 \xD7 4, esperado 2 \xD7 3."},
    {"b1.txt", "b1", "b1 est\xE1 vazia, esperado 4 \xD7 1.", "b1 tem 5 \xD7 2, esperado 4 \xD7 1."},
    {"b2.txt", "b2", "b2 est\xE1 vazia, esperado 3 \xD7 1.", "b2 tem 4 \xD7 2, esperado 3 \xD7 1."},
    {"b3.txt", "b3", "b3 est\xE1 vazia, esperado 1 \xD7 1.", "b3 tem 2 \xD7 2, esperado 1 \xD7 1."},
    // Larger limit matrices still hold the elements the evaluation reads.
    {"minp.txt", "minp", "minp est\xE1 vazia, esperado 3 \xD7 1.", ""},
    {"maxp.txt", "maxp", "maxp est\xE1 vazia, esperado 3 \xD7 1.", ""},
    {"mint.txt", "mint", "mint est\xE1 vazia, esperado 1 \xD7 1.", ""},
    {"maxt.txt", "maxt", "maxt est\xE1 vazia, esperado 1 \xD7 1.", ""},
};

constexpr const char* kRede0 = "Rede 0 (janeiro, KE>25 (F)): ";

// A file the loader could not read whole: one warning names it, and the
// window asks for nothing, since the values would be invented.
CasoPasta SemCalculo(const std::string& arquivo, Dano dano, const std::string& aviso) {
  return {arquivo, dano, {{Tipo::Aviso, Aviso(aviso)}}, {}, {}, true};
}

std::vector<CasoPasta> CasosRede(const ArquivoRede& r) {
  const std::string f = r.arquivo;
  const std::string local = f + ", linha 1, rede 0 (" + r.membro + "): ";
  std::vector<CasoPasta> casos = {
      SemCalculo(f, Dano::Ausente, f + ": arquivo n\xE3o encontrado; carga interrompida."),
      SemCalculo(f, Dano::Vazio, local + "o arquivo acaba antes desta matriz"),
      SemCalculo(f, Dano::CortadoNoNumero, f + ", linha "),
      SemCalculo(f, Dano::Lixo, local + "n\xFAmero inv\xE1lido 'g'; carga interrompida."),
      SemCalculo(f, Dano::TamanhoNegativo, local + "tamanho negativo '-"),
      SemCalculo(f, Dano::TamanhoEnorme, local + "tamanho 1000000000 \xD7 "),
  };
  const Tipo E = Tipo::Erro;
  if (*r.formatoErrado)
    casos.push_back({f,
                     Dano::FormatoErrado,
                     {{E, kRede0 + std::string(r.formatoErrado)}},
                     {{E, kRede0 + std::string(r.formatoErrado)}},
                     {},
                     false,
                     true});
  else
    casos.push_back({f, Dano::FormatoErrado, {}, {}, {}});
  return casos;
}

std::vector<CasoPasta> Casos() {
  std::vector<CasoPasta> casos;
  for (const ArquivoRede& r : kRedes)
    for (CasoPasta& c : CasosRede(r)) casos.push_back(std::move(c));

  const Tipo E = Tipo::Erro, A = Tipo::Aviso;
  // The grid: without it whole no altitude can be had for a municipality
  // or a click.
  const std::string g = "rs_alt.txt", linha1 = g + ", linha 1: ";
  const std::vector<CasoPasta> grade = {
      SemCalculo(g, Dano::Ausente, g + ": arquivo n\xE3o encontrado; carga interrompida."),
      SemCalculo(g, Dano::Vazio, linha1 + "o arquivo acaba antes desta matriz"),
      // The missing southern half would read as zeros.
      SemCalculo(g, Dano::CortadoNoNumero, g + ", linha 401: o arquivo acaba antes desta matriz"),
      SemCalculo(g, Dano::Lixo, linha1 + "n\xFAmero inv\xE1lido 'g'; carga interrompida."),
      {g, Dano::FormatoErrado, {}, {}, {}},
      SemCalculo(g, Dano::TamanhoNegativo, linha1 + "tamanho negativo '-800'; carga interrompida."),
      SemCalculo(g, Dano::TamanhoEnorme,
                 linha1 + "tamanho 1000000000 \xD7 954 maior do que o arquivo comporta; carga interrompida."),
  };
  casos.insert(casos.end(), grade.begin(), grade.end());

  // The locality file: the start-up stops before its query; the list stays
  // empty and the coordinates still work.
  const std::string arquivo = "   O arquivo {pasta}Dados/ERRS.bin ";
  const std::string danificado = arquivo + "est\xE1 danificado: ";
  const std::vector<CasoPasta> localidades = {
      {"ERRS.bin", Dano::Ausente, {{E, arquivo + "n\xE3o existe.   "}}, {}, {}},
      {"ERRS.bin",
       Dano::Vazio,
       {{E, danificado + "falta o cabe\xE7"
                         "alho com o n\xFAmero de registros.   "}},
       {},
       {}},
      {"ERRS.bin",
       Dano::MenorQueAContagem,
       {{E, danificado + "o registro 311 de 311 est\xE1 incompleto.   "}},
       {},
       {}},
      {"ERRS.bin",
       Dano::Comprimento255,
       {{E, danificado +
                "no registro 1 de 310, o comprimento do nome (255) excede a capacidade do campo (68).   "}},
       {},
       {}},
  };
  casos.insert(casos.end(), localidades.begin(), localidades.end());

  // The map: the start-up warning names a dataset that is missing, cannot be
  // opened, is damaged, has no shape or lacks its name field; its lookups
  // then find nothing. Without the state's outline no point lies in the
  // state; without the municipalities' table the name field is missing. The
  // outline's and the lagoon's tables are not read: damage there is harmless.
  for (const char* conjunto : {"rs_munic", "rs_lim", "rs_lagoaDosPatos"})
    for (const char* parte : {".shp", ".shx", ".dbf"})
      for (Dano dano : {Dano::Ausente, Dano::Cortado}) {
        const std::string c = conjunto, p = parte;
        const std::string falha = c + ".shp: ";
        std::vector<Esperada> inicio;
        if (p == ".shp")
          inicio = {
              {A, Aviso(falha + (dano == Dano::Ausente ? "o conjunto de dados est\xE1 vazio: nenhuma forma"
                                                       : "o conjunto de dados est\xE1 danificado ("))}};
        if (p == ".shx")
          inicio = {{A, Aviso(falha + "o conjunto de dados falta na pasta ou n\xE3o p\xF4"
                                      "de ser aberto")}};
        if (c == "rs_munic" && p == ".dbf")
          inicio = {
              {A, Aviso(falha + (dano == Dano::Ausente ? "falta o campo NOMEMUNIC"
                                                       : "o conjunto de dados est\xE1 danificado (fread"))}};
        std::vector<Esperada> consulta;
        if (c == "rs_lim" && p != ".dbf") consulta = {{E, "  Coordenada n\xE3o definida.  "}};
        if (c == "rs_munic" && p == ".dbf" && dano == Dano::Ausente)
          consulta = {{E, "Field not found: NOMEMUNIC."}};
        casos.push_back({c + p, dano, inicio, consulta, {}});
      }

  casos.push_back({"", Dano::Ausente, {{E, "Erro ao abrir a pasta Dados."}}, {}, {}});
  return casos;
}

INSTANTIATE_TEST_SUITE_P(Casos, PastaDanificada, testing::ValuesIn(Casos()), [](const auto& info) {
  std::string nome = (info.param.arquivo.empty() ? std::string("Dados") : info.param.arquivo) + "_" +
                     NomeDano(info.param.dano);
  for (char& c : nome)
    if (c == '.') c = '_';
  return nome;
});

}  // namespace
