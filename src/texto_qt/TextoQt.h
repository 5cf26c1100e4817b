// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one crossing between the program's Windows-1252 texts and Qt's strings.
#include <QString>
#include <string>
#include <string_view>

namespace tormalis {

QString ParaQString(std::string_view cp1252);
std::string DeQString(const QString& texto);

}  // namespace tormalis
