// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ExibirRelatorio.h"

#include <memory>

#include "map/WidgetMapa.h"
#include "map_core/CamadasMapa.h"
#include "report/TFRelatorioErosividade.h"

namespace tormalis {

void ExibirRelatorio(QWidget* dono, const VisaoRelatorio& visao, Mapa& mapa, WidgetMapa& mapaWidget,
                     const std::string& pastaExecutavel, const PastaDados& pastaDados) {
  ExportadorImagem exportar = [&mapaWidget] { return mapaWidget.Imagem(); };
  AdicionaContornoRelatorio(mapa, pastaDados.Caminho());
  // The outline belongs to the report's picture only: it goes again however
  // the window ends. (A scope guard would have to swallow a failed removal.)
  try {
    auto FRelatorioErosividade =
        std::make_unique<TFRelatorioErosividade>(dono, visao, pastaExecutavel, exportar);
    FRelatorioErosividade->exec();
  } catch (...) {
    RemoveContornoRelatorio(mapa);
    throw;
  }
  RemoveContornoRelatorio(mapa);
}

}  // namespace tormalis
