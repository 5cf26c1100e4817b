// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report's view of a query state, with the crosshair's line positions
// and the network set the values came from.
#include "leitura/Proveniencia.h"
#include "query_core/EstadoConsulta.h"
#include "report_core/VisaoRelatorio.h"

namespace tormalis {

VisaoRelatorio VisaoDoEstado(const EstadoConsulta& estado, int exLeft, int eyTop,
                             const ProvenienciaSaida& proveniencia);

}  // namespace tormalis
