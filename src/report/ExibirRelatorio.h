// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The query window's report button: shows the report of the current query
// in its own modal window, with the report outline on the map meanwhile.
#include <string>

#include "leitura/PastaDados.h"
#include "report_core/VisaoRelatorio.h"

class QWidget;

namespace tormalis {

class Mapa;
class WidgetMapa;

// Adds the outline layer, shows the report window owned by dono until the
// user closes it, frees it and removes the layer again, also on an error.
void ExibirRelatorio(QWidget* dono, const VisaoRelatorio& visao, Mapa& mapa, WidgetMapa& mapaWidget,
                     const std::string& pastaExecutavel, const PastaDados& pastaDados);

}  // namespace tormalis
