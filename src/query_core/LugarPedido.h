// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The place a headless query asks for: a municipality by name or a typed
// point, as the commands that take either read it.
#include <cstdint>
#include <optional>
#include <string>

#include "query_core/ConsultaLinhaComando.h"

namespace tormalis {

struct LugarPedido {
  bool porPonto = false;
  std::string latitude, longitude;  // typed, for a point
  std::optional<int32_t> altitude;
  std::string municipio;  // the name as typed (UTF-8), for a municipality
};

// Queries the point, or the municipality found by its name.
ResultadoConsulta ConsultarLugar(ConsultaLinhaComando& consulta, const LugarPedido& lugar);

}  // namespace tormalis
