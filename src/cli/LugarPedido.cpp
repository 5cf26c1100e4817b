// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LugarPedido.h"

#include "cli/BuscaMunicipio.h"
#include "leitura/Coordenadas.h"
#include "model/Cp1252.h"

namespace tormalis {

// Any one of --lat, --lon or --alt makes the request a point, so --alt alone still counts as one
// and LerLugar then demands --lat.
bool PedePonto(const Argumentos& a) {
  const bool porPonto = a.Tem("--lat") || a.Tem("--lon") || a.Tem("--alt");
  // Equal flags mean both kinds were given or neither was.
  if (a.Tem("--municipio") == porPonto)
    throw EUso("Use --municipio ou --lat e --lon, um dos dois.");
  return porPonto;
}

LugarPedido LerLugar(const Argumentos& a, bool porPonto) {
  LugarPedido lugar;
  lugar.porPonto = porPonto;
  if (porPonto) {
    lugar.latitude = a.Exigir("--lat");
    lugar.longitude = a.Exigir("--lon");
    if (auto texto = a.Valor("--alt")) lugar.altitude = LerAltitude(*texto);
  }
  return lugar;
}

ResultadoConsulta ConsultarLugar(ConsultaLinhaComando& consulta, const Argumentos& a,
                                 const LugarPedido& lugar) {
  if (lugar.porPonto) return consulta.ConsultarPonto(lugar.latitude, lugar.longitude, lugar.altitude);
  // The name is converted to CP1252 before the lookup; reading --municipio without a check relies
  // on PedePonto having returned false.
  return consulta.ConsultarMunicipio(
      ProcurarMunicipio(consulta.Municipios(), Utf8ParaCp1252(*a.Valor("--municipio"))));
}

}  // namespace tormalis
