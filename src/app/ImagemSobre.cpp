// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ImagemSobre.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include "app/BandeiraRS.h"
#include "app/Emblema.h"

#ifndef TORMALIS_VERSAO
#define TORMALIS_VERSAO ""
#endif

namespace tormalis {
namespace {

QFont Fonte(int pixels, bool negrito = false) {
  QFont fonte;
  fonte.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")});
  fonte.setStyleHint(QFont::SansSerif);
  fonte.setPixelSize(pixels);
  fonte.setBold(negrito);
  return fonte;
}

void DesenharFundo(QPainter& p) {
  QLinearGradient fundo(0, 0, 0, kImagemSobreAltura);
  fundo.setColorAt(0, QColor(0xFB, 0xFC, 0xF8));
  fundo.setColorAt(1, QColor(0xE7, 0xEF, 0xE2));
  p.fillRect(QRect(0, 0, kImagemSobreLargura, kImagemSobreAltura), fundo);

  // The pampa's low hills along the bottom.
  QPainterPath coxilha;
  coxilha.moveTo(0, 312);
  coxilha.cubicTo(120, 296, 210, 318, 330, 306);
  coxilha.cubicTo(430, 296, 500, 310, kImagemSobreLargura, 300);
  coxilha.lineTo(kImagemSobreLargura, kImagemSobreAltura);
  coxilha.lineTo(0, kImagemSobreAltura);
  coxilha.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xC9, 0xDD, 0xBB));
  p.drawPath(coxilha);
}

// Three thin strokes in the flag's colours under the heading.
void DesenharFaixa(QPainter& p, double y) {
  const QColor cores[] = {QColor(0x00, 0x8C, 0x45), QColor(0xD9, 0x1E, 0x26), QColor(0xFC, 0xD1, 0x16)};
  const double x0 = 28, largura = (kImagemSobreLargura - 56) / 3.0;
  for (int i = 0; i < 3; ++i) p.fillRect(QRectF(x0 + i * largura, y, largura, 4), cores[i]);
}

void DesenharTextos(QPainter& p) {
  p.setPen(QColor(0x1F, 0x3F, 0x28));
  p.setFont(Fonte(38, true));
  p.drawText(QPointF(138, 68), QStringLiteral("Tormalis RS"));

  p.setPen(QColor(0x33, 0x33, 0x33));
  p.setFont(Fonte(17));
  p.drawText(QPointF(140, 96), QString::fromUtf8("Erosividade da chuva para o estado"));
  p.drawText(QPointF(140, 118), QString::fromUtf8("do Rio Grande do Sul"));

  p.setPen(QColor(0x3A, 0x3A, 0x3A));
  p.setFont(Fonte(13));
  const QStringList linhas = {
      QString::fromUtf8("Energia cinética das chuvas erosivas"),
      QString::fromUtf8("(KE>25) e índice de erosividade EI30,"),
      QString::fromUtf8("mensais e anuais, estimados por redes"),
      QString::fromUtf8("neurais a partir da latitude, da"),
      QString::fromUtf8("longitude e da altitude do local."),
  };
  double y = 184;
  for (const auto& linha : linhas) {
    p.drawText(QPointF(30, y), linha);
    y += 19;
  }

  p.setFont(Fonte(11));
  p.setPen(QColor(0x4A, 0x5A, 0x48));
  p.drawText(QPointF(30, 290), LinhaVersaoSobre());
  p.setPen(QColor(0x3C, 0x55, 0x3A));
  p.drawText(QPointF(30, 331), QString::fromUtf8("Clique ou pressione uma tecla para fechar."));
}

void DesenharBandeira(QPainter& p) {
  const double largura = kBandeiraComprimento * kImagemSobreModulo;
  const double altura = kBandeiraAltura * kImagemSobreModulo;
  // A soft shadow lifts the flag off the background.
  p.setPen(Qt::NoPen);
  for (int i = 4; i >= 1; --i) {
    p.setBrush(QColor(0, 0, 0, 14));
    p.drawRoundedRect(QRectF(kImagemSobreBandeiraX + i, kImagemSobreBandeiraY + i, largura, altura), 2, 2);
  }
  DesenharBandeiraRS(p, QPointF(kImagemSobreBandeiraX, kImagemSobreBandeiraY), kImagemSobreModulo);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0, 70), 1));
  p.drawRect(QRectF(kImagemSobreBandeiraX, kImagemSobreBandeiraY, largura, altura));
}

}  // namespace

QImage ImagemSobre() {
  QImage imagem(kImagemSobreLargura, kImagemSobreAltura, QImage::Format_RGB32);
  QPainter pintor(&imagem);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setRenderHint(QPainter::TextAntialiasing);
  DesenharFundo(pintor);
  DesenharEmblema(pintor, QRectF(26, 22, 100, 100));
  DesenharTextos(pintor);
  DesenharFaixa(pintor, 140);
  DesenharBandeira(pintor);
  return imagem;
}

QString LinhaVersaoSobre() {
  const QString versao = QString::fromUtf8(TORMALIS_VERSAO);
  const QString licenca = QString::fromUtf8("Licença GPL-3.0 ou posterior");
  if (versao.isEmpty()) return licenca;
  return QString::fromUtf8("Versão ") + versao + QString::fromUtf8(" · ") + licenca;
}

}  // namespace tormalis
