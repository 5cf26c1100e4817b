// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data folder checked as a whole at start-up, beyond what the network
// loader sees: each of the map's three datasets must be there, readable and
// not empty (rs_munic with its NOMEMUNIC field), and the altitude grid's
// cells must be square over the state's frame within 1 %, as the grid of
// 800 rows by 954 columns is; a grid of other proportions (transposed, a
// size that fits the file but not the frame) would give wrong altitudes.
#include <vector>

#include "map_core/Mapa.h"
#include "model/CarregarRedes.h"
#include "model/UnMatriz.h"

namespace tormalis {

// How far a cell's height and width over the frame may differ.
inline constexpr double kToleranciaCelula = 0.01;

// What is wrong, each naming its file; the map connected before. Every
// failure stops the use of what it names (interrompeu).
std::vector<FalhaCarga> VerificarPastaDados(const Mapa& mapa, const TMatriz& grade);

}  // namespace tormalis
