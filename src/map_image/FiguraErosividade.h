// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state map as a picture: each computed cell coloured on a ramp from the
// band's smallest to its largest value, the state's outline over it, and a
// legend with the ramp, its values, the title and the unit. Needs a Qt
// application object for the fonts.
#include <QImage>
#include <string>
#include <vector>

#include "cli_raster/GradeEstado.h"

namespace tormalis {

class Mapa;

// Cell (r, c) of the grid is the picture's pixel at the map's top-left
// corner plus (c, r).
inline constexpr int kMargemFigura = 10;
inline constexpr int kAlturaTitulo = 36;

// The ramp's colour for a fraction 0..1 of the way from smallest to largest.
QRgb CorRampa(double fracao);

// The ramp's range: the band's own smallest and largest values unless given
// (one range shared by the twelve months, so their pictures compare); a
// footer line (Windows-1252) under the map, naming what made the picture.
struct OpcoesFigura {
  bool faixaDada = false;
  double minimo = 0, maximo = 0;
  std::string rodape;
  // After the band's title (Windows-1252): what the values are when they
  // are not the band's own, e.g. " - limite superior da faixa provável".
  std::string sufixoTitulo;
};

inline constexpr int kAlturaRodape = 24;

QImage DesenharFiguraErosividade(const GradeEstado& grade, const std::vector<float>& valores, int indiceBanda,
                                 Mapa& mapa, const OpcoesFigura& opcoes = {});

// The range the picture of these values uses: the given one or the values' own.
void FaixaFigura(const std::vector<float>& valores, const OpcoesFigura& opcoes, double& minimo,
                 double& maximo);

// The picture as the bytes of a PNG file (written by the caller, whole or
// not at all); Erro when it cannot be encoded.
std::string CodificarPng(const QImage& figura);

}  // namespace tormalis
