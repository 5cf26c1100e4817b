// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's reason for a failed file operation, in Portuguese, for the
// messages the user reads ("não há espaço livre no disco").
#include <string>

namespace tormalis {

// The reason for the error code errno gave (Windows-1252). Codes without a
// Portuguese text keep the system's own, with the code.
std::string MotivoSistema(int codigo);

}  // namespace tormalis
