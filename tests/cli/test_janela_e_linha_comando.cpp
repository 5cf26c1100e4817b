// SPDX-License-Identifier: GPL-3.0-or-later
// The tool against the query window on the same data folder: the same table
// for the same point, the same report document and picture, the same chart
// and the same exported table for the same query.
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "app/Mensagens.h"
#include "base/Cp1252.h"
#include "base/Html.h"
#include "grafico/GeometriaGrafico.h"
#include "grafico/PinturaGrafico.h"
#include "leitura/Proveniencia.h"
#include "map_image/DesenhoMapa.h"
#include "query/Consulta.h"
#include "query/EditGiro.h"
#include "query/EditMascara.h"
#include "query/PainelResultados.h"
#include "query/TFGraficoMensal.h"
#include "report/TFRelatorioErosividade.h"
#include "report_core/DocumentoRelatorio.h"
#include "report_core/TextosRelatorio.h"
#include "tests/cli/ApoioComandos.h"
#include "tests/query/test_consulta_apoio.h"
#include "tests/support/FixturePastaDados.h"
#include "tests/support/LimiteArquivo.h"
#include "tests/support/PaginasPdf.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {
namespace {

namespace fs = std::filesystem;
using teste::PastaFixture;
using teste::Rodar;

class JanelaELinhaComando : public testing::Test {
 protected:
  void SetUp() override {
    DefinirApresentador([this](QWidget*, const Mensagem& m) { mensagens_.push_back(m.texto); });
    janela_ = std::make_unique<TFConsulta>(PastaFixture().Texto());
    janela_->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    janela_.reset();
    DefinirApresentador({});
  }

  void Calcular(const std::string& lat, const std::string& lon, int altitude) {
    janela_->PrecLaAux->DefinirTexto(lat);
    janela_->PrecLoAux->DefinirTexto(lon);
    janela_->spbAlt->setValue(altitude);
    janela_->Calculalalo->click();
  }

  std::string TextoCaixa(std::size_t slot) const {
    return DeQString(janela_->PageControl1->Caixa(slot)->text());
  }

  // The 13 rows of the window's boxes: month, then the four values.
  std::vector<std::vector<std::string>> LinhasJanela() const {
    static const char* meses[] = {"Janeiro", "Fevereiro", "Março",   "Abril",    "Maio",     "Junho", "Julho",
                                  "Agosto",  "Setembro",  "Outubro", "Novembro", "Dezembro", "Anual"};
    std::vector<std::vector<std::string>> linhas;
    for (std::size_t mes = 0; mes < 13; ++mes) {
      std::vector<std::string> linha = {meses[mes]};
      for (std::size_t q = 0; q < 4; ++q)
        linha.push_back(janela_->PageControl1->Caixa(4 * mes + q)->text().toStdString());
      linhas.push_back(linha);
    }
    return linhas;
  }

  // The window's report as its report button makes it: the document its
  // report window wrote and loaded, and its pages printed to a PDF file on
  // A4 paper, the paper of a Brazilian printer.
  struct RelatorioJanela {
    std::string documento;
    std::string pdf;
  };
  RelatorioJanela RelatorioDaJanela(const std::string& pdf) {
    RelatorioJanela r{{}, pdf};
    const bool aberta =
        teste::ComJanelaModal([&] { janela_->BtnRelat->click(); },
                              [&](QWidget* modal) {
                                auto* relatorio = qobject_cast<TFRelatorioErosividade*>(modal);
                                ASSERT_NE(relatorio, nullptr);
                                QElapsedTimer relogio;
                                relogio.start();
                                while (relatorio->Documento().empty() && relogio.elapsed() < 5000)
                                  QApplication::processEvents(QEventLoop::AllEvents, 20);
                                r.documento = relatorio->Documento();
                                QPrinter impressora(QPrinter::HighResolution);
                                impressora.setOutputFormat(QPrinter::PdfFormat);
                                impressora.setPageSize(QPageSize(QPageSize::A4));
                                impressora.setOutputFileName(QString::fromStdString(pdf));
                                relatorio->Imprimir(impressora, 1, 9999);
                              });
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(mensagens_.empty()) << mensagens_.front();
    return r;
  }

  // The two documents, alike but for the picture's reference (the window's
  // by the absolute path of its folder, the tool's beside the document), and
  // the two pictures.
  void CompararRelatorios(const std::string& documentoJanela, const std::string& pastaFerramenta) {
    const std::string pastaJanela = PastaFixture().Texto();
    std::string janela = documentoJanela;
    const std::string referencia = "src=\"" + pastaJanela + kArquivoFiguraMapa + "\"";
    ASSERT_NE(janela.find(referencia), std::string::npos);
    janela.replace(janela.find(referencia), referencia.size(),
                   std::string("src=\"") + kArquivoFiguraMapa + "\"");
    EXPECT_EQ(janela, teste::LerArquivoInteiro(pastaFerramenta + kArquivoRelatorio));
    const QImage figuraJanela(QString::fromStdString(pastaJanela + kArquivoFiguraMapa));
    const QImage figuraFerramenta(QString::fromStdString(pastaFerramenta + kArquivoFiguraMapa));
    ASSERT_FALSE(figuraJanela.isNull());
    ASSERT_EQ(figuraJanela.size(), figuraFerramenta.size());
    const auto d = teste::Comparar(figuraJanela, figuraFerramenta, 0);
    EXPECT_EQ(d.pixels, 0) << "pixels differ in " << d.onde.x() << "," << d.onde.y() << " " << d.onde.width()
                           << "x" << d.onde.height();
  }

  // Both PDF files rendered page by page: the same number of pages, the same
  // pixels within a small tolerance.
  void CompararPaginas(const std::string& pdfJanela, const std::string& pdfFerramenta) {
    if (!teste::HaRenderizadorPdf()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const auto janela = teste::PaginasDoPdf(pdfJanela, 72);
    const auto ferramenta = teste::PaginasDoPdf(pdfFerramenta, 72);
    ASSERT_GE(janela.size(), 1u);
    ASSERT_EQ(janela.size(), ferramenta.size());
    for (std::size_t p = 0; p < janela.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      ASSERT_EQ(janela[p].size(), ferramenta[p].size());
      const auto d = teste::Comparar(janela[p], ferramenta[p], 48);
      EXPECT_LE(d.pixels, 20) << "pixels differ in " << d.onde.x() << "," << d.onde.y() << " "
                              << d.onde.width() << "x" << d.onde.height();
    }
    // A page with the report on it, not a blank one.
    const QImage& primeira = janela[0];
    EXPECT_LT(teste::PixelsDaCor(primeira, qRgb(255, 255, 255), 30),
              primeira.width() * primeira.height() * 95 / 100);
  }

  std::unique_ptr<TFConsulta> janela_;
  std::vector<std::string> mensagens_;
};

std::vector<std::vector<std::string>> LinhasTabela(const std::string& saida) {
  std::vector<std::vector<std::string>> linhas;
  std::istringstream entrada(saida);
  for (std::string linha; std::getline(entrada, linha);) {
    std::istringstream campos(linha);
    std::vector<std::string> c;
    for (std::string campo; campos >> campo;) c.push_back(campo);
    if (c.size() == 5 && c[0].back() != ':' && std::isdigit(static_cast<unsigned char>(c[1][0])))
      linhas.push_back(c);
  }
  return linhas;
}

TEST_F(JanelaELinhaComando, MesmoPontoMesmaTabela) {
  struct {
    const char* lat;
    const char* lon;
    int alt;
    const char* digitadoLat;
    const char* digitadoLon;
  } casos[] = {
      {"30\xB0"
       "00'00\"",
       "55\xB0"
       "00'00\"",
       200, "30 00 00", "55 00 00"},
      {"29\xB0"
       "35'00\"",
       "50\xB0"
       "45'30\"",
       812, "29°35'00\"", "50:45:30"},
      // The window takes 75 minutes; the tool, which refuses them, is typed
      // the point they stand for.
      {"29\xB0"
       "75'00\"",
       "53\xB0"
       "00'00\"",
       0, "30 15 00", "53"},
      {"31\xB0"
       "00'00\"",
       "51\xB0"
       "30'00\"",
       40, "31", "51.5"},  // the lagoon: zeros
  };
  for (const auto& c : casos) {
    Calcular(c.lat, c.lon, c.alt);
    const auto r =
        Rodar({"ponto", "--lat", c.digitadoLat, "--lon", c.digitadoLon, "--alt", std::to_string(c.alt)});
    ASSERT_EQ(r.situacao, 0) << r.erros;
    EXPECT_EQ(LinhasTabela(r.saida), LinhasJanela()) << c.digitadoLat;
  }
}

// The same query in the window and in the tool: the same document but for
// the picture's reference, the same picture, and the same printed pages.
TEST_F(JanelaELinhaComando, MesmoRelatorioDeMunicipio) {
  // The window's start-up has queried entry 306.
  ASSERT_EQ(janela_->Estado().Localidade(), "Localidade 306");
  teste::PastaTemporaria pastaJanela, pastaFerramenta;
  const RelatorioJanela janela = RelatorioDaJanela(pastaJanela.Texto() + "janela.pdf");
  const auto r =
      teste::Rodar({"relatorio", "--municipio", "localidade 306", "-o", pastaFerramenta.Texto(), "--pdf"},
                   TextoDataHoje());
  ASSERT_EQ(r.situacao, 0) << r.erros;
  EXPECT_EQ(r.saida, pastaFerramenta.Texto() + "Relat.html\n" + pastaFerramenta.Texto() + "imagemRS.bmp\n" +
                         pastaFerramenta.Texto() + "Relat.pdf\n");
  CompararRelatorios(janela.documento, pastaFerramenta.Texto());
  CompararPaginas(janela.pdf, pastaFerramenta.Texto() + "Relat.pdf");
  // Both close with the line naming the data folder's networks and the
  // program, then the units' line and the intervals'.
  const std::string redes = LinhaProveniencia(ProvenienciaDaPasta(PastaFixture().Texto() + "Dados/"));
  EXPECT_NE(redes.find(SomaRedes(PastaFixture().Texto() + "Dados/").substr(0, 12)), std::string::npos);
  EXPECT_NE(janela.documento.find("\r\n<FONT SIZE=2>" + EscaparHtml(redes) +
                                  "</FONT>\r\n<BR><FONT SIZE=2>Unidades:"),
            std::string::npos);
  // Then the line on the intervals: this fixture set has none, and says so.
  EXPECT_NE(
      janela.documento.find(" no ano.</FONT>\r\n<BR><FONT SIZE=2>Incerteza: incerteza n\xE3o informada pelo "
                            "conjunto de redes.</FONT>\r\n</BODY>\r\n"),
      std::string::npos);
  const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (programa.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  QProcess pdftotext;
  pdftotext.start(programa,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                   QString::fromStdString(pastaFerramenta.Texto() + "Relat.pdf"), QStringLiteral("-")});
  ASSERT_TRUE(pdftotext.waitForFinished(30000));
  // As read from the page: ligatures undone, a wrapped line joined.
  const QString texto = QString::fromUtf8(pdftotext.readAllStandardOutput())
                            .normalized(QString::NormalizationForm_KC)
                            .simplified();
  EXPECT_TRUE(texto.contains(ParaQString(redes) + QStringLiteral(" Unidades:"))) << texto.toStdString();
  EXPECT_TRUE(texto.endsWith(
      QStringLiteral("no ano. Incerteza: incerteza n\u00E3o informada pelo conjunto de redes.")))
      << texto.toStdString();
}

TEST_F(JanelaELinhaComando, MesmoRelatorioDePonto) {
  Calcular(
      "29\xB0"
      "35'00\"",
      "50\xB0"
      "45'30\"",
      812);
  teste::PastaTemporaria pastaJanela, pastaFerramenta;
  const RelatorioJanela janela = RelatorioDaJanela(pastaJanela.Texto() + "janela.pdf");
  const auto r = teste::Rodar({"relatorio", "--lat", "29 35 00", "--lon", "50 45 30", "--alt", "812", "-o",
                               pastaFerramenta.Texto(), "--pdf"},
                              TextoDataHoje());
  ASSERT_EQ(r.situacao, 0) << r.erros;
  // The report prints the coordinates as typed: the window's edits hold the
  // DMS text, the tool's the normalized one of the same form.
  const std::string documento = teste::LerArquivoInteiro(pastaFerramenta.Texto() + kArquivoRelatorio);
  EXPECT_NE(documento.find(">29\xB0"
                           "35'00\"</TD>"),
            std::string::npos);
  // The Brazilian separators, as the window's boxes show them.
  EXPECT_NE(documento.find(TextoCaixa(48) + "</TD>"), std::string::npos) << TextoCaixa(48);
  CompararRelatorios(janela.documento, pastaFerramenta.Texto());
  CompararPaginas(janela.pdf, pastaFerramenta.Texto() + "Relat.pdf");
}

// The chart window draws what `tormalis grafico` writes for the same query,
// network set named alike.
TEST_F(JanelaELinhaComando, MesmoGraficoDePonto) {
  Calcular(
      "29\xB0"
      "35'00\"",
      "50\xB0"
      "45'30\"",
      812);
  std::string janela;
  ASSERT_TRUE(teste::ComJanelaModal([&] { janela_->GraficoMensal->trigger(); },
                                    [&](QWidget* modal) {
                                      auto* grafico = dynamic_cast<TFGraficoMensal*>(modal);
                                      ASSERT_NE(grafico, nullptr);
                                      janela =
                                          BytesGrafico(MontarGrafico(grafico->Dados()), FormatoGrafico::Svg);
                                    }));
  teste::PastaTemporaria pasta;
  const std::string svg = pasta.Texto() + "grafico.svg";
  const auto r = Rodar({"grafico", "--lat", "29 35 00", "--lon", "50 45 30", "--alt", "812", "-o", svg});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  EXPECT_EQ(teste::LerArquivoInteiro(svg), janela);
  EXPECT_TRUE(mensagens_.empty());
}

// The tool's report refers to its picture beside it, so a folder of any name
// works: the page shows the map.
TEST_F(JanelaELinhaComando, RelatorioEmPdfEmPastaNovaDeQualquerNome) {
  teste::PastaTemporaria pasta;
  const std::string destino =
      (pasta.Caminho() / "nova" / "relat\xC3\xB3rio_\xE6\x97\xA5\xE6\x9C\xAC").string();
  const auto r = Rodar({"relatorio", "--lat", "30", "--lon", "55", "-o", destino, "--pdf"});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  EXPECT_EQ(r.saida, destino + "/Relat.html\n" + destino + "/imagemRS.bmp\n" + destino + "/Relat.pdf\n");
  const std::string documento = teste::LerArquivoInteiro(destino + "/Relat.html");
  EXPECT_NE(documento.find("<img src=\"imagemRS.bmp\""), std::string::npos);
  const std::string pdf = teste::LerArquivoInteiro(destino + "/Relat.pdf");
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  if (!teste::HaRenderizadorPdf()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  // The map's background colour, found only in the picture.
  const auto paginas = teste::PaginasDoPdf(destino + "/Relat.pdf", 30);
  ASSERT_GE(paginas.size(), 1u);
  EXPECT_GT(teste::PixelsDaCor(paginas[0], CorFundoMapa, 8), 1000);
}

// A point in no municipality after a municipality: the window's report and
// the tool's name no municipality.
TEST_F(JanelaELinhaComando, LagoaSemMunicipioNosDoisRelatorios) {
  Calcular(
      "31\xB0"
      "00'00\"",
      "51\xB0"
      "30'00\"",
      40);
  mensagens_.clear();
  teste::PastaTemporaria pastaJanela, pastaFerramenta;
  const RelatorioJanela janela = RelatorioDaJanela(pastaJanela.Texto() + "janela.pdf");
  const auto r = teste::Rodar(
      {"relatorio", "--lat", "31", "--lon", "51.5", "--alt", "40", "-o", pastaFerramenta.Texto()},
      TextoDataHoje());
  ASSERT_EQ(r.situacao, 0) << r.erros;
  EXPECT_EQ(r.erros, "Localidade sobre a Lagoa dos Patos, escolha outra localidade.\n");
  const std::string linhaLocalidade = "<TD WIDTH=\"33%\"  VALIGN=\"TOP\"></TD></TR>\r\n";
  EXPECT_NE(janela.documento.find(linhaLocalidade), std::string::npos);
  EXPECT_NE(janela.documento.find(">0 m</TD>"), std::string::npos);
  CompararRelatorios(janela.documento, pastaFerramenta.Texto());
}

// A disk that fills up: an error naming the file, status 1, and no file
// left half-written.
TEST_F(JanelaELinhaComando, DiscoCheioEhErroSemArquivoPelaMetade) {
  teste::PastaTemporaria pasta;
  teste::Execucao r;
  {
    const teste::LimiteArquivo limite(64 * 1024);
    r = Rodar({"relatorio", "--lat", "30", "--lon", "55", "-o", pasta.Texto(), "--pdf"});
  }
  EXPECT_EQ(r.situacao, 1);
  EXPECT_EQ(r.erros, "tormalis relatorio: Não foi possível escrever \"" + pasta.Texto() +
                         "imagemRS.bmp\": o arquivo passa do tamanho máximo permitido.\n");
  EXPECT_TRUE(fs::is_empty(pasta.Caminho()));
}

TEST_F(JanelaELinhaComando, PdfQueNaoSePodeGravarEhErro) {
  teste::PastaTemporaria pasta;
  fs::create_directory(pasta.Caminho() / "Relat.pdf");
  const auto r = Rodar({"relatorio", "--lat", "30", "--lon", "55", "-o", pasta.Texto(), "--pdf"});
  EXPECT_EQ(r.situacao, 1);
  // Refused before anything is written: no document without its PDF.
  EXPECT_EQ(r.erros, "tormalis relatorio: A saída \"" + pasta.Texto() +
                         "Relat.pdf\" é uma pasta; dê o nome de um arquivo.\n");
  EXPECT_EQ(r.saida, "");
  EXPECT_TRUE(fs::is_empty(pasta.Caminho() / "Relat.pdf"));
  std::vector<std::string> nomes;
  for (const auto& entrada : fs::directory_iterator(pasta.Caminho()))
    nomes.push_back(entrada.path().filename().string());
  EXPECT_EQ(nomes, (std::vector<std::string>{"Relat.pdf"}));
}

TEST_F(JanelaELinhaComando, PastaQueNaoSePodeCriarEhErro) {
  teste::PastaTemporaria pasta;
  teste::EscreverArquivo(pasta.Caminho() / "arquivo", "x");
  const std::string destino = (pasta.Caminho() / "arquivo" / "sub").string();
  const auto r = Rodar({"relatorio", "--lat", "30", "--lon", "55", "-o", destino});
  EXPECT_EQ(r.situacao, 1);
  EXPECT_EQ(r.erros, "tormalis relatorio: Não foi possível criar a pasta \"" + destino +
                         "/\": uma parte do caminho não é uma pasta.\n");
}

TEST_F(JanelaELinhaComando, RelatorioForaDoEstadoEhErro) {
  teste::PastaTemporaria pasta;
  const auto r = Rodar({"relatorio", "--lat", "33", "--lon", "57", "-o", pasta.Texto()});
  EXPECT_EQ(r.situacao, 1);
  EXPECT_EQ(
      r.erros,
      "tormalis relatorio: O ponto (latitude \"33\", longitude \"57\") fica fora do Rio Grande do Sul (o "
      "estado vai de latitude de 27°05'01\" a 33°45'00\" S, longitude de 49°41'30\" a 57°38'29\" O).\n");
  EXPECT_FALSE(fs::exists(pasta.Caminho() / "Relat.html"));
}

}  // namespace
}  // namespace tormalis
