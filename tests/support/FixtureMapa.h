// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small data folder for the map, written through OGR: a square state, the
// lagoon inside it and two municipalities with accented names, a gap strip
// between them. All of it lies inside the map picture's frame.
//
//   rs_lim            lon -56 .. -50,   lat -32 .. -28
//   rs_munic          west "Água Santa" lon -56 .. -53.2, east "São José"
//                     lon -52.8 .. -50, both lat -32 .. -28; the east one has
//                     the lagoon as a hole, since the lagoon is no municipality
//   rs_lagoaDosPatos  lon -52 .. -51,   lat -31.5 .. -30.5
//
// Shapefiles in SIRGAS 2000 (EPSG:4674) with a .cpg of "UTF-8".
#include <filesystem>
#include <string>
#include <vector>

#include "map_core/PontoMapa.h"

namespace tormalis::teste {

// Municipality names as the program reads them (Windows-1252).
inline constexpr const char* kNomeOeste = "\xC1gua Santa";
inline constexpr const char* kNomeLeste = "S\xE3o Jos\xE9";

// The state square's edges, in the data's negative degrees.
inline constexpr double kEstadoOeste = -56.0;
inline constexpr double kEstadoLeste = -50.0;
inline constexpr double kEstadoNorte = -28.0;
inline constexpr double kEstadoSul = -32.0;

// Key points: {latitude, longitude}.
inline constexpr PontoMapa kPontoOeste{-30.0, -55.0};  // in the west municipality
inline constexpr PontoMapa kPontoLeste{-29.0, -50.5};  // in the east municipality
inline constexpr PontoMapa kPontoFaixa{-30.0, -53.0};  // in the state, in no municipality
inline constexpr PontoMapa kPontoLagoa{-31.0, -51.5};  // on the lagoon
inline constexpr PontoMapa kPontoFora{-33.0, -57.0};   // outside the state, inside the frame

// Writes rs_lim, rs_lagoaDosPatos and rs_munic into the folder (created when
// missing).
void EscreverShapesFixture(const std::filesystem::path& pastaDados);

// Writes one polygon shapefile <nome>.shp from WKT shapes. With names (one
// per shape, as bytes of the encoding) it carries the field NOMEMUNIC. The
// encoding goes into the .cpg; an empty one writes no .cpg and leaves the
// bytes as they are, as older data folders have it.
void EscreverShapefile(const std::filesystem::path& pastaDados, const std::string& nome,
                       const std::vector<std::string>& formasWkt, const std::vector<std::string>& nomes = {},
                       const std::string& codificacao = "UTF-8");

}  // namespace tormalis::teste
