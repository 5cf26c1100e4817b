// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts in Portuguese: the standard buttons, the print dialog, the
// context menus of the edits. Debian ships them with Qt (qt6-translations-l10n).
class QCoreApplication;

namespace tormalis {

// Installs Qt's Brazilian Portuguese translation into the application. False
// when it is not installed on the machine: Qt's texts then stay in English.
bool InstalarTraducaoQt(QCoreApplication& aplicacao);

}  // namespace tormalis
