// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one handler of GDAL's own messages. GDAL writes its errors
// and warnings (in English, "ERROR 1: ...") to standard error by default;
// here they are kept instead, per thread, and whoever called GDAL takes them
// into the message it gives the user, naming the file.
#include <string>
#include <vector>

namespace tormalis {

// Registers GDAL's drivers and installs the handler; once per process.
void RegistrarGdal();

// The messages GDAL gave in this thread since the last call (at most a few,
// each cut to a readable length, Windows-1252), and forgets them.
std::vector<std::string> TomarMensagensGdal();

}  // namespace tormalis
