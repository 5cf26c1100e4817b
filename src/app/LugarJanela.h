// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window opens: the whole of it, frame included, on the screen.
#include <QMargins>
#include <QRect>
#include <functional>
#include <optional>

class QWidget;

namespace tormalis {

// The client rectangle of a window of the given size whose frame (margens,
// as the window manager draws it) lies wholly in the screen's free area:
// beside the frame of aoLadoDe, on its right, where there is room, else as
// near there as fits; centred without it; smaller than asked when the screen
// is.
QRect LugarJanela(const QRect& area, const std::optional<QRect>& aoLadoDe, const QMargins& margens,
                  const QSize& tamanho);

// The frame margins of a shown window; none before the window manager has
// framed it.
QMargins Margens(const QWidget& janela);

// Places a top-level window at lugar(margens) now, with margens guessed (a
// frame is not known before the window is first shown). Once its own frame
// is known, should the window stand partly off the free area, it is placed
// again with that frame, unless it was moved meanwhile.
void ColocarNaTela(QWidget& janela, const QRect& area, std::function<QRect(const QMargins&)> lugar,
                   const QMargins& margens = {});

}  // namespace tormalis
