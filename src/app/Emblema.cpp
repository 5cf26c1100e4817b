// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Emblema.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <tuple>

namespace tormalis {
namespace {

// A drop with its tip up, in a 100 x 100 design box.
QPainterPath Gota(QPointF centro, double raio) {
  QPainterPath gota;
  const double r = raio;
  gota.moveTo(centro + QPointF(0, -2.1 * r));
  gota.cubicTo(centro + QPointF(0.35 * r, -1.35 * r), centro + QPointF(r, -0.75 * r), centro + QPointF(r, 0));
  gota.arcTo(QRectF(centro.x() - r, centro.y() - r, 2 * r, 2 * r), 0, -180);
  gota.cubicTo(centro + QPointF(-r, -0.75 * r), centro + QPointF(-0.35 * r, -1.35 * r),
               centro + QPointF(0, -2.1 * r));
  gota.closeSubpath();
  return gota;
}

}  // namespace

void DesenharEmblema(QPainter& pintor, const QRectF& area) {
  pintor.save();
  const double lado = std::min(area.width(), area.height());
  pintor.translate(area.center());
  pintor.scale(lado / 100.0, lado / 100.0);
  pintor.translate(-50, -50);

  QPainterPath disco;
  disco.addEllipse(QRectF(2, 2, 96, 96));

  // Sky.
  QLinearGradient ceu(0, 0, 0, 60);
  ceu.setColorAt(0, QColor(0xDD, 0xEE, 0xFA));
  ceu.setColorAt(1, QColor(0xF7, 0xFB, 0xFE));
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(ceu);
  pintor.drawPath(disco);

  // Soil profile: grass, then the A, B and C horizons.
  pintor.save();
  pintor.setClipPath(disco);
  struct Camada {
    double topo;
    QColor cor;
  };
  const Camada camadas[] = {{60, QColor(0x4F, 0x9A, 0x3A)},
                            {64, QColor(0x5A, 0x3A, 0x22)},
                            {74, QColor(0x9E, 0x3F, 0x24)},
                            {87, QColor(0xC8, 0x8A, 0x4A)}};
  for (const auto& c : camadas) {
    QPainterPath faixa;
    faixa.moveTo(0, c.topo + 1.5);
    faixa.cubicTo(30, c.topo - 1.5, 65, c.topo + 2.5, 100, c.topo);
    faixa.lineTo(100, 100);
    faixa.lineTo(0, 100);
    faixa.closeSubpath();
    pintor.setBrush(c.cor);
    pintor.drawPath(faixa);
  }
  // A few pebbles in the lower horizons.
  pintor.setBrush(QColor(0xE6, 0xC9, 0x9A));
  for (auto [x, y, r] : {std::tuple{22.0, 80.0, 1.6},
                         {58.0, 83.0, 1.3},
                         {76.0, 78.0, 1.8},
                         {38.0, 92.0, 1.5},
                         {68.0, 93.0, 1.2}})
    pintor.drawEllipse(QPointF(x, y), r, r * 0.8);
  pintor.restore();

  // Splash where the drop meets the ground.
  pintor.setBrush(Qt::NoBrush);
  pintor.setPen(QPen(QColor(0x2E, 0x86, 0xC8), 1.8, Qt::SolidLine, Qt::RoundCap));
  pintor.drawLine(QPointF(38, 57), QPointF(33, 52));
  pintor.drawLine(QPointF(62, 57), QPointF(67, 52));
  pintor.drawLine(QPointF(44, 55), QPointF(42, 49.5));
  pintor.drawLine(QPointF(56, 55), QPointF(58, 49.5));

  // The drop.
  const QPainterPath gota = Gota(QPointF(50, 36), 11);
  QRadialGradient agua(QPointF(46, 31), 16);
  agua.setColorAt(0, QColor(0x8F, 0xD0, 0xF7));
  agua.setColorAt(1, QColor(0x1F, 0x6F, 0xB8));
  pintor.setPen(QPen(QColor(0x17, 0x55, 0x92), 1.0));
  pintor.setBrush(agua);
  pintor.drawPath(gota);
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(255, 255, 255, 170));
  pintor.drawEllipse(QPointF(45.5, 33), 2.2, 3.6);

  // Rim of the badge.
  pintor.setBrush(Qt::NoBrush);
  pintor.setPen(QPen(QColor(0x23, 0x4D, 0x2E), 3.0));
  pintor.drawEllipse(QRectF(2, 2, 96, 96));
  pintor.restore();
}

}  // namespace tormalis
