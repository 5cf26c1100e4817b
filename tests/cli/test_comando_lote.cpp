// SPDX-License-Identifier: GPL-3.0-or-later
// `tormalis lote`: good and bad rows, header or none, file or standard output.
#include <charconv>
#include <regex>

#include <gtest/gtest.h>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "cli/Lote.h"
#include "leitura/Csv.h"
#include "model/Bandas.h"
#include "model/IdentidadeRedes.h"
#include "tests/cli/ApoioComandos.h"

namespace tormalis {
namespace {

using teste::AltitudeFixture;
using teste::Rodar;
using teste::TabelaDireta;

std::vector<LinhaCsv> LerTexto(const std::string& texto) {
  std::vector<LinhaCsv> linhas;
  for (const RegistroCsv& r : LerRegistrosCsv(texto)) linhas.push_back(r.campos);
  return linhas;
}

std::string Entrada(const std::string& conteudo) {
  static teste::PastaTemporaria pasta;
  static int n = 0;
  const auto arquivo = pasta.Caminho() / ("entrada" + std::to_string(n++) + ".csv");
  teste::EscreverArquivo(arquivo, conteudo);
  return arquivo.string();
}

double Numero(const std::string& texto) {
  double valor = 0;
  std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return valor;
}

constexpr const char* k30 =
    "30\xB0"
    "00'00\"";
constexpr const char* k55 =
    "55\xB0"
    "00'00\"";

TEST(ComandoLote, LinhasBoasERuinsNaoInterrompem) {
  const std::string entrada = Entrada(
      "nome;latitude;longitude;altitude;obs\n"
      "boa;30 00 00;55:00:00;200;x\n"
      "grade;29.5;54.25;;\n"
      "lagoa;31;51.5;3;\n"
      "fora;33;57;;\n"
      "quadro;26 30 00;55;;\n"
      "texto;trinta;55;;\n"
      "alt;30;55;alto;\n");
  const auto r = Rodar({"lote", entrada});
  // Rows that failed make the exit status 1; the rows and the summary are written all the same.
  ASSERT_EQ(r.situacao, 1) << r.erros;
  // The fixture set carries no intervals: said once, before the summary.
  EXPECT_EQ(r.erros,
            "aviso: incerteza n\u00E3o informada pelo conjunto de redes.\n"
            "tormalis lote: 7 linhas: 2 ok, 1 na lagoa, 2 fora do estado, 2 com erro.\n");

  const auto linhas = LerTexto(r.saida);
  ASSERT_EQ(linhas.size(), 8u);
  LinhaCsv cabecalho = {"nome",          "latitude",       "longitude",      "altitude", "obs",
                        "latitude_rede", "longitude_rede", "altitude_usada", "situacao"};
  for (int b = 0; b < kNumBandas; ++b) cabecalho.push_back(NomeBanda(b));
  // Last, after the columns that were there before them, the provenance.
  for (const char* nome : {"conjunto_redes", "demonstracao_redes", "sha256_redes", "versao_tormalis"})
    cabecalho.emplace_back(nome);
  EXPECT_EQ(linhas[0], cabecalho);
  EXPECT_EQ(cabecalho[9], "ke25_f_jan");
  EXPECT_EQ(cabecalho[9 + kNumBandas - 1], "ei30_wm_anual");
  // The same on every row, failed ones included: the fixture's set has no name.
  const LinhaCsv proveniencia = {"", "desconhecido", SomaRedes(teste::PastaFixture().Texto() + "Dados/"),
                                 VersaoPrograma()};
  for (std::size_t i = 1; i < linhas.size(); ++i)
    EXPECT_EQ(LinhaCsv(linhas[i].end() - 4, linhas[i].end()), proveniencia) << i;

  const std::vector<std::vector<std::string>> esperado = {
      {"boa", "30 00 00", "55:00:00", "200", "x", "30°00'00\"", "55°00'00\"", "200", "ok"},
      {"grade", "29.5", "54.25", "", "", "29°30'00\"", "54°15'00\"",
       std::to_string(AltitudeFixture(29.5, 54.25)), "ok"},
      {"lagoa", "31", "51.5", "3", "", "31°00'00\"", "51°30'00\"", "3", "lagoa"},
      {"fora", "33", "57", "", "", "", "", "", "fora do estado"},
      {"quadro", "26 30 00", "55", "", "", "", "", "", "fora do estado"},
      {"texto", "trinta", "55", "", "", "", "", "",
       "Latitude inválida: \"trinta\" (use 29°41'00\", 29 41 00, 29:41:00 ou 29.6833)."},
      {"alt", "30", "55", "alto", "", "", "", "", "Altitude inválida: \"alto\" (metros, por exemplo 350)."},
  };
  for (std::size_t i = 0; i < esperado.size(); ++i) {
    const LinhaCsv& linha = linhas[i + 1];
    ASSERT_EQ(linha.size(), cabecalho.size()) << i;
    EXPECT_EQ(LinhaCsv(linha.begin(), linha.begin() + 9), esperado[i]);
  }

  const TabelaErosividade boa = TabelaDireta(k30, k55, 200);
  const TabelaErosividade grade = TabelaDireta(
      "29\xB0"
      "30'00\"",
      "54\xB0"
      "15'00\"",
      AltitudeFixture(29.5, 54.25));
  for (int b = 0; b < kNumBandas; ++b) {
    EXPECT_EQ(Numero(linhas[1][9 + b]), boa[b]);
    EXPECT_EQ(Numero(linhas[2][9 + b]), grade[b]);
    EXPECT_EQ(linhas[3][9 + b], "");
    for (std::size_t i = 4; i < linhas.size(); ++i) EXPECT_EQ(linhas[i][9 + b], "");
  }
}

// A cell as LibreOffice Calc in Portuguese (Brazil) takes it from a CSV file
// opened with ";" as separator and the character set its byte-order mark
// names: a number when the whole text reads as one with "," as decimal sign
// (and "." as thousands separator, so "580.25" would become 58025), text
// otherwise.
struct Celula {
  bool numero = false;
  double valor = 0;
  std::string texto;
};

Celula ComoLibreOffice(const std::string& texto) {
  static const std::regex simples(R"([-+]?\d+(,\d+)?([eE][-+]?\d+)?)");
  static const std::regex milhares(R"([-+]?\d{1,3}(\.\d{3})+(,\d+)?)");
  Celula c{false, 0, texto};
  if (!std::regex_match(texto, simples) && !std::regex_match(texto, milhares)) return c;
  std::string numero;
  for (char ch : texto)
    if (ch != '.') numero += ch == ',' ? '.' : ch;
  c.numero = true;
  c.valor = Numero(numero[0] == '+' ? numero.substr(1) : numero);
  return c;
}

// The file as a spreadsheet in Portuguese opens it: the byte-order mark, CR LF
// after every line and no LF alone, then the cells.
std::vector<std::vector<Celula>> AbrirComoPlanilha(const std::string& bytes) {
  EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << "sem marca de ordem de bytes";
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (std::size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1))
    EXPECT_EQ(bytes[i - 1], '\r') << "LF sem CR no byte " << i;
  std::vector<std::vector<Celula>> planilha;
  for (const RegistroCsv& r : LerRegistrosCsv(bytes, {';'})) {
    std::vector<Celula> linha;
    for (const std::string& campo : r.campos) linha.push_back(ComoLibreOffice(campo));
    planilha.push_back(linha);
  }
  return planilha;
}

TEST(ComandoLote, PlanilhaDoExcelEmWindows1252AbreComoNumerosNaPlanilha) {
  // As Excel in Portuguese saves "CSV": Windows-1252, semicolons, decimal commas.
  const std::string entrada = Entrada(
      "nome;latitude;longitude;altitude\r\n"
      "S\xE3o Jo\xE3o;30\xB0"
      "00'00\";55,0;200\r\n"
      "lagoa;31;51,5;3\r\n"
      "fora;33;57;\r\n");
  const auto r = Rodar({"lote", entrada, "--planilha", "-o", "-"});
  // The row outside the state makes the exit status 1; the sheet is whole all the same.
  ASSERT_EQ(r.situacao, 1) << r.erros;
  const auto planilha = AbrirComoPlanilha(r.saida);
  ASSERT_EQ(planilha.size(), 4u);
  ASSERT_EQ(planilha[0].size(), 8u + kNumBandas + 4u);
  EXPECT_EQ(planilha[0][0].texto, "nome");
  EXPECT_EQ(planilha[0][8].texto, "ke25_f_jan");

  const auto& boa = planilha[1];
  EXPECT_EQ(boa[0].texto, "S\xC3\xA3o Jo\xC3\xA3o");
  EXPECT_EQ(boa[1].texto,
            "30\xC2\xB0"
            "00'00\"");
  EXPECT_EQ(boa[5].texto,
            "55\xC2\xB0"
            "00'00\"");
  EXPECT_TRUE(boa[6].numero);
  EXPECT_EQ(boa[6].valor, 200);
  EXPECT_EQ(boa[7].texto, "ok");
  const TabelaErosividade tabela = TabelaDireta(k30, k55, 200);
  for (int b = 0; b < kNumBandas; ++b) {
    EXPECT_TRUE(boa[8 + b].numero) << NomeBanda(b) << ": " << boa[8 + b].texto;
    EXPECT_EQ(boa[8 + b].valor, tabela[b]) << NomeBanda(b) << ": " << boa[8 + b].texto;
  }
  // No value on the lagoon or outside the state: empty cells, not zeros.
  for (std::size_t i : {2u, 3u}) {
    ASSERT_EQ(planilha[i].size(), 8u + kNumBandas + 4u);
    for (int b = 0; b < kNumBandas; ++b) EXPECT_EQ(planilha[i][8 + b].texto, "") << i;
  }
  EXPECT_EQ(planilha[2][7].texto, "lagoa");
  EXPECT_EQ(planilha[3][7].texto, "fora do estado");
}

// A named set: its name, which holds a comma and quotes, comes back whole
// from the program's file and from the spreadsheet's, on every row.
TEST(ComandoLote, ConjuntoNomeadoEmTodasAsLinhas) {
  const std::string dados = teste::PastaNomeada().Texto() + "Dados/";
  const LinhaCsv esperado = {Cp1252ParaUtf8(teste::kNomeConjuntoNomeado), "sim", SomaRedes(dados),
                             VersaoPrograma()};
  const std::string entrada = Entrada("nome,lat,lon\nboa,30,55\nfora,33,57\nlagoa,31,51.5\n");
  for (bool planilha : {false, true}) {
    std::vector<std::string> argumentos = {"lote", entrada, "--dados", dados, "-q"};
    if (planilha) argumentos.push_back("--planilha");
    const auto r = Rodar(argumentos);
    ASSERT_EQ(r.situacao, 1) << r.erros;
    const auto linhas = LerTexto(r.saida);
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(LinhaCsv(linhas[0].end() - 4, linhas[0].end()),
              (LinhaCsv{"conjunto_redes", "demonstracao_redes", "sha256_redes", "versao_tormalis"}));
    for (std::size_t i = 1; i < linhas.size(); ++i) {
      ASSERT_EQ(linhas[i].size(), linhas[0].size()) << i;
      EXPECT_EQ(LinhaCsv(linhas[i].end() - 4, linhas[i].end()), esperado) << planilha << " " << i;
    }
  }
}

TEST(ComandoLote, QuietoNaoEscreveResumo) {
  const auto r = Rodar({"lote", Entrada("30 00 00,55 00 00\n"), "-q"});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  // Only what the file cannot say: the fixture set carries no intervals.
  EXPECT_EQ(r.erros, "aviso: incerteza n\u00E3o informada pelo conjunto de redes.\n");
  EXPECT_EQ(LerTexto(r.saida).size(), 2u);
}

TEST(ComandoLote, SemCabecalhoPelaPosicaoEComSaidaEmArquivo) {
  struct {
    const char* conteudo;
    LinhaCsv inicio;
  } casos[] = {
      {"30 00 00,55 00 00\n", {"latitude", "longitude"}},
      {"30 00 00,55 00 00,200\n", {"latitude", "longitude", "altitude"}},
      {"boa,30 00 00,55 00 00\n", {"nome", "latitude", "longitude"}},
      {"boa,30 00 00,55 00 00,200,x\n", {"nome", "latitude", "longitude", "altitude", "coluna5"}},
  };
  teste::PastaTemporaria pasta;
  for (const auto& c : casos) {
    const std::string saida = (pasta.Caminho() / "saida.csv").string();
    const auto r = Rodar({"lote", Entrada(c.conteudo), "-o", saida});
    ASSERT_EQ(r.situacao, 0) << r.erros;
    EXPECT_EQ(r.saida, "");
    const auto linhas = LerTexto(teste::LerArquivoInteiro(saida));
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(LinhaCsv(linhas[0].begin(), linhas[0].begin() + c.inicio.size()), c.inicio);
    EXPECT_EQ(linhas[1][c.inicio.size() + 3], "ok") << c.conteudo;
  }
}

TEST(ComandoLote, EntradaSemColunasVaziaOuQueNaoExisteEhErro) {
  EXPECT_EQ(Rodar({"lote", Entrada("30\n31\n")}).situacao, 1);
  EXPECT_EQ(Rodar({"lote", "/nao/existe.csv"}).situacao, 1);
  for (const char* vazio : {"latitude,longitude\n", "", "\n \n"}) {
    const auto r = Rodar({"lote", Entrada(vazio)});
    EXPECT_EQ(r.situacao, 1) << vazio;
    EXPECT_EQ(r.saida, "") << vazio;
  }
  EXPECT_EQ(Rodar({"lote", Entrada("latitude,longitude\n")}).erros,
            "tormalis lote: A entrada n\u00E3o tem nenhum ponto: nenhuma linha de dados.\n");
}

TEST(IdentificarColunas, CabecalhoEmQualquerOrdem) {
  const ColunasLote c = IdentificarColunas({"Alt", "LONG", "Lat", "Município"}, 4);
  EXPECT_TRUE(c.cabecalho);
  EXPECT_EQ(c.altitude, 0);
  EXPECT_EQ(c.longitude, 1);
  EXPECT_EQ(c.latitude, 2);
  EXPECT_EQ(c.nome, 3);
  EXPECT_EQ(c.largura, 4u);
}

}  // namespace
}  // namespace tormalis
