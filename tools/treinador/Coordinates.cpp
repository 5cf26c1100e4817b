// SPDX-License-Identifier: GPL-3.0-or-later
#include "treinador/Coordinates.h"

#include "model/uConsulta.h"

namespace tormalis {

// The same text fills both coordinate arguments, with altitude 0; only element [0][0] is kept.
double NetworkInput(const std::string& dms) { return EntradaRede(dms, dms, 0).Elementos[0][0]; }

}  // namespace tormalis
