// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/IconesRelatorio.h"

#include <QPainter>
#include <QPixmap>

namespace tormalis {
namespace {

QPixmap Tela() {
  QPixmap tela(16, 16);
  tela.fill(Qt::transparent);
  return tela;
}

}  // namespace

QIcon IconeImpressora() {
  QPixmap tela = Tela();
  QPainter p(&tela);
  p.setPen(Qt::black);
  // Paper in the feed, the body, the tray with a printed sheet.
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 7, 5);
  p.setBrush(QColor(192, 192, 192));
  p.drawRect(1, 6, 13, 5);
  p.setBrush(QColor(128, 128, 128));
  p.drawRect(2, 11, 11, 2);
  p.setBrush(Qt::white);
  p.drawRect(4, 11, 7, 3);
  p.setPen(QColor(0, 160, 0));
  p.drawPoint(12, 8);
  p.setPen(QColor(96, 96, 96));
  p.drawLine(5, 3, 9, 3);
  p.end();
  return QIcon(tela);
}

QIcon IconePortaAberta() {
  QPixmap tela = Tela();
  QPainter p(&tela);
  // The frame, the dark opening, the leaf swung towards the viewer.
  p.setPen(QColor(64, 32, 0));
  p.setBrush(QColor(40, 40, 40));
  p.drawRect(3, 1, 10, 14);
  p.setBrush(QColor(160, 96, 32));
  p.drawPolygon(QPolygon({QPoint(3, 1), QPoint(9, 3), QPoint(9, 15), QPoint(3, 15)}));
  p.setPen(QColor(255, 215, 0));
  p.drawPoint(8, 9);
  p.end();
  return QIcon(tela);
}

}  // namespace tormalis
