// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing of the layer stack into the map picture, through the fixed frame:
// the centre of pixel (x, y) is the map point of that pixel, so what is drawn
// in a pixel is what a click on it finds.
#include <QColor>
#include <QImage>
#include <cstdint>
#include <vector>

#include "map_core/ColecaoCamadas.h"

namespace tormalis {

class ConjuntoDados;

// The map window around the state.
inline constexpr QRgb CorFundoMapa = qRgb(212, 208, 200);
// The thin outlines of filled shapes.
inline constexpr QRgb CorBordaMapa = qRgb(128, 128, 128);

// 0x00BBGGRR to a colour.
QColor CorDaCamada(uint32_t bbggrr);

// The stack drawn from the highest index down to 0, so index 0 lies on top,
// in a LadoMapa x LadoMapa picture, without antialiasing.
QImage DesenharMapa(const ColecaoCamadas& camadas);

// What a picture of the stack depends on, to know when to draw it again.
struct AssinaturaCamada {
  const CamadaMapa* camada;
  const ConjuntoDados* conjunto;
  uint32_t cor;
  EstiloCamada estilo;
  bool operator==(const AssinaturaCamada&) const = default;
};
std::vector<AssinaturaCamada> AssinaturaDoMapa(const ColecaoCamadas& camadas);

}  // namespace tormalis
