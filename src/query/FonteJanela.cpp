// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/FonteJanela.h"

#include <QStringList>

namespace tormalis {

QFont FonteJanela() {
  QFont fonte;
  // Faces of about the same width come first, so captions sized for the
  // original face are not clipped.
  fonte.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                     QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                     QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
  fonte.setStyleHint(QFont::SansSerif);
  fonte.setPixelSize(11);
  return fonte;
}

}  // namespace tormalis
