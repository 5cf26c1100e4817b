// SPDX-License-Identifier: GPL-3.0-or-later
// Tracking the pointer over the map and picking a point with it. The shift
// state and the button do not matter: a release of any button picks.
#include "query/Consulta.h"
#include "query/EditGiro.h"
#include "query/EditMascara.h"

namespace tormalis {

void TFConsulta::Map1MouseMove(Qt::KeyboardModifiers /*shift*/, int x, int y) {
  // The boxes follow the pointer; what they held stays aside until it leaves.
  if (!antesDoMapa_) antesDoMapa_ = Caixas();
  fluxos_->AcompanharPonteiro(static_cast<float>(x), static_cast<float>(y));
}

void TFConsulta::Map1MouseUp(Qt::MouseButton /*botao*/, Qt::KeyboardModifiers /*shift*/, int x, int y) {
  Consultar([&] { return fluxos_->EscolherPonto(static_cast<float>(x), static_cast<float>(y)); });
}

void TFConsulta::Map1MouseLeave() {
  if (!antesDoMapa_) return;
  // A message box of a pick takes the pointer off the map: the pick's point
  // is what the boxes then keep.
  if (consultando_) {
    antesDoMapa_.reset();
    return;
  }
  const CaixasAntesDoMapa antes = std::move(*antesDoMapa_);
  antesDoMapa_.reset();
  PrecLaAux->DefinirTexto(antes.latitude);
  PrecLoAux->DefinirTexto(antes.longitude);
  spbAlt->DefinirTexto(antes.altitude);
  // The pointer moved the stored degrees along with the boxes.
  fluxos_->Estado() = antes.estado;
}

}  // namespace tormalis
