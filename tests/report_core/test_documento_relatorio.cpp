// SPDX-License-Identifier: GPL-3.0-or-later
// The report document: the golden file, its value rules, its picture
// reference and its failures.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "base/FormatoNumero.h"
#include "report_core/DocumentoRelatorio.h"
#include "tests/report_core/AjudaRelatorio.h"
#include "tests/support/LimiteArquivo.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

namespace fs = std::filesystem;
using teste::ExportadorFixo;
using teste::LerArquivoInteiro;
using teste::PastaTemporaria;
using teste::VisaoExemplo;

constexpr const char* kData = "05/03/2024";

std::string Substituir(std::string texto, const std::string& de, const std::string& para) {
  const auto pos = texto.find(de);
  if (pos != std::string::npos) texto.replace(pos, de.size(), para);
  return texto;
}

// The document's lines without their CR LF; fails on a line not so ended.
std::vector<std::string> Linhas(const std::string& documento) {
  std::vector<std::string> linhas;
  size_t inicio = 0;
  while (inicio < documento.size()) {
    const auto fim = documento.find("\r\n", inicio);
    if (fim == std::string::npos) {
      ADD_FAILURE() << "bytes after the last CR LF";
      break;
    }
    linhas.push_back(documento.substr(inicio, fim - inicio));
    inicio = fim + 2;
  }
  return linhas;
}

// The names in a folder, hidden ones included.
std::vector<std::string> Conteudo(const fs::path& pasta) {
  std::vector<std::string> nomes;
  for (const auto& entrada : fs::directory_iterator(pasta))
    nomes.push_back(entrada.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

class DocumentoRelatorio : public ::testing::Test {
 protected:
  std::string Gerar(const VisaoRelatorio& visao, const ExportadorImagem& exportar = ExportadorFixo(),
                    SeparadoresNumero separadores = kSeparadoresBrasil,
                    ReferenciaFigura referencia = ReferenciaFigura::CaminhoAbsoluto) {
    return GerarRelatorio(visao, pasta.Texto(), exportar, kData, separadores, referencia);
  }
  std::vector<std::string> LinhasGeradas(const VisaoRelatorio& visao,
                                         const ExportadorImagem& exportar = ExportadorFixo()) {
    Gerar(visao, exportar);
    return Linhas(LerArquivoInteiro(Documento()));
  }
  fs::path Documento() const { return pasta.Caminho() / "Relat.html"; }

  PastaTemporaria pasta;
};

TEST_F(DocumentoRelatorio, IgualAoDocumentoEsperadoByteAByte) {
  const std::string devolvido = Gerar(VisaoExemplo());
  std::string esperado =
      LerArquivoInteiro(fs::path(TORMALIS_FONTE) / "tests/report_core/dados/RelatorioEsperado.html");
  esperado = Substituir(esperado, "{PASTA}", pasta.Texto());
  esperado = Substituir(esperado, "{DATA}", kData);
  const std::string documento = LerArquivoInteiro(Documento());
  EXPECT_EQ(documento, esperado);
  EXPECT_EQ(devolvido, documento);
  const auto linhas = Linhas(documento);
  ASSERT_EQ(linhas.size(), 253u);
  EXPECT_EQ(linhas.front(), "<HTML>");
  EXPECT_EQ(linhas.back(), "</HTML>");
  EXPECT_EQ(linhas[46 + 15 * 2], "<TD WIDTH=\"20%\" VALIGN=\"TOP\"><B>Mar\xE7o</B></TD>");
  EXPECT_EQ(linhas[248],
            "<FONT SIZE=2>Redes: Demonstra\xE7\xE3o &lt;2&gt; &amp; c (sha256 0123456789ab), conjunto de "
            "demonstra\xE7\xE3o \xB7 Tormalis RS 0.1</FONT>");
  EXPECT_EQ(Conteudo(pasta.Caminho()), (std::vector<std::string>{"Relat.html", "imagemRS.bmp"}));

  // A set without intervals says so once, in the line before </BODY>.
  EXPECT_EQ(linhas[250],
            "<BR><FONT SIZE=2>Incerteza: incerteza n\xE3o informada pelo conjunto de redes.</FONT>");
  EXPECT_EQ(linhas[251], "</BODY>");

  // The network set's line, the units' and the intervals' are three lines
  // more: every other line is the template's, byte for byte, and without
  // them the document is the template.
  VisaoRelatorio semRedes = VisaoExemplo();
  semRedes.Proveniencia.clear();
  const std::string linhaRedes = linhas[248] + "\r\n", linhaUnidades = linhas[249] + "\r\n",
                    linhaIncerteza = linhas[250] + "\r\n";
  EXPECT_EQ(Gerar(semRedes), Substituir(Substituir(Substituir(documento, linhaRedes, ""), linhaUnidades, ""),
                                        linhaIncerteza, ""));
  EXPECT_EQ(Linhas(LerArquivoInteiro(Documento())).size(), 250u);
}

// With the set's intervals, the last line gives the annual EI30 (F) range in
// the values' own format and says what it means.
TEST_F(DocumentoRelatorio, LinhaDaFaixaAnualDepoisDaDasRedes) {
  VisaoRelatorio visao = VisaoExemplo();
  visao.Incerteza.presente = true;
  visao.Incerteza.nivel = 80;
  for (FaixaRazao& f : visao.Incerteza.faixas) f = {0.5, 2.0, 8};
  const double anual = visao.Erosividade[50];
  for (const SeparadoresNumero separadores : {kSeparadoresBrasil, SeparadoresNumero{'.', ','}}) {
    SCOPED_TRACE(separadores.decimal);
    Gerar(visao, ExportadorFixo(), separadores);
    const auto linhas = Linhas(LerArquivoInteiro(Documento()));
    ASSERT_EQ(linhas.size(), 253u);
    EXPECT_EQ(linhas[251], "</BODY>");
    const std::string faixa =
        FormatarNumero(anual * 0.5, 0, separadores) + " \x96 " + FormatarNumero(anual * 2.0, 0, separadores);
    EXPECT_EQ(
        linhas[250].rfind(
            "<BR><FONT SIZE=2>Faixa prov\xE1vel do EI30 anual (F): " + faixa + " \x97 em 8 de cada 10 ", 0),
        0u)
        << linhas[250];
    EXPECT_NE(linhas[250].find("que as redes n\xE3o viram"), std::string::npos) << linhas[250];
  }
}

// The numbers take the separators the caller passes, nothing program-wide.
TEST_F(DocumentoRelatorio, SeparadoresDadosPeloChamador) {
  const VisaoRelatorio visao = VisaoExemplo();
  Gerar(visao, ExportadorFixo(), {'.', ','});
  const auto linhas = Linhas(LerArquivoInteiro(Documento()));
  ASSERT_EQ(linhas.size(), 253u);
  EXPECT_EQ(linhas[45 + 4], "100.50</TD>");
  EXPECT_EQ(linhas[45 + 7], "1,234.57</TD>");
  EXPECT_EQ(linhas[45 + 10], "5,678</TD>");
  Gerar(visao);
  EXPECT_EQ(Linhas(LerArquivoInteiro(Documento()))[45 + 7], "1.234,57</TD>");
}

// The window names the picture by its folder's path, the command line by its
// name beside the document, which holds for a folder whose name has no
// Windows-1252 form.
TEST_F(DocumentoRelatorio, ReferenciaDaFigura) {
  const fs::path pastaNova = pasta.Caminho() / "relat\xC3\xB3rio_\xE6\x97\xA5\xE6\x9C\xAC";
  fs::create_directories(pastaNova);
  const std::string texto = pastaNova.string() + "/";
  const auto linha = [&](ReferenciaFigura referencia) {
    GerarRelatorio(VisaoExemplo(), texto, ExportadorFixo(), kData, kSeparadoresBrasil, referencia);
    return Linhas(LerArquivoInteiro(pastaNova / "Relat.html")).at(14);
  };
  EXPECT_EQ(linha(ReferenciaFigura::AoLadoDoDocumento),
            "<CENTER><img src=\"imagemRS.bmp\" height=\"264\" width=\"264\" /></CENTER>");
  EXPECT_EQ(linha(ReferenciaFigura::CaminhoAbsoluto), "<CENTER><img src=\"" + pasta.Texto() +
                                                          "relat\xF3rio_?"
                                                          "?/imagemRS.bmp\" height=\"264\" "
                                                          "width=\"264\" /></CENTER>");
  EXPECT_TRUE(fs::exists(pastaNova / "imagemRS.bmp"));
}

TEST_F(DocumentoRelatorio, AltitudeNegativaEscritaComoZero) {
  const struct {
    const char* altitude;
    const char* linha;
  } casos[] = {{"-9999", "0 m"}, {"0", "0 m"}, {"1200", "1200 m"}};
  for (const auto& c : casos) {
    auto visao = VisaoExemplo();
    visao.Altitude = c.altitude;
    EXPECT_EQ(LinhasGeradas(visao).at(23),
              std::string("<TD WIDTH=\"33%\" VALIGN=\"TOP\">") + c.linha + "</TD></TR>");
  }
}

TEST_F(DocumentoRelatorio, TabelaZeradaMostraZeros) {
  auto visao = VisaoExemplo();
  visao.Erosividade.fill(0.0);
  const auto linhas = LinhasGeradas(visao);
  ASSERT_EQ(linhas.size(), 253u);
  for (int r = 0; r < 13; ++r) {
    const int bloco = 45 + 15 * r;  // index of the row's "<TR>"
    EXPECT_EQ(linhas[bloco + 4], "0,00</TD>");
    EXPECT_EQ(linhas[bloco + 7], "0,00</TD>");
    EXPECT_EQ(linhas[bloco + 10], "0</TD>");
    EXPECT_EQ(linhas[bloco + 13], "0</TD>");
  }
}

TEST_F(DocumentoRelatorio, DoisRelatoriosSeguidosDeixamSoOSegundo) {
  auto primeira = VisaoExemplo();
  LinhasGeradas(primeira, ExportadorFixo(450, 450, Qt::red));
  auto segunda = VisaoExemplo();
  segunda.Localidade = "Santa Maria";
  const auto linhas = LinhasGeradas(segunda, ExportadorFixo(450, 450, Qt::green));
  ASSERT_EQ(linhas.size(), 253u);
  EXPECT_EQ(linhas[17], "<TD WIDTH=\"33%\"  VALIGN=\"TOP\">Santa Maria</TD></TR>");
  const QImage figura(QString::fromStdString(pasta.Texto() + "imagemRS.bmp"));
  EXPECT_EQ(figura.pixelColor(10, 10), QColor(Qt::green));
}

TEST_F(DocumentoRelatorio, ValoresDaConsultaNaoMudamAMarcacao) {
  auto visao = VisaoExemplo();
  visao.Localidade = "A&B <script>";
  visao.LatitudeRelat = "<b>";
  visao.LongitudeRelat = "x>y";
  const auto linhas = LinhasGeradas(visao);
  EXPECT_EQ(linhas.at(17), "<TD WIDTH=\"33%\"  VALIGN=\"TOP\">A&amp;B &lt;script&gt;</TD></TR>");
  EXPECT_EQ(linhas.at(19), "<TD WIDTH=\"33%\" VALIGN=\"TOP\">&lt;b&gt;</TD></TR>");
  EXPECT_EQ(linhas.at(21), "<TD WIDTH=\"33%\" VALIGN=\"TOP\">x&gt;y</TD></TR>");
}

TEST_F(DocumentoRelatorio, PastaSemEscritaEhErroQueNomeiaOArquivo) {
  // A folder whose path runs through a regular file cannot take the files,
  // whoever runs the test.
  teste::EscreverArquivo(pasta.Caminho() / "arquivo", "x");
  const std::string destino = (pasta.Caminho() / "arquivo").string() + "/";
  try {
    GerarRelatorio(VisaoExemplo(), destino, ExportadorFixo(), kData, kSeparadoresBrasil,
                   ReferenciaFigura::AoLadoDoDocumento);
    FAIL() << "no error";
  } catch (const EEntradaSaida& erro) {
    EXPECT_EQ(erro.Codigo(), ENOTDIR);
    EXPECT_EQ(std::string(erro.what()), "N\xE3o foi poss\xEDvel escrever \"" + destino +
                                            "imagemRS.bmp\": uma parte do caminho n\xE3o \xE9 uma pasta.");
  }
  EXPECT_EQ(LerArquivoInteiro(pasta.Caminho() / "arquivo"), "x");
}

TEST_F(DocumentoRelatorio, PastaSomenteLeituraNaoDeixaDocumento) {
  if (geteuid() == 0) GTEST_SKIP() << "running as root: a read-only folder still takes files";
  fs::permissions(pasta.Caminho(), fs::perms::owner_read | fs::perms::owner_exec);
  try {
    Gerar(VisaoExemplo());
    ADD_FAILURE() << "no error";
  } catch (const EEntradaSaida& erro) {
    EXPECT_EQ(erro.Codigo(), EACCES);
  }
  fs::permissions(pasta.Caminho(), fs::perms::owner_all);
  EXPECT_TRUE(Conteudo(pasta.Caminho()).empty());
}

// A disk that fills up while the document is written: an error naming the
// document, and the document there before left whole; nothing half-written,
// no stray file.
TEST_F(DocumentoRelatorio, DiscoCheioNaoDeixaDocumentoPelaMetade) {
  teste::EscreverArquivo(Documento(), "anterior");
  {
    // The 10 x 10 picture fits, the document of some 8 kB does not.
    const teste::LimiteArquivo limite(2048);
    try {
      Gerar(VisaoExemplo(), ExportadorFixo(10, 10));
      ADD_FAILURE() << "no error";
    } catch (const EEntradaSaida& erro) {
      EXPECT_EQ(erro.Codigo(), EFBIG);
      EXPECT_EQ(std::string(erro.what()), "N\xE3o foi poss\xEDvel escrever \"" + Documento().string() +
                                              "\": o arquivo passa do tamanho m\xE1ximo permitido.");
    }
  }
  EXPECT_EQ(LerArquivoInteiro(Documento()), "anterior");
  EXPECT_EQ(Conteudo(pasta.Caminho()), (std::vector<std::string>{"Relat.html", "imagemRS.bmp"}));
  // The next run writes it whole.
  EXPECT_EQ(LinhasGeradas(VisaoExemplo()).size(), 253u);
}

TEST_F(DocumentoRelatorio, SemFiguraNaoHaDocumento) {
  const ExportadorImagem falhas[] = {[] { return QImage(); }, nullptr};
  for (const auto& exportar : falhas) {
    EXPECT_THROW(Gerar(VisaoExemplo(), exportar), Erro);
    EXPECT_TRUE(Conteudo(pasta.Caminho()).empty());
  }
  // The next run starts clean.
  EXPECT_EQ(LinhasGeradas(VisaoExemplo()).size(), 253u);
}

TEST_F(DocumentoRelatorio, AltitudeQueNaoEhNumeroNaoDeixaDocumento) {
  auto visao = VisaoExemplo();
  visao.Altitude = "";
  EXPECT_THROW(Gerar(visao), EConversao);
  EXPECT_FALSE(fs::exists(Documento()));
}

}  // namespace
}  // namespace tormalis
