// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/TFGraficoMensal.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QKeySequence>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include "app/Mensagens.h"
#include "grafico/PinturaGrafico.h"
#include "query/DialogoSalvar.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {
namespace {

// The chart, scaled to the widget's size.
class Vista : public QWidget {
 public:
  // Keeps a reference to the dialog's own geometria_, so each repaint draws the geometry built
  // once in the constructor and nothing is rebuilt on resize.
  Vista(QWidget* pai, const GeometriaGrafico& geometria) : QWidget(pai), geometria_(geometria) {
    // The floor is 60 % of the chart's natural size, so shrinking the window cannot squeeze the
    // drawing below that.
    setMinimumSize(static_cast<int>(kLarguraGrafico * 0.6), static_cast<int>(kAlturaGrafico * 0.6));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    // PintarGrafico is given the widget's whole rectangle, and that is how the chart scales with
    // the window; the white fill under it keeps the margins from showing the window colour.
    PintarGrafico(pintor, geometria_, QRectF(rect()));
  }

 private:
  const GeometriaGrafico& geometria_;
};

// Builds every button of the dialog. Turning auto-default off keeps a button that takes the focus
// from becoming the default and answering Enter.
QPushButton* Botao(QWidget* pai, const char* nome, const char* texto) {
  auto* botao = new QPushButton(ParaQString(texto), pai);
  botao->setObjectName(QString::fromLatin1(nome));
  botao->setAutoDefault(false);
  return botao;
}

}  // namespace

// The flags give the window a title, a system menu, a close box and a maximise box, and nothing
// else. geometria_ is declared after dados_, so it is built from the data already moved in.
TFGraficoMensal::TFGraficoMensal(QWidget* dono, DadosGrafico dados)
    : QDialog(dono, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::WindowMaximizeButtonHint),
      dados_(std::move(dados)),
      geometria_(MontarGrafico(dados_)) {
  setObjectName(QStringLiteral("FGraficoMensal"));
  QString titulo = QString::fromUtf8("Gr\u00E1fico mensal");
  // An empty place name means the point lies in no municipality, so the title says that instead of
  // ending in a bare dash.
  titulo += QString::fromUtf8(" \u2013 ") + (dados_.local.empty()
                                                 ? QString::fromUtf8("fora de qualquer munic\u00EDpio")
                                                 : ParaQString(dados_.local));
  setWindowTitle(titulo);

  VistaGrafico = new Vista(this, geometria_);
  VistaGrafico->setObjectName(QStringLiteral("VistaGrafico"));
  BtnCopiar = Botao(this, "BtnCopiar", "&Copiar");
  BtnCopiar->setToolTip(QString::fromUtf8("Copia a figura para a \u00E1rea de transfer\u00EAncia"));
  BtnSalvar = Botao(this, "BtnSalvar", "&Salvar como\x85");
  BtnSalvar->setToolTip(QStringLiteral("Salva a figura em PNG, SVG ou PDF"));
  BtnFechar = Botao(this, "BtnFechar", "&Fechar");

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(BtnCopiar);
  botoes->addWidget(BtnSalvar);
  botoes->addStretch(1);
  botoes->addWidget(BtnFechar);
  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(VistaGrafico, 1);
  coluna->addLayout(botoes);

  // The handlers raise on failure; Protegido runs them inside the dialog so an error reaches the
  // user instead of leaving the slot.
  connect(BtnCopiar, &QPushButton::clicked, this, [this] { Protegido(this, [&] { BtnCopiarClick(); }); });
  connect(BtnSalvar, &QPushButton::clicked, this, [this] { Protegido(this, [&] { BtnSalvarClick(); }); });
  // Fechar closes the dialog as accepted; the dialog returns nothing else to its caller.
  connect(BtnFechar, &QPushButton::clicked, this, &QDialog::accept);
  // The platform's Copy key (Ctrl+C on most systems) copies the figure the same way the button
  // does, whichever control has the focus.
  auto* copiar = new QShortcut(QKeySequence::Copy, this);
  connect(copiar, &QShortcut::activated, this, [this] { Protegido(this, [&] { BtnCopiarClick(); }); });

  // The chart at its own size when the screen has room, smaller otherwise.
  QSize tamanho(static_cast<int>(kLarguraGrafico) + 24, static_cast<int>(kAlturaGrafico) + 64);
  // Without an owner the primary screen is used; when no screen is found at all, the full size
  // stands. Example: a 1366×768 screen with 1366×728 available caps the window at about 1229×655.
  if (const QScreen* tela = dono ? dono->screen() : QApplication::primaryScreen())
    tamanho = tamanho.boundedTo(tela->availableGeometry().size() * 0.9);
  resize(tamanho);
}

// The clipboard gets two forms at once, a raster image at scale 1.0 and the SVG text, and each
// program takes the form it reads; the clipboard takes ownership of the QMimeData.
void TFGraficoMensal::BtnCopiarClick() {
  auto* dados = new QMimeData;
  dados->setImageData(ImagemGrafico(geometria_, 1.0));
  // Drawing programs and office suites take the chart as a drawing.
  dados->setData(QStringLiteral("image/svg+xml"),
                 QByteArray::fromStdString(BytesGrafico(geometria_, FormatoGrafico::Svg)));
  QApplication::clipboard()->setMimeData(dados);
}

// The suggested name ends in .png, and the three filters offer PNG, SVG and PDF.
void TFGraficoMensal::BtnSalvarClick() {
  const auto caminho = EscolherArquivoSalvar(
      this, QString::fromUtf8("Salvar o gr\u00E1fico mensal"),
      NomeSugerido("Erosividade mensal", NomeDoLugar(dados_.local, dados_.latitude, dados_.longitude)) +
          ".png",
      {QStringLiteral("Figura PNG (*.png)"), QStringLiteral("Figura SVG (*.svg)"),
       QStringLiteral("Documento PDF (*.pdf)")});
  // A cancelled dialog gives no path, and then nothing is written.
  if (caminho) GravarGrafico(*caminho, dados_);
}

}  // namespace tormalis
