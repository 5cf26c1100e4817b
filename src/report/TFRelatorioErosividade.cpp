// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/TFRelatorioErosividade.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>

#include "app/Mensagens.h"
#include "base/FormatoNumero.h"
#include "base/ImagemArquivo.h"
#include "report/IconesRelatorio.h"
#include "report_core/DocumentoRelatorio.h"
#include "report_core/PaginasRelatorio.h"
#include "report_core/TextosRelatorio.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {
namespace {

constexpr int kUltimaPaginaTodas = 9999;

QToolButton* CriarBotao(QToolBar* barra, const QIcon& icone, const char* texto, const char* dica) {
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
                                               std::string pastaExecutavel, ExportadorImagem exportar)
    : QDialog(dono, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint),
      visao_(std::move(visao)),
      pasta_(std::move(pastaExecutavel)),
      exportar_(std::move(exportar)),
      impressora_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName(QStringLiteral("FRelatorioErosividade"));
  setWindowTitle(ParaQString("Relat\xF3rio - Erosividade da chuva para o estado do Rio Grande do Sul"));
  QFont fonte;
  fonte.setFamilies(
      {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial")});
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
  // The font and the wrapping come with the document (PaginasRelatorio.h).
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
    GerarRelatorio(visao_, pasta_, exportar_, TextoDataHoje(), kSeparadoresBrasil,
                   ReferenciaFigura::CaminhoAbsoluto);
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
  documento_ = LerImagemArquivo(caminho);
  CarregarDocumentoRelatorio(*Viewer->document(), documento_, pasta_);
}

void TFRelatorioErosividade::Imprimir(QPrinter& impressora, int primeira, int ultima) {
  impressora.setDocName(Viewer->documentTitle());
  // A PDF printed here carries what the command line's carries.
  impressora.setCreator(QStringLiteral("Tormalis RS"));
  impressora.setFullPage(false);
  PaginarRelatorio(*Viewer->document(), impressora, primeira, ultima);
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
