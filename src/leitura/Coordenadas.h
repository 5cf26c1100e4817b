// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one reader of a coordinate or an altitude typed by a user or read from
// a file (the command line, its batch files, the trainer's station tables),
// and their translation into what the query window's edits and altitude box
// would hold.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Erros.h"

namespace tormalis {

// A text that is no coordinate, or no altitude, in any accepted form.
class EEntradaInvalida : public Erro {
 public:
  using Erro::Erro;
};

enum class Eixo { Latitude, Longitude };

// The nine-character DMS text (Windows-1252) for a coordinate (UTF-8 or
// Windows-1252) written as:
// - degrees, minutes and optional seconds between separators made of
//   blanks, colons, apostrophes, quotes and non-ASCII signs (29°41'00",
//   29º41′00″, 29°41’00”, 29 41 00, 29:41:00, 29 41); degrees and minutes of
//   one or two digits, seconds of one or two with an optional fraction
//   (29°41'00.5", rounded to the whole second the networks take); minutes
//   and seconds from 0 to 59;
// - decimal degrees with "." or "," (29.6833, 29,6833).
// Blanks around it, one leading sign and the hemisphere's letter before or
// after it (S for latitude, O or W for longitude, as the program writes
// "28°39'28\" S") are allowed; the sign is dropped: south and west are
// implied. N, L or E raises ECoordNaoExiste: no such point is in the state.
// Decimal degrees are written as DMS by GrausParaDMS; one outside the
// state's frame raises ECoordNaoExiste, since no two-digit text could carry
// it. Anything else raises EEntradaInvalida naming the text (cut to a
// readable length) and, for minutes or seconds of 60 or more, the field.
std::string LerCoordenada(std::string_view texto, Eixo eixo);

// The degrees a coordinate text stands for, without the frame's check;
// nothing when it is no coordinate (for messages about a point outside).
std::optional<double> GrausDigitados(std::string_view texto, Eixo eixo);

// "O ponto fica fora do Rio Grande do Sul: ..." with the state's ranges; a
// latitude and a longitude that fit each other's range are said to be
// swapped. Windows-1252.
std::string MensagemForaDoEstado(std::string_view latitude, std::string_view longitude);

// How a file or a command writes its numbers. Indefinida: a decimal point or
// a decimal comma, so "1.050" and "1,050" could be either metres and a
// fraction or a thousand and fifty. VirgulaDecimal (";" files with decimal
// commas, --planilha): "," is the decimal sign and "." groups thousands.
enum class ConvencaoNumeros { Indefinida, VirgulaDecimal };

// Whole metres from an integer or a decimal text (rounded, halves to even).
// A thousands separator is read where the convention makes it plain
// (1.200 with VirgulaDecimal); elsewhere a text that reads both ways
// (1.050, 1,050) is refused with both readings. Raises EEntradaInvalida.
int32_t LerAltitude(std::string_view texto, ConvencaoNumeros convencao = ConvencaoNumeros::Indefinida);

// What the window's altitude box makes of a value: negative becomes 0.
int32_t ValorCaixaAltitude(int32_t metros);

}  // namespace tormalis
