// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flag of Rio Grande do Sul drawn from its legal geometry: 140 modules
// high by 200 long, three diagonal bands and the white ellipse with a
// simplified coat of arms.
#include <QPointF>
#include <QRectF>

class QPainter;

namespace tormalis {

inline constexpr double kBandeiraAltura = 140.0;       // modules
inline constexpr double kBandeiraComprimento = 200.0;  // modules

// Draws the flag with its top-left corner at origem, modulo pixels a module.
void DesenharBandeiraRS(QPainter& pintor, QPointF origem, double modulo);

}  // namespace tormalis
