// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's emblem: a raindrop falling on a soil profile, in a round badge.
#include <QRectF>

class QPainter;

namespace tormalis {

void DesenharEmblema(QPainter& pintor, const QRectF& area);

}  // namespace tormalis
