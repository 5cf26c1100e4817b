// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/ConsultaWeb.h"

#include <cmath>

#include "base/Plataforma.h"
#include "leitura/Coordenadas.h"
#include "location/Grade.h"
#include "location/Graus.h"
#include "map_core/QuadroMapa.h"
#include "model/TabelaErosividade.h"
#include "query_core/FluxosConsulta.h"

namespace tormalis {

// Only failures marked as interrupting are joined, one per line, into the raised message. The
// others stay in redes_.Falhas as warnings. ERRS.bin and the provenance are read only after this
// check passes.
ConsultaWeb::ConsultaWeb(const std::string& pastaDados) {
  redes_ = CarregarRedes(pastaDados);
  std::string interrupcao;
  for (const FalhaCarga& falha : redes_.Falhas)
    if (falha.interrompeu) interrupcao += "\n" + falha.Texto();
  if (!interrupcao.empty()) throw Erro(kCabecalhoFalhasCarga + interrupcao);
  bd_.LerArquivo(pastaDados + "ERRS.bin");
  proveniencia_ = ProvenienciaDaPasta(pastaDados);
}

// All three queries end here. The state's latitude, longitude and altitude go to the networks
// through the shared avaliador_, and the results are written into the state's erosivity array, so
// the altitude must be set before this call.
void ConsultaWeb::Calcular(EstadoConsulta& e) {
  CalcularErosividadeRede(e.Latitude(), e.Longitude(), e.AltitudeM(), redes_.Redes, avaliador_,
                          e.Erosividade());
}

std::string ConsultaWeb::MunicipioEm(double latitude, double longitude) const {
  // Contornos takes x first, so longitude goes before latitude. No containing shape gives an empty
  // name, which the queries turn into MunicipioEncontrado false.
  const int forma = municipios_.FormaQueContem(longitude, latitude);
  return forma < 0 ? std::string() : municipios_.Nome(static_cast<std::size_t>(forma));
}

ResultadoWeb ConsultaWeb::ConsultarMunicipio(int indice) {
  TLocalidade registro;
  // The index must fit the uint16_t that ObterLocalidade takes, so -1 or 70000 raises before any
  // lookup.
  if (indice < 0 || indice > 0xFFFF) throw Erro("List index out of bounds (" + std::to_string(indice) + ")");
  bd_.ObterLocalidade(static_cast<uint16_t>(indice), registro);
  ResultadoWeb r;
  EstadoConsulta& e = r.Estado;
  e.SetIndiceLocalidade(static_cast<int16_t>(indice));
  e.SetLocalidade(registro.Nome);
  e.SetLatitude(registro.Latitude);
  e.SetLongitude(registro.Longitude);
  e.SetLatitudeRelat(registro.Latitude);
  e.SetLongitudeRelat(registro.Longitude);
  // The record's point, without a map lookup, as the window's list does.
  const double lat = DMSParaGraus(e.Latitude());
  const double lon = DMSParaGraus(e.Longitude());
  // The altitude comes from the grid cell holding the record's point. No outline or lagoon test is
  // made, so Situacao stays Ok and MunicipioEncontrado is set true.
  const Celula celula = CelulaLocalidade(redes_.GradeAltitude, lat, lon);
  e.SetAltitudeM(AltitudeGrade(redes_.GradeAltitude, celula.linha, celula.coluna));
  Calcular(e);
  r.MunicipioEncontrado = true;
  r.Altitude = e.AltitudeM();
  return r;
}

ResultadoWeb ConsultaWeb::ConsultarPonto(std::string_view latitude, std::string_view longitude,
                                         std::optional<int32_t> altitude) {
  const std::string dmsLatitude = LerCoordenada(latitude, Eixo::Latitude);
  const std::string dmsLongitude = LerCoordenada(longitude, Eixo::Longitude);
  ResultadoWeb r;
  // AltitudeDaGrade is true only when no altitude was given; the grid cell then comes from the
  // typed point's degrees.
  r.AltitudeDaGrade = !altitude;
  if (!altitude) {
    const Celula celula =
        CelulaLocalidade(redes_.GradeAltitude, DMSParaGraus(dmsLatitude), DMSParaGraus(dmsLongitude));
    altitude = AltitudeGrade(redes_.GradeAltitude, celula.linha, celula.coluna);
  }
  // The given or grid altitude passes through ValorCaixaAltitude, and that result is what both
  // r.Altitude and the state's altitude text carry.
  r.Altitude = ValorCaixaAltitude(*altitude);

  EstadoConsulta& e = r.Estado;
  e.SetLatitude(dmsLatitude);
  e.SetLongitude(dmsLongitude);
  e.SetAltitude(IntToStr(r.Altitude));
  e.SetLatitudeRelat(dmsLatitude);
  e.SetLongitudeRelat(dmsLongitude);
  // Rewritten in normal form: these texts go to the networks.
  e.SetLonGraus(DMSParaGraus(e.Longitude()));
  const double miraX = LongitudeParaX(e.LonGraus());
  e.SetLatGraus(DMSParaGraus(e.Latitude()));
  const double miraY = LatitudeParaY(e.LatGraus());
  // The map point under the crosshair's pixel, as the map converts it.
  const double latitudeMapa = static_cast<double>(-YParaLatitude(static_cast<float>(miraY)));
  const double longitudeMapa = static_cast<double>(-XParaLongitude(static_cast<float>(miraX)));

  const bool lagoa = lagoa_.FormaQueContem(longitudeMapa, latitudeMapa) >= 0;
  // On the lagoon the networks get kAltitudeSemDados, while r.Altitude keeps the given or grid
  // value.
  if (lagoa) e.SetAltitudeM(kAltitudeSemDados);
  Calcular(e);
  e.SetLocalidade(MunicipioEm(latitudeMapa, longitudeMapa));
  // The outline test comes after the networks have run, and raising discards that work along with
  // r.
  if (limite_.FormaQueContem(longitudeMapa, latitudeMapa) < 0) throw ECoordNaoExiste(kCoordenadaNaoDefinida);
  r.Situacao = lagoa ? SituacaoWeb::Lagoa : SituacaoWeb::Ok;
  r.MunicipioEncontrado = !e.Localidade().empty();
  return r;
}

ResultadoWeb ConsultaWeb::ConsultarMapa(double latitude, double longitude) {
  // Here the outline test comes first, so nothing is computed for a point outside the state.
  if (limite_.FormaQueContem(longitude, latitude) < 0) throw ECoordNaoExiste(kCoordenadaNaoDefinida);
  ResultadoWeb r;
  EstadoConsulta& e = r.Estado;
  e.SetLocalidade(MunicipioEm(latitude, longitude));
  const bool lagoa = lagoa_.FormaQueContem(longitude, latitude) >= 0;
  // The state keeps unsigned degrees: -29.5, -51.2 are stored as 29.5, 51.2.
  e.SetLatGraus(std::fabs(latitude));
  e.SetLonGraus(std::fabs(longitude));
  // The pointer's cell, as a pick on the window's map reads it.
  const int32_t altitude =
      AltitudeGrade(redes_.GradeAltitude, LinhaGrade(e.LatGraus()), ColunaGrade(e.LonGraus()));
  // The grid is read even on the lagoon, so r.Altitude still reports the cell's value while the
  // networks get kAltitudeSemDados.
  e.SetAltitudeM(lagoa ? kAltitudeSemDados : altitude);
  e.SetLatitudeRelat(e.Latitude());
  e.SetLongitudeRelat(e.Longitude());
  Calcular(e);
  r.Situacao = lagoa ? SituacaoWeb::Lagoa : SituacaoWeb::Ok;
  r.MunicipioEncontrado = !e.Localidade().empty();
  r.Altitude = altitude;
  return r;
}

}  // namespace tormalis
