// SPDX-License-Identifier: GPL-3.0-or-later
#include "query_core/LugarPedido.h"

#include "base/Cp1252.h"
#include "query_core/BuscaMunicipio.h"

namespace tormalis {

ResultadoConsulta ConsultarLugar(ConsultaLinhaComando& consulta, const LugarPedido& lugar) {
  // A point query passes the optional altitude through unchanged.
  if (lugar.porPonto) return consulta.ConsultarPonto(lugar.latitude, lugar.longitude, lugar.altitude);
  return consulta.ConsultarMunicipio(
      ProcurarMunicipio(consulta.Municipios(), Utf8ParaCp1252(lugar.municipio)));
}

}  // namespace tormalis
