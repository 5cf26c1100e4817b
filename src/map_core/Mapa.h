// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map without its window: the layer stack, the enabled flag and the
// pixel-to-point conversion of the fixed frame. The widget draws it; the
// lookups and the command-line tool use it alone.
#include <cstdint>
#include <functional>
#include <map>

#include "map_core/ColecaoCamadas.h"
#include "map_core/PontoMapa.h"

namespace tormalis {

class Mapa {
 public:
  Mapa();
  Mapa(const Mapa&) = delete;
  Mapa& operator=(const Mapa&) = delete;

  ColecaoCamadas Layers;

  bool Habilitado() const { return habilitado_; }
  void DefinirHabilitado(bool habilitado);

  // The map point under a pixel of the map window: the exact inverse of
  // LongitudeParaX and LatitudeParaY, negative south and west.
  PontoMapa PontoDoPixel(float x, float y) const;

  // Observers are called after each change of the stack or of the enabled flag. The id lets one leave.
  int Observar(std::function<void()> observador);
  void DeixarDeObservar(int id);

 private:
  void Mudou();

  bool habilitado_ = true;
  int proximoId_ = 0;
  std::map<int, std::function<void()>> observadores_;
};

}  // namespace tormalis
