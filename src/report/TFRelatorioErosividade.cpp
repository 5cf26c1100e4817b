#include "report/TFRelatorioErosividade.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

#include "report/DocumentoRelatorio.h"
#include "model/Erros.h"
#include "report/IconesRelatorio.h"
#include "model/ImagemArquivo.h"
#include "report/MarcacaoVisualizador.h"
#include "app/Mensagens.h"
#include "app/TextoQt.h"
#include "report/TextosRelatorio.h"

namespace tormalis {
namespace {

constexpr double kMargemImpressaoMm = 20.0;
constexpr int kUltimaPaginaTodas = 9999;

QToolButton* CriarBotao(QToolBar* barra, const QIcon& icone, const char* texto,
                        const char* dica) {
  auto* botao = new QToolButton(barra);
  botao->setIcon(icone);
  botao->setText(ParaQString(texto));
  botao->setToolTip(ParaQString(dica));
  botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  botao->setIconSize(QSize(16, 16));
  // 48 x 36 fits the caption in the window's own font; a wider substitute
  // font widens the button rather than cutting its caption.
  botao->setFixedHeight(36);
  botao->setMinimumWidth(48);
  botao->setAutoRaise(true);
  barra->addWidget(botao);
  return botao;
}

}  // namespace

TFRelatorioErosividade::TFRelatorioErosividade(QWidget* dono, VisaoRelatorio visao,
                                               std::string pastaExecutavel,
                                               ExportadorImagem exportar)
    : QDialog(dono, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      visao_(std::move(visao)),
      pasta_(std::move(pastaExecutavel)),
      exportar_(std::move(exportar)),
      impressora_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName(QStringLiteral("FRelatorioErosividade"));
  setWindowTitle(
      ParaQString("Relat\xF3rio - Erosividade da chuva para o estado do Rio Grande do Sul"));
  QFont fonte;
  fonte.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                     QStringLiteral("Arial")});
  fonte.setStyleHint(QFont::SansSerif);
  fonte.setPointSize(8);
  setFont(fonte);
  resize(640, 480);
  setWindowState(Qt::WindowMaximized);

  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolButton1 = CriarBotao(ToolBar1, IconeImpressora(), "&Imprimir", "Imprimir");
  ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
  BFechar = CriarBotao(ToolBar1, IconePortaAberta(), "Fechar", "Fechar");
  BFechar->setObjectName(QStringLiteral("BFechar"));

  Viewer = new QTextBrowser(this);
  Viewer->setObjectName(QStringLiteral("Viewer"));
  Viewer->setOpenLinks(false);
  Viewer->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Viewer->viewport()->setCursor(Qt::IBeamCursor);
  QPalette paleta = Viewer->palette();
  paleta.setColor(QPalette::Base, Qt::white);
  paleta.setColor(QPalette::Text, Qt::black);
  Viewer->setPalette(paleta);
  QFont fonteViewer(QStringLiteral("Times New Roman"), 12);
  fonteViewer.setStyleHint(QFont::Serif);
  Viewer->document()->setDefaultFont(fonteViewer);
  // Words break only between them, as in a browser: a narrow column grows
  // to its longest word instead of splitting it.
  Viewer->setWordWrapMode(QTextOption::WordWrap);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(ToolBar1);
  layout->addWidget(Viewer, 1);

  connect(ToolButton1, &QToolButton::clicked, this, &TFRelatorioErosividade::ToolButton1Click);
  connect(BFechar, &QToolButton::clicked, this, &TFRelatorioErosividade::BFecharClick);
}

TFRelatorioErosividade::~TFRelatorioErosividade() = default;

void TFRelatorioErosividade::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // The document is written once the window is on screen, so that an error
  // box stands over it; a later showing does not write it again.
  if (ativado_) return;
  ativado_ = true;
  QMetaObject::invokeMethod(this, &TFRelatorioErosividade::FormActivate, Qt::QueuedConnection);
}

void TFRelatorioErosividade::FormActivate() {
  ativado_ = true;
  Protegido(this, [this] {
    GerarRelatorio(visao_, pasta_, exportar_, TextoDataHoje());
    const std::string documento = pasta_ + kArquivoRelatorio;
    // The document lives on in the viewer only, whatever the load gives.
    struct Apagar {
      const std::string& caminho;
      ~Apagar() { std::remove(caminho.c_str()); }
    } apagar{documento};
    CarregarDocumento(documento);
  });
}

void TFRelatorioErosividade::CarregarDocumento(const std::string& caminho) {
  // The file's bytes are Windows-1252 whatever the locale; the picture is
  // named by absolute path.
  Viewer->setHtml(ParaQString(AdaptarMarcacaoAoVisualizador(LerImagemArquivo(caminho))));
}

void TFRelatorioErosividade::Imprimir(QPrinter& impressora, int primeira, int ultima) {
  impressora.setDocName(Viewer->documentTitle());
  impressora.setFullPage(false);
  impressora.setPageMargins(QMarginsF(kMargemImpressaoMm, kMargemImpressaoMm, kMargemImpressaoMm,
                                      kMargemImpressaoMm),
                            QPageLayout::Millimeter);
  // A copy laid out on the printer's page; the 2 cm are the printer's margins.
  std::unique_ptr<QTextDocument> copia(Viewer->document()->clone());
  copia->documentLayout()->setPaintDevice(&impressora);
  const QSizeF pagina = impressora.pageLayout().paintRectPixels(impressora.resolution()).size();
  copia->setPageSize(pagina);

  primeira = std::max(primeira, 1);
  ultima = std::min(ultima, copia->pageCount());
  if (primeira > ultima) return;
  QPainter pintor;
  if (!pintor.begin(&impressora))
    throw Erro("N\xE3o foi poss\xEDvel iniciar a impress\xE3o.");
  for (int p = primeira; p <= ultima; ++p) {
    if (p > primeira) impressora.newPage();
    pintor.save();
    const QRectF corte(0, (p - 1) * pagina.height(), pagina.width(), pagina.height());
    pintor.translate(0, -corte.top());
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.clip = corte;
    contexto.palette.setColor(QPalette::Text, Qt::black);
    pintor.setClipRect(corte);
    copia->documentLayout()->draw(&pintor, contexto);
    pintor.restore();
  }
  pintor.end();
}

void TFRelatorioErosividade::ToolButton1Click() {
  Protegido(this, [this] {
    QPrintDialog PrintDialog(impressora_.get(), this);
    // All pages only: no page range or selection is offered.
    PrintDialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    PrintDialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (PrintDialog.exec() != QDialog::Accepted) return;
    if (PrintDialog.printRange() == QAbstractPrintDialog::AllPages)
      Imprimir(*impressora_, 1, kUltimaPaginaTodas);
    else
      Imprimir(*impressora_, PrintDialog.fromPage(), PrintDialog.toPage());
  });
}

void TFRelatorioErosividade::BFecharClick() { close(); }

void TFRelatorioErosividade::ToolButton9Click() { Viewer->copy(); }

void TFRelatorioErosividade::ToolButton8Click() { Viewer->selectAll(); }

}  // namespace tormalis
