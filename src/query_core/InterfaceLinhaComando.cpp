// SPDX-License-Identifier: GPL-3.0-or-later
#include "query_core/InterfaceLinhaComando.h"

#include "leitura/Coordenadas.h"

namespace tormalis {

// The fields a flow will read are loaded here. The altitude goes through DefinirValorAltitude so
// the box's rule applies to it too.
void InterfaceLinhaComando::Preparar(int indice, std::string latitude, std::string longitude,
                                     int32_t altitude) {
  indice_ = indice;
  latitude_ = std::move(latitude);
  longitude_ = std::move(longitude);
  DefinirValorAltitude(altitude);
}

// The value is stored as the box rule leaves it, so reading it back may not return what was given.
void InterfaceLinhaComando::DefinirValorAltitude(int32_t metros) { altitude_ = ValorCaixaAltitude(metros); }

}  // namespace tormalis
