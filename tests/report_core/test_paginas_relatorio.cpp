// SPDX-License-Identifier: GPL-3.0-or-later
// The report's pages: the document prepared as a reader gets it and laid out
// on a paged device, here a PDF file rendered back into pictures.
#include <QBuffer>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <filesystem>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "base/FormatoNumero.h"
#include "report_core/DocumentoRelatorio.h"
#include "report_core/PaginasRelatorio.h"
#include "tests/report_core/AjudaRelatorio.h"
#include "tests/support/PaginasPdf.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

namespace fs = std::filesystem;

// The example report written into pasta with its picture beside it, the
// map all red so that the page shows whether the picture was found.
std::string Documento(const std::string& pasta) {
  return GerarRelatorio(teste::VisaoExemplo(), pasta, teste::ExportadorFixo(450, 450, Qt::red), "05/03/2024",
                        kSeparadoresBrasil, ReferenciaFigura::AoLadoDoDocumento);
}

TEST(PaginasRelatorio, DocumentoPreparadoComoONavegadorOLe) {
  teste::PastaTemporaria pasta;
  QTextDocument documento;
  CarregarDocumentoRelatorio(documento, Documento(pasta.Texto()), pasta.Texto());
  EXPECT_EQ(documento.metaInformation(QTextDocument::DocumentTitle),
            "Erosividade da Chuva para o Estado do Rio Grande do Sul");
  EXPECT_EQ(documento.defaultFont().family(), "Times New Roman");
  EXPECT_EQ(documento.defaultFont().pointSize(), 12);
  EXPECT_EQ(documento.defaultTextOption().wrapMode(), QTextOption::WordWrap);
  // The values table bordered, the notes as running text after it.
  EXPECT_TRUE(documento.toHtml().contains(QStringLiteral("border=\"1\"")));
  const QTextCursor nota = documento.find(QStringLiteral("(F) Energia"));
  ASSERT_FALSE(nota.isNull());
  EXPECT_EQ(nota.currentTable(), nullptr);
  EXPECT_TRUE(documento.toPlainText().contains(QStringLiteral("1.234,57")));
}

// The PDF file is whole, and its page shows the picture beside the document
// for any folder name, one outside Windows-1252 included.
TEST(PaginasRelatorio, PdfComAFiguraEmQualquerPasta) {
  teste::PastaTemporaria raiz;
  for (const char* nome : {"simples", "relat\xC3\xB3rio_\xE6\x97\xA5\xE6\x9C\xAC"}) {
    SCOPED_TRACE(nome);
    const fs::path pasta = raiz.Caminho() / nome;
    fs::create_directories(pasta);
    const std::string texto = pasta.string() + "/";
    QTextDocument documento;
    CarregarDocumentoRelatorio(documento, Documento(texto), texto);
    const std::string pdf = PdfDoRelatorio(documento);
    EXPECT_TRUE(pdf.starts_with("%PDF-"));
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 16), std::string::npos);
    if (!teste::HaRenderizadorPdf()) continue;
    teste::EscreverArquivo(pasta / "Relat.pdf", pdf);
    const auto paginas = teste::PaginasDoPdf((pasta / "Relat.pdf").string(), 30);
    ASSERT_GE(paginas.size(), 1u);
    // 264 x 264 pixels of 96 per inch, about 83 x 83 at 30 per inch.
    EXPECT_GT(teste::PixelsDaCor(paginas[0], qRgb(255, 0, 0)), 60 * 60);
  }
}

TEST(PaginasRelatorio, FaixaSemPaginaNaoPintaNada) {
  teste::PastaTemporaria pasta;
  QTextDocument documento;
  CarregarDocumentoRelatorio(documento, Documento(pasta.Texto()), pasta.Texto());
  QByteArray bytes;
  QBuffer destino(&bytes);
  destino.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&destino);
  EXPECT_EQ(PaginarRelatorio(documento, pdf, 9000, 9999), 0);
  EXPECT_TRUE(bytes.isEmpty());
  EXPECT_GE(PaginarRelatorio(documento, pdf, 1, std::numeric_limits<int>::max()), 1);
  EXPECT_EQ(pdf.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
}

}  // namespace
}  // namespace tormalis
