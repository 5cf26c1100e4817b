// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the report reads of the query window at the moment it is written.
#include <string>

#include "model/IncertezaRedes.h"
#include "model/TabelaErosividade.h"

namespace tormalis {

struct VisaoRelatorio {
  // Windows-1252 texts as the query window holds them.
  std::string Localidade, LatitudeRelat, LongitudeRelat, Altitude;
  TabelaErosividade Erosividade{};
  // Left edge of the vertical and top edge of the horizontal crosshair line,
  // in the query window's client coordinates.
  int ExLeft = 0, EyTop = 0;
  // The network set and the program (LinhaProveniencia, Windows-1252),
  // the document's last visible line; none when empty.
  std::string Proveniencia;
  // The set's intervals, written after the provenance when it is there.
  IncertezaRedes Incerteza;
};

}  // namespace tormalis
