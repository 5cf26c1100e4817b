// SPDX-License-Identifier: GPL-3.0-or-later
// The place a command asks for: a municipality by name (--municipio) or a
// typed point (--lat, --lon, --alt), shared by the commands that take either.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/Argumentos.h"
#include "cli/ConsultaLinhaComando.h"

namespace tormalis {

struct LugarPedido {
  bool porPonto = false;
  std::string latitude, longitude;
  std::optional<int32_t> altitude;
};

// True for a point, false for a municipality; a usage error unless exactly
// one of the two was given.
bool PedePonto(const Argumentos& a);

// Reads the point's options when a point is asked for.
LugarPedido LerLugar(const Argumentos& a, bool porPonto);

// Queries the point, or the municipality found by its name.
ResultadoConsulta ConsultarLugar(ConsultaLinhaComando& consulta, const Argumentos& a,
                                 const LugarPedido& lugar);

}  // namespace tormalis
