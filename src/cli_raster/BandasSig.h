// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a GIS needs to read a map band right: its unit for the period it
// covers and a colour interpretation that no GIS takes for red, green and
// blue.
#include <string>

#include <gdal_priv.h>

namespace tormalis {

// The quantity's unit per month ("MJ ha-1 mês-1", UTF-8) for a monthly band,
// per year ("MJ ha-1 ano-1") for an annual one.
std::string UnidadeBanda(int indice);

// Band `posicao` (from 0) of a new file holding table value `indice`: its
// name, no-data value, unit, quantity, period and colour interpretation
// (grey for the first band, none for the others, so three bands are never
// shown as a colour picture).
void DescreverBandaSig(GDALRasterBand& banda, int indice, int posicao, double semDados);

}  // namespace tormalis
