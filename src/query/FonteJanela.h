// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' font: "MS Sans Serif" of 11 pixels (8 points) where it is
// installed, else the closest sans-serif face at the same pixel height.
#include <QFont>

namespace tormalis {

QFont FonteJanela();

}  // namespace tormalis
