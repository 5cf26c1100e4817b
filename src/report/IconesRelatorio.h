// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report toolbar's two 16 x 16 pictures, drawn rather than shipped.
#include <QIcon>

namespace tormalis {

QIcon IconeImpressora();
QIcon IconePortaAberta();

}  // namespace tormalis
