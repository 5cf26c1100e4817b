// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the user saves a file the window writes: Qt's own save dialog (the
// same on every platform, in Portuguese), opening in the folder last used
// in this run, the user's documents at first.
#include <QStringList>
#include <optional>
#include <string>

class QString;
class QWidget;

namespace tormalis {

// Name of the dialog's object, for whoever looks for it among the windows.
inline constexpr const char* kObjetoDialogoSalvar = "DialogoSalvar";

// Asks for a file to write. filtros: "Figura PNG (*.png)" and the like; a
// name typed without an extension gets the chosen filter's. The path
// (UTF-8), or none when the user gives up. Replacing a file is confirmed.
std::optional<std::string> EscolherArquivoSalvar(QWidget* dono, const QString& titulo,
                                                 const std::string& nomeSugerido, const QStringList& filtros);

// The name a file is offered under: "Erosividade mensal - Santa Maria" from
// the start of a name and the place (Windows-1252), or the start alone for
// a point in no municipality. UTF-8, safe as a file name, blanks kept, no
// extension.
std::string NomeSugerido(const std::string& inicio, const std::string& local);

// The place a file is named after (Windows-1252): the municipality, or for
// a point in none its coordinates ("29 41 00 S 53 48 00 O"), from the DMS
// texts the report prints.
std::string NomeDoLugar(const std::string& local, const std::string& latitude, const std::string& longitude);

}  // namespace tormalis
