#pragma once
// The forms in which a coordinate or an altitude may be typed on the command
// line or in a batch file, and their translation into what the query window's
// edits and altitude box would hold.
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

// The nine-character DMS text (Windows-1252) for a coordinate typed (UTF-8)
// as degrees, minutes and optional seconds (29°41'00", with the UTF-8 or the
// Windows-1252 degree sign, 29 41 00, 29:41:00) or as decimal degrees
// (29.6833, 29,6833). A leading minus sign is allowed and dropped: south and
// west are implied. Decimal degrees are written as DMS by GrausParaDMS; one
// outside the state's frame raises ECoordNaoExiste with the window's message
// naming the text as typed, since no two-digit text could carry it. Raises
// EEntradaInvalida for anything else.
std::string LerCoordenada(std::string_view texto, Eixo eixo);

// Whole metres from an integer or a decimal text (rounded, halves to even).
// Raises EEntradaInvalida.
int32_t LerAltitude(std::string_view texto);

// What the window's altitude box makes of a value: negative becomes 0.
int32_t ValorCaixaAltitude(int32_t metros);

}  // namespace tormalis
