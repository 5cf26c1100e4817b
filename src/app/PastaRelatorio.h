// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window program writes its report and the report's map picture.
#include <string>
#include <vector>

namespace tormalis {

// Whether the program may write beside itself: started from a folder the
// user owns and may write (the build folder, an unpacked copy). A folder
// of the system (/usr, /bin, /sbin, /opt, ...) or one of pastasInstaladas
// (the programs' folder of the installation) never is, whoever runs it:
// root included, so nothing is left behind in a package's folder. Paths end
// with a separator or not; symbolic links are followed.
bool EscreveAoLado(const std::string& pastaPrograma, const std::vector<std::string>& pastasInstaladas);

// The folder for the report, ending with a separator: the program's own
// when EscreveAoLado (with the folder this build installs its programs
// to), otherwise pastaCache + "tormalis-rs/", created when missing.
std::string PastaRelatorio(const std::string& pastaPrograma, const std::string& pastaCache);

}  // namespace tormalis
