// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A station's coordinate as the program sees it: the network input it makes
// of the nine-character DMS text it hands to the networks. The text itself
// comes from the shared reader (LerCoordenada in leitura/Coordenadas.h),
// whose decimal degrees go through GrausParaDMS, the program's own
// conversion, so a station is trained at the very input the program
// computes for it.
#include <string>

namespace tormalis {

// The network input of a DMS text, as the program's own evaluation makes it
// (EntradaRede): negative decimal degrees.
double NetworkInput(const std::string& dms);

}  // namespace tormalis
