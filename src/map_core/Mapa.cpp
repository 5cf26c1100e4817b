// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_core/Mapa.h"

#include "map_core/QuadroMapa.h"

namespace tormalis {

Mapa::Mapa() {
  Layers.DefinirAoMudar([this] { Mudou(); });
}

void Mapa::DefinirHabilitado(bool habilitado) {
  if (habilitado == habilitado_) return;
  habilitado_ = habilitado;
  Mudou();
}

PontoMapa Mapa::PontoDoPixel(float x, float y) const {
  return {static_cast<double>(-YParaLatitude(y)), static_cast<double>(-XParaLongitude(x))};
}

int Mapa::Observar(std::function<void()> observador) {
  observadores_.emplace(proximoId_, std::move(observador));
  return proximoId_++;
}

void Mapa::DeixarDeObservar(int id) { observadores_.erase(id); }

void Mapa::Mudou() {
  // A copy, so an observer may leave or join while being called.
  const auto observadores = observadores_;
  for (const auto& [id, observador] : observadores) observador();
}

}  // namespace tormalis
