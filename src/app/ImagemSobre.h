// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box's picture, drawn by the program itself: its name, its
// subject, the state's flag and its emblem.
#include <QImage>
#include <QString>

namespace tormalis {

inline constexpr int kImagemSobreLargura = 559;
inline constexpr int kImagemSobreAltura = 340;

// Where the flag stands in the picture and its size in pixels a module.
inline constexpr double kImagemSobreBandeiraX = 321.0;
inline constexpr double kImagemSobreBandeiraY = 164.0;
inline constexpr double kImagemSobreModulo = 1.05;

QImage ImagemSobre();

// The picture's line of version and licence: "Versão 0.1 · Licença GPL-3.0
// ou posterior".
QString LinhaVersaoSobre();

}  // namespace tormalis
