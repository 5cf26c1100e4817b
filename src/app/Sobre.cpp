// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Sobre.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "app/BandeiraRS.h"
#include "app/ImagemSobre.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {
namespace {

constexpr int kLargura = 558;
constexpr int kAltura = 341;

std::string& LinhaRedes() {
  static std::string linha;
  return linha;
}

std::string& LinhaIncerteza() {
  static std::string linha;
  return linha;
}

// A small line of the set's face, wrapped and clipped to its box.
void EscreverNaCaixa(QImage& imagem, const QRectF& caixa, const std::string& texto) {
  if (texto.empty()) return;
  QPainter p(&imagem);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont fonte = p.font();
  fonte.setPixelSize(10);
  p.setFont(fonte);
  p.setPen(QColor(0x4A, 0x5A, 0x48));
  p.setClipRect(caixa);
  p.drawText(caixa, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, ParaQString(texto));
}

// The network set under the picture's version line, in at most two lines
// left of the flag.
void EscreverRedes(QImage& imagem) {
  EscreverNaCaixa(imagem, QRectF(30, 296, kImagemSobreBandeiraX - 30 - 8, 26), LinhaRedes());
}

// The intervals under the flag, in the network set's face, in at most two
// lines: the set's line beside the version has no room for a third.
void EscreverIncerteza(QImage& imagem) {
  const double topo = kImagemSobreBandeiraY + kBandeiraAltura * kImagemSobreModulo + 4;
  EscreverNaCaixa(
      imagem, QRectF(kImagemSobreBandeiraX, topo, kLargura - kImagemSobreBandeiraX - 8, kAltura - topo - 2),
      LinhaIncerteza());
}

}  // namespace

void DefinirLinhaRedes(const std::string& linha) { LinhaRedes() = linha; }

void DefinirLinhaIncerteza(const std::string& linha) { LinhaIncerteza() = linha; }

TFSobreErosividade::TFSobreErosividade(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), Image1(new QLabel(this)) {
  setObjectName(QStringLiteral("FSobreErosividade"));
  setWindowTitle(QStringLiteral("Sobre"));
  setFixedSize(kLargura, kAltura);

  QImage imagem = ImagemSobre();
  EscreverRedes(imagem);
  EscreverIncerteza(imagem);
  // The picture is one pixel wider and one lower than the box: the row it
  // leaves uncovered takes the colour of its bottom edge.
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, imagem.pixelColor(0, imagem.height() - 1));
  setPalette(paleta);
  setAutoFillBackground(true);

  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(0, 0, kLargura, kAltura);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(QPixmap::fromImage(imagem));

  const QScreen* tela = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  if (tela != nullptr) move(tela->availableGeometry().center() - rect().center());
}

// The picture ignores the mouse, so a click on it arrives here like a click
// on the box's own surface.
void TFSobreErosividade::mousePressEvent(QMouseEvent* evento) { evento->accept(); }

void TFSobreErosividade::mouseReleaseEvent(QMouseEvent* evento) {
  evento->accept();
  if (rect().contains(evento->position().toPoint())) BitBtn1Click();
}

void TFSobreErosividade::keyPressEvent(QKeyEvent* evento) {
  // Keys that type nothing (arrows, function keys, Shift) leave the box open;
  // Delete types nothing on other systems either.
  if (evento->text().isEmpty() || evento->key() == Qt::Key_Delete) {
    evento->ignore();
    return;
  }
  evento->accept();
  FormKeyPress();
}

void TFSobreErosividade::BitBtn1Click() { reject(); }

void TFSobreErosividade::FormKeyPress() { reject(); }

}  // namespace tormalis
