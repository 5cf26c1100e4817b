// SPDX-License-Identifier: GPL-3.0-or-later
#include "texto_qt/TextoQt.h"

#include "base/Cp1252.h"

namespace tormalis {

// The bytes go from Windows-1252 to UTF-8 to QString, because fromStdString reads UTF-8. DeQString
// runs the same path backwards.
QString ParaQString(std::string_view cp1252) { return QString::fromStdString(Cp1252ParaUtf8(cp1252)); }

std::string DeQString(const QString& texto) { return Utf8ParaCp1252(texto.toStdString()); }

}  // namespace tormalis
