// SPDX-License-Identifier: GPL-3.0-or-later
// The report window: its one activation, the files it leaves, the map layer
// it borrows and its printing.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Mensagens.h"
#include "map/WidgetMapa.h"
#include "map_core/CamadasMapa.h"
#include "report/ExibirRelatorio.h"
#include "report/TFRelatorioErosividade.h"
#include "tests/report_core/AjudaRelatorio.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/PastaTemporaria.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {
namespace {

namespace fs = std::filesystem;
using teste::ExportadorFixo;
using teste::PastaTemporaria;
using teste::VisaoExemplo;

// Lets the event loop run until the condition holds or five seconds pass.
bool Esperar(const std::function<bool()>& condicao) {
  // Opens TFRelatorioErosividade windows on VisaoExemplo in a temporary folder and drives them
  // through the Qt event loop, with messages captured in a vector instead of being shown. Showing
  // a window generates the report once and loads it into Viewer; afterwards Relat.html is gone
  // while imagemRS.bmp stays. The tests check the window's look and a single export on repeated
  // shows. They check that a failed export gives an error message and leaves the window open and
  // empty. They check that ExibirRelatorio adds one map layer only while its modal window is open,
  // and they check printing to PDF by page range.
  QElapsedTimer relogio;
  relogio.start();
  while (!condicao() && relogio.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return condicao();
}

class JanelaRelatorio : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every Mensagem goes to the vector; TearDown clears the presenter again with an empty
    // function.
    DefinirApresentador([this](QWidget*, const Mensagem& m) { mensagens.push_back(m); });
  }
  void TearDown() override { DefinirApresentador({}); }

  std::unique_ptr<TFRelatorioErosividade> Abrir(ExportadorImagem exportar) {
    auto janela =
        std::make_unique<TFRelatorioErosividade>(nullptr, VisaoExemplo(), pasta.Texto(), std::move(exportar));
    // Showing the window starts generation; callers wait for the result with Esperar.
    janela->show();
    return janela;
  }
  bool Existe(const char* nome) const { return fs::exists(pasta.Caminho() / nome); }

  PastaTemporaria pasta;
  std::vector<Mensagem> mensagens;
};

TEST_F(JanelaRelatorio, AparenciaDaJanela) {
  TFRelatorioErosividade janela(nullptr, VisaoExemplo(), pasta.Texto(), ExportadorFixo());
  EXPECT_EQ(janela.windowTitle(),
            ParaQString("Relat\xF3rio - Erosividade da chuva para o estado do Rio Grande do Sul"));
  EXPECT_TRUE(janela.windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(janela.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(janela.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(janela.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(janela.ToolButton1->text(), "&Imprimir");
  EXPECT_EQ(janela.ToolButton1->toolTip(), "Imprimir");
  EXPECT_EQ(janela.BFechar->text(), "Fechar");
  EXPECT_EQ(janela.BFechar->toolTip(), "Fechar");
  EXPECT_EQ(janela.ToolButton1->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
  EXPECT_TRUE(janela.ToolButton1->autoRaise());
  janela.show();
  // 48 x 36 at least; a wider substitute font widens it, the caption whole.
  for (QToolButton* botao : {janela.ToolButton1, janela.BFechar}) {
    // The height is fixed at 36. The width is at least 48 and at least the button's own size hint.
    EXPECT_EQ(botao->height(), 36);
    EXPECT_GE(botao->width(), 48);
    EXPECT_GE(botao->width(), botao->sizeHint().width());
  }
}

TEST_F(JanelaRelatorio, AoAbrirEscreveCarregaEApagaODocumento) {
  int exportacoes = 0;
  // A file of the same kind already in the folder must survive the window.
  teste::EscreverArquivo(pasta.Caminho() / "Bit.bmp", "not ours");
  {
    auto janela = Abrir(ExportadorFixo(450, 450, Qt::white, &exportacoes));
    ASSERT_TRUE(Esperar([&] { return !janela->Viewer->toPlainText().isEmpty(); }));
    EXPECT_FALSE(Existe("Relat.html"));
    EXPECT_TRUE(Existe("imagemRS.bmp"));
    const QString texto = janela->Viewer->toPlainText();
    EXPECT_TRUE(texto.contains(ParaQString("RELAT\xD3RIO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(ParaQString("S\xE3o Jos\xE9 dos Ausentes")));
    EXPECT_TRUE(texto.contains(ParaQString("Mar\xE7o")));
    EXPECT_EQ(janela->Viewer->documentTitle(), "Erosividade da Chuva para o Estado do Rio Grande do Sul");
    // The picture is found by the absolute path the document names.
    const QVariant figura = janela->Viewer->document()->resource(
        QTextDocument::ImageResource, QUrl(QString::fromStdString(pasta.Texto() + "imagemRS.bmp")));
    QImage imagem = figura.value<QImage>();
    // The resource may come back as a QImage or as raw bytes; fromData covers the second case.
    if (imagem.isNull()) imagem = QImage::fromData(figura.toByteArray());
    EXPECT_EQ(imagem.size(), QSize(450, 450));
    // Read as a browser reads it: the values table bordered, the notes as
    // running text after it.
    EXPECT_TRUE(janela->Viewer->document()->toHtml().contains(QStringLiteral("border=\"1\"")));
    const QTextCursor nota = janela->Viewer->document()->find(QStringLiteral("(F) Energia"));
    ASSERT_FALSE(nota.isNull());
    // No table under the note's cursor: the notes are running text.
    EXPECT_EQ(nota.currentTable(), nullptr);

    // Shown again, the window does not write the document again.
    janela->hide();
    janela->show();
    // 300 ms of events give any second activation time to export again, which would raise the
    // counter above 1.
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(exportacoes, 1);
    EXPECT_FALSE(Existe("Relat.html"));
  }
  // Checked after the window is destroyed: no message arrived, and both pictures remain.
  EXPECT_TRUE(mensagens.empty());
  EXPECT_TRUE(Existe("imagemRS.bmp"));
  EXPECT_TRUE(Existe("Bit.bmp"));
}

TEST_F(JanelaRelatorio, ErroAoEscreverMostraAMensagemEAJanelaFica) {
  // A null QImage makes the export fail.
  auto janela = Abrir([] { return QImage(); });
  ASSERT_TRUE(Esperar([&] { return !mensagens.empty(); }));
  EXPECT_EQ(mensagens.front().tipo, Mensagem::Tipo::Erro);
  EXPECT_TRUE(mensagens.front().texto.starts_with("N\xE3o foi poss\xEDvel exportar a imagem"));
  EXPECT_TRUE(janela->Viewer->toPlainText().isEmpty());
  EXPECT_TRUE(janela->isVisible());
  EXPECT_FALSE(Existe("Relat.html"));
}

TEST_F(JanelaRelatorio, ExibirRelatorioDevolveAsCamadasDoMapa) {
  teste::EscreverShapesFixture(pasta.Caminho() / "Dados");
  auto mapa = std::make_shared<Mapa>();
  ASSERT_TRUE(ConectaMapa(*mapa, pasta.Texto() + "Dados"));
  WidgetMapa mapaWidget(mapa);
  // Layer names in their order, compared before and after each report.
  auto nomes = [&] {
    std::vector<std::string> n;
    for (int i = 0; i < mapa->Layers.Quantidade(); ++i) n.push_back(mapa->Layers[i].Nome());
    return n;
  };
  const auto antes = nomes();

  for (const char* nome : {"Primeiro", "Segundo"}) {
    // Looks in on the modal window until its document is on screen, then
    // closes it as the title bar's close button does.
    bool visto = false;
    QElapsedTimer relogio;
    relogio.start();
    QTimer sondagem;
    // ExibirRelatorio blocks in a modal window until it closes, so the checks run from this 20 ms
    // timer inside the modal loop. After 5 s it stops waiting for the text and checks anyway.
    QObject::connect(&sondagem, &QTimer::timeout, [&] {
      auto* janela = qobject_cast<TFRelatorioErosividade*>(QApplication::activeModalWidget());
      if (!janela) return;
      if (janela->Viewer->toPlainText().isEmpty() && relogio.elapsed() < 5000) return;
      sondagem.stop();
      visto = true;
      // Exactly one layer more while the report is open.
      EXPECT_EQ(mapa->Layers.Quantidade(), static_cast<int>(antes.size()) + 1);
      EXPECT_FALSE(Existe("Relat.html"));
      EXPECT_TRUE(Existe("imagemRS.bmp"));
      EXPECT_TRUE(janela->Viewer->toPlainText().contains(QString::fromLatin1(nome)));
      janela->close();
    });
    sondagem.start(20);
    auto visao = VisaoExemplo();
    visao.Localidade = nome;
    ExibirRelatorio(nullptr, visao, *mapa, mapaWidget, pasta.Texto(), PastaDados::AoLadoDe(pasta.Texto()));
    // visto shows the timer found the window. Equal names afterwards show that the borrowed layer
    // was returned.
    EXPECT_TRUE(visto);
    EXPECT_EQ(nomes(), antes);
  }
  EXPECT_TRUE(mensagens.empty());
}

TEST_F(JanelaRelatorio, ImprimeEmPdf) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // Without pdftotext the PDF cannot be read back.
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  auto janela = Abrir(ExportadorFixo());
  ASSERT_TRUE(Esperar([&] { return !janela->Viewer->toPlainText().isEmpty(); }));

  // The text of pages primeira to ultima printed to a PDF file; empty when
  // no file was written.
  auto Imprimir = [&](int primeira, int ultima) {
    // Named after the first page, so each call writes a new file.
    const QString pdf =
        QString::fromStdString(pasta.Texto() + "relatorio" + std::to_string(primeira) + ".pdf");
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pdf);
    janela->Imprimir(impressora, primeira, ultima);
    EXPECT_EQ(impressora.docName(), "Erosividade da Chuva para o Estado do Rio Grande do Sul");
    EXPECT_EQ(impressora.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
    // No file was written, for example when the range lies past the end.
    if (!QFile::exists(pdf)) return QString();
    QProcess processo;
    // "-" sends the text to standard output. pdftotext ends each page with a form feed.
    processo.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(processo.waitForFinished(30000));
    return QString::fromUtf8(processo.readAllStandardOutput());
  };

  const QString todas = Imprimir(1, 9999);
  EXPECT_TRUE(todas.contains(ParaQString("RELAT\xD3RIO"))) << todas.toStdString();
  EXPECT_TRUE(todas.contains(QStringLiteral("Anual")));
  EXPECT_TRUE(todas.contains(ParaQString("Mar\xE7o")));
  // At least one page.
  EXPECT_GE(todas.count(QChar(u'\f')), 1);
  // The network set's line, then the units' line, close the printed report
  // (as read from the page: ligatures undone, a wrapped line joined).
  const QString texto = todas.normalized(QString::NormalizationForm_KC).simplified();
  EXPECT_TRUE(texto.contains(ParaQString(VisaoExemplo().Proveniencia) + QStringLiteral(" Unidades: ")))
      << todas.toStdString();
  const QString primeira = Imprimir(1, 1);
  // Page 1 only, so exactly one form feed.
  EXPECT_EQ(primeira.count(QChar(u'\f')), 1);
  EXPECT_TRUE(primeira.contains(ParaQString("RELAT\xD3RIO")));
  // A range past the document's end prints nothing.
  EXPECT_TRUE(Imprimir(9000, 9999).isEmpty());
}

}  // namespace
}  // namespace tormalis
