// SPDX-License-Identifier: GPL-3.0-or-later
// The monthly chart as files: the same picture in PNG, SVG and PDF, each
// read back the way its reader reads it.
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "grafico/DadosGrafico.h"
#include "grafico/GeometriaGrafico.h"
#include "grafico/PinturaGrafico.h"
#include "tests/grafico/TabelaFixture.h"
#include "tests/support/NomeCaso.h"
#include "tests/support/PaginasPdf.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

namespace fs = std::filesystem;
using teste::DadosFixture;
using teste::PastaTemporaria;

// A linear search over the bars. It throws when no bar matches, so a missing bar fails the test
// instead of reading an invalid reference.
const BarraGrafico& Barra(const GeometriaGrafico& g, int mes, int grandeza) {
  for (const BarraGrafico& b : g.barras)
    if (b.mes == mes && b.grandeza == grandeza) return b;
  throw std::runtime_error("no bar");
}

// Foster's share of the two bar colours: the same picture in every format
// shows the same bars.
double ParteFoster(const QImage& imagem) {
  // The ratio of the two counts is compared across images of different sizes. Both counts scale
  // with the area, so the share stays comparable.
  const int foster = teste::PixelsDaCor(imagem, kCorFoster, 30);
  const int wagner = teste::PixelsDaCor(imagem, kCorWagner, 30);
  EXPECT_GT(foster, 0);
  EXPECT_GT(wagner, 0);
  return static_cast<double>(foster) / (foster + wagner);
}

// Decodes the PNG bytes with Qt's reader. Bad bytes give a null image, which the caller checks.
QImage Png(const GeometriaGrafico& g) {
  const std::string bytes = BytesGrafico(g, FormatoGrafico::Png);
  return QImage::fromData(QByteArray::fromStdString(bytes), "PNG");
}

TEST(ArquivosGrafico, PngNoDobroDoTamanhoComAsBarrasNasCores) {
  const GeometriaGrafico g = MontarGrafico(DadosFixture());
  const QImage imagem = Png(g);
  ASSERT_FALSE(imagem.isNull());
  // Twice the chart size, so chart coordinates must be doubled to reach pixels.
  EXPECT_EQ(imagem.size(), QSize(2000, 1560));
  // Inside each bar the picture has the bar's colour.
  for (int grandeza : {0, 1, 2, 3}) {
    // Month 11, December, has the largest values in the fixture, so its bars are the widest target
    // for a centre pixel.
    const BarraGrafico& b = Barra(g, 11, grandeza);
    const QPoint centro = (b.retangulo.center() * 2).toPoint();
    EXPECT_EQ(imagem.pixel(centro), b.cor.rgb()) << grandeza;
  }
  // A corner pixel tests the white background.
  EXPECT_EQ(imagem.pixel(2, 2), qRgb(255, 255, 255));
}

TEST(ArquivosGrafico, SvgTemOsTextosEMostraAMesmaFigura) {
  const GeometriaGrafico g = MontarGrafico(DadosFixture());
  const QByteArray svg = QByteArray::fromStdString(BytesGrafico(g, FormatoGrafico::Svg));
  QXmlStreamReader leitor(svg);
  QStringList textos;
  // Gathers the text of every <text> element, including nested children, so labels split into
  // spans still match as one string.
  while (!leitor.atEnd())
    if (leitor.readNext() == QXmlStreamReader::StartElement && leitor.name() == QStringLiteral("text"))
      textos << leitor.readElementText(QXmlStreamReader::IncludeChildElements);
  ASSERT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
  const QString tudo = textos.join(QLatin1Char('\n'));
  for (const char* trecho : {"S\u00E3o Jo\u00E3o do Pol\u00EAsine", "Dez", "1.200", "100 %", "EI\u2083\u2080",
                             "Demonstra\u00E7\u00E3o 1"})
    EXPECT_TRUE(tudo.contains(QString::fromUtf8(trecho))) << trecho;

  QSvgRenderer renderizador(svg);
  ASSERT_TRUE(renderizador.isValid());
  // The SVG's coordinate system is the chart's own units, the same ones the geometry uses.
  EXPECT_EQ(renderizador.viewBoxF(), QRectF(0, 0, kLarguraGrafico, kAlturaGrafico));
  QImage imagem(1000, 780, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QPainter pintor(&imagem);
  renderizador.render(&pintor);
  pintor.end();
  EXPECT_NEAR(ParteFoster(imagem), ParteFoster(Png(g)), 0.02);
}

TEST(ArquivosGrafico, PdfDeUmaPaginaPaisagemComOsTextos) {
  const GeometriaGrafico g = MontarGrafico(DadosFixture());
  const std::string pdf = BytesGrafico(g, FormatoGrafico::Pdf);
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  // Without pdftoppm, only the "%PDF-" header has been checked before the skip.
  if (!teste::HaRenderizadorPdf()) GTEST_SKIP() << "pdftoppm is not installed";
  PastaTemporaria pasta;
  const fs::path arquivo = pasta.Caminho() / "grafico.pdf";
  teste::EscreverArquivo(arquivo, pdf);
  const auto paginas = teste::PaginasDoPdf(arquivo.string(), 60);
  ASSERT_EQ(paginas.size(), 1u);
  // Landscape means wider than tall.
  EXPECT_GT(paginas[0].width(), paginas[0].height());
  EXPECT_NEAR(ParteFoster(paginas[0]), ParteFoster(Png(g)), 0.02);

  QProcess texto;
  texto.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
              {QString::fromStdString(arquivo.string()), QStringLiteral("-")});
  ASSERT_TRUE(texto.waitForFinished(60000));
  const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
  // "7.805" is the Foster EI30 year: the sum of 100n + 0.4 for n = 1..12 is 7800 + 4.8 = 7804.8,
  // rounded. "858,00" is the W&M KE>25 year: 11 × 78.
  for (const char* trecho :
       {"S\u00E3o Jo\u00E3o do Pol\u00EAsine", "Jan", "Dez", "7.805", "858,00", "Wagner & Massambani (1988)"})
    EXPECT_TRUE(lido.contains(QString::fromUtf8(trecho))) << trecho << "\n" << lido.toStdString();
}

struct CasoNome {
  const char* nome;
  const char* caminho;
  // The int holds a FormatoGrafico cast, so the refusal marker can share the field.
  int formato;  // FormatoGrafico, or -1 for a name refused
};

class CasosNomeFigura : public ::testing::TestWithParam<CasoNome> {};

TEST_P(CasosNomeFigura, FormatoPelaExtensao) {
  const CasoNome& c = GetParam();
  if (c.formato < 0) {
    EXPECT_THROW(FormatoPeloNome(c.caminho), Erro);
  } else {
    EXPECT_EQ(FormatoPeloNome(c.caminho), static_cast<FormatoGrafico>(c.formato));
  }
}

// The extension is matched without regard to case and only in the last path component. A dot in a
// folder name is ignored, and an extension standing only on a folder is refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, CasosNomeFigura,
    ::testing::Values(CasoNome{"Png", "figura.png", static_cast<int>(FormatoGrafico::Png)},
                      CasoNome{"SvgMaiusculo", "FIGURA.SVG", static_cast<int>(FormatoGrafico::Svg)},
                      CasoNome{"PdfComPontoNaPasta", "a.b/figura.Pdf", static_cast<int>(FormatoGrafico::Pdf)},
                      CasoNome{"SemExtensao", "figura", -1},
                      CasoNome{"ExtensaoSoNaPasta", "pasta.png/figura", -1},
                      CasoNome{"Jpeg", "figura.jpg", -1}),
    teste::PeloNome());

TEST(ArquivosGrafico, GravaInteiroOuNada) {
  PastaTemporaria pasta;
  const fs::path alvo = pasta.Caminho() / "grafico.svg";
  // The first write succeeds and leaves exactly one file in the temporary folder.
  GravarGrafico(alvo.string(), DadosFixture());
  EXPECT_EQ(teste::LerArquivoInteiro(alvo).substr(0, 5), "<?xml");

  const fs::path semPasta = pasta.Caminho() / "nao-existe" / "grafico.png";
  // Writing into a missing folder throws EEntradaSaida, creates no folder, and leaves the folder
  // still holding only the first file, so no partial file is left behind.
  EXPECT_THROW(GravarGrafico(semPasta.string(), DadosFixture()), EEntradaSaida);
  EXPECT_FALSE(fs::exists(semPasta.parent_path()));
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Caminho()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace tormalis
