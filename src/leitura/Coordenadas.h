// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one reader of a coordinate or an altitude typed by a user or read from
// a file (the command line, its batch files, the trainer's station tables),
// and their translation into what the query window's edits and altitude box
// would hold.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/Erros.h"

namespace tormalis {

// A text that is no coordinate, or no altitude, in any accepted form.
class EEntradaInvalida : public Erro {
 public:
  using Erro::Erro;
};

enum class Eixo { Latitude, Longitude };

// The nine-character DMS text (Windows-1252) for a coordinate (UTF-8 or
// Windows-1252) written as:
// - degrees, minutes and optional seconds of one or two digits each, between
//   separators made of blanks, colons, apostrophes, quotes and non-ASCII
//   signs (29°41'00", 29º41′00″, 29°41’00”, 29 41 00, 29:41:00, 29 41);
//   minutes and seconds are taken as the window's edits take them, 75
//   minutes included;
// - decimal degrees with "." or "," (29.6833, 29,6833).
// Blanks around it and one leading sign are allowed; the sign is dropped:
// south and west are implied. Decimal degrees are written as DMS by
// GrausParaDMS; one outside the state's frame raises ECoordNaoExiste with
// the window's message naming the text, since no two-digit text could carry
// it. Anything else raises EEntradaInvalida naming the text (cut to a
// readable length).
std::string LerCoordenada(std::string_view texto, Eixo eixo);

// Whole metres from an integer or a decimal text (rounded, halves to even).
// Raises EEntradaInvalida.
int32_t LerAltitude(std::string_view texto);

// What the window's altitude box makes of a value: negative becomes 0.
int32_t ValorCaixaAltitude(int32_t metros);

}  // namespace tormalis
