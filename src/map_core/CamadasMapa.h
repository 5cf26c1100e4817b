// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map's three layers and the three questions the program asks them.
#include <cstdint>
#include <string>

#include "map_core/Mapa.h"
#include "map_core/PontoMapa.h"

namespace tormalis {

inline constexpr const char* ConjuntoMunicipios = "rs_munic";
inline constexpr const char* ConjuntoLimite = "rs_lim";
inline constexpr const char* ConjuntoLagoa = "rs_lagoaDosPatos";
inline constexpr const char* CampoNomeMunicipio = "NOMEMUNIC";

inline constexpr uint32_t CorLimite = 0xFF0000;             // blue
inline constexpr uint32_t CorLagoa = 0xFFFFFF;              // white
inline constexpr uint32_t CorContornoRelatorio = 0xFFFFFF;  // white

// Opens the data folder (no trailing separator) and adds the layers rs_munic,
// rs_lim and rs_lagoaDosPatos in that order, so rs_lagoaDosPatos ends at
// index 0. When the folder cannot be opened the map is disabled, no layer is
// added and the answer is false.
bool ConectaMapa(Mapa& mapa, const std::string& pastaDados);

// The point lies on the lagoon.
bool PontoNaLagoa(Mapa& mapa, const PontoMapa& ponto);
// The municipality under the point; nome (Windows-1252) is written only when
// one is found.
bool MunicipioNoPonto(Mapa& mapa, const PontoMapa& ponto, std::string& nome);
// The point lies inside the state.
bool PontoNoEstado(Mapa& mapa, const PontoMapa& ponto);

// The report picture's extra white state outline, on top of the stack, and
// its removal (the layer at index 0).
void AdicionaContornoRelatorio(Mapa& mapa, const std::string& pastaDados);
void RemoveContornoRelatorio(Mapa& mapa);

}  // namespace tormalis
