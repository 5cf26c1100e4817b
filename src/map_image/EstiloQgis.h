// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A QGIS layer style (".qml") for one band of a map: the picture's colour
// ramp over the same range, so the GeoTIFF opens in QGIS looking as the PNG
// does. QGIS reads "<name>.qml" beside "<name>.tif" as the layer's default.
#include <string>

namespace tormalis {

// The style's text (UTF-8 XML): a pseudocolour renderer on band `banda`
// (from 1) from minimo to maximo, interpolated through the ramp's colours,
// each stop labelled with its value to `casas` decimals (decimal comma) and
// the unit.
std::string TextoEstiloQgis(double minimo, double maximo, int casas, const std::string& unidade,
                            int banda = 1);

// "<path without .tif/.tiff>.qml".
std::string CaminhoEstiloQgis(const std::string& tif);

}  // namespace tormalis
