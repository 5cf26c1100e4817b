// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Ajuda.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

#include "app/DialogoPalavras.h"
#include "app/IndiceAjuda.h"
#include "app/LugarJanela.h"
#include "app/Mensagens.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {
namespace {

std::string& ArquivoAjudaAplicacao() {
  static std::string arquivo;
  return arquivo;
}

constexpr const char* kNomeAjuda = "Ajuda.html";

std::string& ProcuraAjuda() {
  static std::string lugares;
  return lugares;
}

QString CaminhoQt(const std::string& caminho) {
  return QFile::decodeName(QByteArray::fromStdString(caminho));
}

// The help document's text with a paragraph of its own at the top of the body.
QString ComLinhaNoTopo(const QString& html, const QString& linha) {
  const QString paragrafo = QStringLiteral("<p><b>%1</b></p>").arg(linha.toHtmlEscaped());
  const auto corpo = html.indexOf(QStringLiteral("<body"), 0, Qt::CaseInsensitive);
  const auto fim = corpo < 0 ? -1 : html.indexOf(QLatin1Char('>'), corpo);
  if (fim < 0) return paragrafo + html;
  QString texto = html;
  return texto.insert(fim + 1, paragrafo);
}

// The viewer, reading the help document with the network set's line added.
class VisualizadorAjuda : public QTextBrowser {
 public:
  VisualizadorAjuda(QString linha, QWidget* pai) : QTextBrowser(pai), linha_(std::move(linha)) {}

  void DefinirDocumento(const QUrl& documento) { documento_ = documento; }

  QVariant loadResource(int tipo, const QUrl& nome) override {
    if (tipo != QTextDocument::HtmlResource || linha_.isEmpty() ||
        nome.adjusted(QUrl::RemoveFragment) != documento_)
      return QTextBrowser::loadResource(tipo, nome);
    QFile arquivo(documento_.toLocalFile());
    if (!arquivo.open(QIODevice::ReadOnly)) return QTextBrowser::loadResource(tipo, nome);
    return ComLinhaNoTopo(DecodificarHtml(arquivo.readAll()), linha_);
  }

 private:
  QString linha_;
  QUrl documento_;
};

}  // namespace

void DefinirArquivoAjuda(const std::string& caminho) { ArquivoAjudaAplicacao() = caminho; }

std::string ArquivoAjuda() { return ArquivoAjudaAplicacao(); }

void DefinirProcuraAjuda(const std::string& lugares) { ProcuraAjuda() = lugares; }

QString AncoraContexto(int contexto) { return QStringLiteral("contexto%1").arg(contexto); }

// The help's own window: the document with buttons for its contents, its
// index and the way back and forth. A window of its own, not kept above the
// program's, and one that does not hold the program open when that closes.
class AjudaHtml::Janela : public QWidget {
 public:
  Janela(QWidget* dono, const std::string& linhaRedes)
      : QWidget(nullptr, Qt::Window),
        dono_(dono),
        visualizador_(new VisualizadorAjuda(ParaQString(linhaRedes), this)),
        procura_(new DialogoPalavras([this](const QString& a) { Mostrar(a); }, this)) {
    setWindowTitle(QStringLiteral("Ajuda"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    visualizador_->setOpenExternalLinks(false);
    visualizador_->document()->setDocumentMargin(12);

    auto* conteudo = new QPushButton(QString::fromUtf8("&Conteúdo"), this);
    auto* indice = new QPushButton(QString::fromUtf8("Í&ndice"), this);
    auto* voltar = new QPushButton(QString::fromUtf8("&Voltar"), this);
    auto* avancar = new QPushButton(QString::fromUtf8("&Avançar"), this);
    voltar->setEnabled(false);
    avancar->setEnabled(false);

    auto* botoes = new QHBoxLayout;
    for (auto* b : {conteudo, indice, voltar, avancar}) {
      b->setAutoDefault(false);
      b->setFocusPolicy(Qt::TabFocus);
      botoes->addWidget(b);
    }
    botoes->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(botoes);
    layout->addWidget(visualizador_, 1);
    resize(660, 600);

    connect(conteudo, &QPushButton::clicked, this, [this] { Mostrar(QString()); });
    connect(indice, &QPushButton::clicked, this, [this] { Procurar(); });
    connect(voltar, &QPushButton::clicked, visualizador_, &QTextBrowser::backward);
    connect(avancar, &QPushButton::clicked, visualizador_, &QTextBrowser::forward);
    connect(visualizador_, &QTextBrowser::backwardAvailable, voltar, &QPushButton::setEnabled);
    connect(visualizador_, &QTextBrowser::forwardAvailable, avancar, &QPushButton::setEnabled);
  }

  void DefinirDocumento(const QString& caminho) {
    documento_ = QUrl::fromLocalFile(caminho);
    visualizador_->DefinirDocumento(documento_);
  }

  // Shows the document at an anchor, or at its top for none.
  void Mostrar(const QString& ancora) {
    // Shown first, so the document is laid out at the window's width before
    // scrolling to the anchor.
    if (!posicionada_) Posicionar();
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    QUrl url = documento_;
    if (!ancora.isEmpty()) url.setFragment(ancora);
    visualizador_->setSource(url, QTextDocument::HtmlResource);
    if (ancora.isEmpty())
      visualizador_->verticalScrollBar()->setValue(0);
    else
      visualizador_->scrollToAnchor(ancora);
  }

  void Procurar() {
    QFile arquivo(documento_.toLocalFile());
    if (!arquivo.open(QIODevice::ReadOnly)) return;
    procura_->DefinirIndice(LerIndiceAjuda(DecodificarHtml(arquivo.readAll())));
    procura_->show();
    procura_->raise();
    procura_->activateWindow();
  }

  QTextBrowser* Visualizador() const { return visualizador_; }
  DialogoPalavras* Procura() const { return procura_; }

 protected:
  // Escape closes the help, as it closes the report and the about box.
  void keyPressEvent(QKeyEvent* evento) override {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
      close();
      return;
    }
    QWidget::keyPressEvent(evento);
  }

 private:
  // The first time, beside the program's window where the screen has room,
  // so the help and the window it explains can be read together; the whole
  // window on the screen, its frame included. Until the window's own frame
  // is known, the owner's, drawn by the same window manager, stands for it.
  void Posicionar() {
    posicionada_ = true;
    QWidget* dono = dono_.data();
    const QScreen* tela = dono != nullptr ? dono->screen() : QGuiApplication::primaryScreen();
    if (tela == nullptr) return;
    const QRect area = tela->availableGeometry();
    std::optional<QRect> aoLado;
    QMargins margens;
    if (dono != nullptr && dono->isVisible()) {
      aoLado = dono->frameGeometry();
      margens = Margens(*dono);
    }
    ColocarNaTela(
        *this, area,
        [area, aoLado, tamanho = size()](const QMargins& m) { return LugarJanela(area, aoLado, m, tamanho); },
        margens);
  }

  QPointer<QWidget> dono_;
  bool posicionada_ = false;
  QUrl documento_;
  VisualizadorAjuda* visualizador_;
  DialogoPalavras* procura_;
};

AjudaHtml::AjudaHtml(std::string arquivo, QWidget* pai, std::string linhaRedes)
    : arquivo_(std::move(arquivo)), linhaRedes_(std::move(linhaRedes)), pai_(pai) {}

AjudaHtml::~AjudaHtml() { delete janela_.data(); }

bool AjudaHtml::Disponivel() {
  const QFileInfo info(CaminhoQt(arquivo_));
  if (info.isFile() && info.isReadable()) return true;
  if (!ProcuraAjuda().empty())
    MostrarInformacao(pai_, "   O arquivo de ajuda " + std::string(kNomeAjuda) +
                                " n\xE3o foi encontrado. Procurado em:\n" + ProcuraAjuda());
  else
    MostrarInformacao(pai_, "   O arquivo de ajuda " + DeQString(info.filePath()) + " n\xE3o existe.   ");
  return false;
}

AjudaHtml::Janela& AjudaHtml::JanelaAjuda() {
  if (janela_.isNull()) janela_ = new Janela(pai_, linhaRedes_);
  janela_->DefinirDocumento(QFileInfo(CaminhoQt(arquivo_)).absoluteFilePath());
  return *janela_;
}

void AjudaHtml::Conteudo() {
  if (Disponivel()) JanelaAjuda().Mostrar(QString());
}

void AjudaHtml::ProcurarPalavra() {
  if (Disponivel()) JanelaAjuda().Procurar();
}

void AjudaHtml::Topico(int contexto) {
  if (Disponivel()) JanelaAjuda().Mostrar(AncoraContexto(contexto));
}

QTextBrowser* AjudaHtml::Visualizador() const { return janela_.isNull() ? nullptr : janela_->Visualizador(); }

DialogoPalavras* AjudaHtml::Procura() const { return janela_.isNull() ? nullptr : janela_->Procura(); }

}  // namespace tormalis
