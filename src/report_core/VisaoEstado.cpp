// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_core/VisaoEstado.h"

namespace tormalis {

VisaoRelatorio VisaoDoEstado(const EstadoConsulta& estado, int exLeft, int eyTop,
                             const ProvenienciaSaida& proveniencia) {
  VisaoRelatorio visao;
  visao.Localidade = estado.Localidade();
  visao.LatitudeRelat = estado.LatitudeRelat();
  visao.LongitudeRelat = estado.LongitudeRelat();
  visao.Altitude = estado.Altitude();
  visao.Erosividade = estado.Erosividade();
  // The crosshair positions are passed on unchanged, in client coordinates; EscreverFiguraMapa
  // places the disc from them.
  visao.ExLeft = exLeft;
  visao.EyTop = eyTop;
  // The provenance is flattened into its document line here, while its intervals are copied
  // separately for the lines after it.
  visao.Proveniencia = LinhaProveniencia(proveniencia);
  visao.Incerteza = proveniencia.incerteza;
  return visao;
}

}  // namespace tormalis
