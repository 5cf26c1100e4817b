// SPDX-License-Identifier: GPL-3.0-or-later
// Tracking the pointer over the map and picking a point with it. The shift
// state and the button do not matter: a release of any button picks.
#include "query/Consulta.h"

namespace tormalis {

void TFConsulta::Map1MouseMove(Qt::KeyboardModifiers /*shift*/, int x, int y) {
  fluxos_->AcompanharPonteiro(static_cast<float>(x), static_cast<float>(y));
}

void TFConsulta::Map1MouseUp(Qt::MouseButton /*botao*/, Qt::KeyboardModifiers /*shift*/, int x,
                             int y) {
  Consultar([&] { fluxos_->EscolherPonto(static_cast<float>(x), static_cast<float>(y)); });
}

}  // namespace tormalis
