// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BandeiraRS.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <numbers>

namespace tormalis {
namespace {

const QColor kVerde(0x00, 0x8C, 0x45);
const QColor kVermelho(0xD9, 0x1E, 0x26);
const QColor kAmarelo(0xFC, 0xD1, 0x16);
const QColor kAzul(0x1C, 0x3F, 0x94);
const QColor kOuro(0xC8, 0x9B, 0x2A);

QPolygonF Estrela(QPointF centro, double raio) {
  QPolygonF pontas;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? raio : raio * 0.42;
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    pontas << centro + QPointF(r * std::cos(a), r * std::sin(a));
  }
  return pontas;
}

// The coat of arms reduced to what still reads at this size: the blue oval,
// the green lozenge between two golden columns, the white panel with the
// sword and the red cap, two stars and the motto's ribbon.
void DesenharBrasao(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(0, 0), 30, 35);

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kAzul, 3.2));
  p.drawEllipse(QPointF(0, -2), 22, 26);

  // Columns with their black spheres.
  p.setPen(QPen(QColor(0x7A, 0x5A, 0x12), 0.6));
  p.setBrush(kOuro);
  for (double x : {-15.0, 15.0}) {
    p.drawRect(QRectF(x - 2.2, -16, 4.4, 30));
    p.drawRect(QRectF(x - 3.2, 13, 6.4, 2.2));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x20, 0x20, 0x20));
  for (double x : {-15.0, 15.0}) p.drawEllipse(QPointF(x, -18.6), 2.6, 2.6);

  // Lozenge.
  p.setBrush(kVerde);
  p.setPen(QPen(QColor(0x00, 0x55, 0x2A), 0.6));
  p.drawPolygon(QPolygonF({QPointF(0, -21), QPointF(11, -2), QPointF(0, 17), QPointF(-11, -2)}));

  // White panel with the sword and the cap.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(-4.5, -8, 9, 12));
  p.setPen(QPen(kOuro, 1.0));
  p.drawLine(QPointF(0, 3), QPointF(0, -5));
  p.drawLine(QPointF(-2, 1.5), QPointF(2, 1.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kVermelho);
  p.drawPolygon(QPolygonF({QPointF(-2.2, -4.6), QPointF(2.2, -4.6), QPointF(0.8, -7.6)}));

  p.setBrush(kAmarelo);
  p.drawPolygon(Estrela(QPointF(0, -12.5), 2.6));
  p.drawPolygon(Estrela(QPointF(0, 9.5), 2.6));

  // Ribbon with the motto, too small for its letters.
  QPainterPath fita;
  fita.moveTo(-24, 23);
  fita.quadTo(0, 30, 24, 23);
  fita.lineTo(24, 28);
  fita.quadTo(0, 35, -24, 28);
  fita.closeSubpath();
  p.setBrush(QColor(0xF2, 0xF2, 0xF2));
  p.setPen(QPen(QColor(0x70, 0x70, 0x70), 0.7));
  p.drawPath(fita);
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 0.7, Qt::DotLine));
  QPainterPath linha;
  linha.moveTo(-18, 26.6);
  linha.quadTo(0, 32.4, 18, 26.6);
  p.drawPath(linha);
}

}  // namespace

void DesenharBandeiraRS(QPainter& pintor, QPointF origem, double modulo) {
  pintor.save();
  pintor.translate(origem);
  pintor.scale(modulo, modulo);
  pintor.setPen(Qt::NoPen);

  // The green and yellow right triangles have legs of 70 modules on the hoist
  // and the fly; the red band rises between them from hoist to fly.
  const double c = kBandeiraComprimento, a = kBandeiraAltura, m = a / 2;
  pintor.setBrush(kVerde);
  pintor.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(c, 0), QPointF(0, m)}));
  pintor.setBrush(kVermelho);
  pintor.drawPolygon(QPolygonF({QPointF(0, m), QPointF(c, 0), QPointF(c, m), QPointF(0, a)}));
  pintor.setBrush(kAmarelo);
  pintor.drawPolygon(QPolygonF({QPointF(0, a), QPointF(c, m), QPointF(c, a)}));

  // The ellipse, 60 modules wide and 70 high, at the centre.
  pintor.translate(c / 2, a / 2);
  DesenharBrasao(pintor);
  pintor.restore();
}

}  // namespace tormalis
