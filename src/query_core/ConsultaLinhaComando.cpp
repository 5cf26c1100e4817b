// SPDX-License-Identifier: GPL-3.0-or-later
#include "query_core/ConsultaLinhaComando.h"

#include "base/Cp1252.h"
#include "base/TextoEcoado.h"
#include "leitura/Coordenadas.h"
#include "location/Graus.h"
#include "map_core/CamadasMapa.h"
#include "map_core/ConexaoDados.h"

namespace tormalis {
// ui_ and mapa_ are declared before fluxos_, so both exist when fluxos_ is built from them.
ConsultaLinhaComando::ConsultaLinhaComando(const PastaDados& pastaDados)
    : pasta_(pastaDados), mapa_(std::make_shared<Mapa>()), fluxos_(ui_, *mapa_) {
  // Named here, since the map's connection only fails without a reason.
  ConexaoDados::VerificarArquivosPasta(pasta_.Caminho());
  if (!ConectaMapa(*mapa_, pasta_.Caminho()))
    throw Erro("Erro ao abrir a pasta Dados: " + TextoEcoadoUtf8(pasta_.ComSeparador()));
  // The networks are loaded before the folder check, and the check runs before the failures are
  // read.
  fluxos_.CarregarRedes(pasta_);
  fluxos_.VerificarPastaDados();
  // Only the failures that stopped the loading abort the construction, all of them in one message;
  // the rest stay in Redes().Falhas for Avisos().
  std::string interrupcao;
  for (const FalhaCarga& falha : fluxos_.Redes().Falhas)
    if (falha.interrompeu) interrupcao += "\n" + falha.Texto();
  if (!interrupcao.empty()) throw Erro(kCabecalhoFalhasCarga + interrupcao);
  // Taken after the loading so that it names the network set actually loaded.
  proveniencia_ = ProvenienciaDaPasta(pasta_.ComSeparador());
}

// Returns a copy, so the caller may keep it past further queries.
std::vector<FalhaCarga> ConsultaLinhaComando::Avisos() const { return fluxos_.Redes().Falhas; }

// If LerArquivo raises, the flag stays false and the next call reads again.
const TBDErosividade& ConsultaLinhaComando::Municipios() {
  if (!municipiosLidos_) {
    fluxos_.BD().LerArquivo(pasta_.Arquivo("ERRS.bin"));
    municipiosLidos_ = true;
  }
  return fluxos_.BD();
}

ResultadoConsulta ConsultaLinhaComando::Resultado(const DesfechoConsulta& desfecho) {
  ResultadoConsulta r;
  r.Estado = desfecho.Estado;
  r.Lagoa = desfecho.Tipo == Desfecho::Lagoa;
  // A point in no municipality has no name.
  r.MunicipioEncontrado = !r.Estado.Localidade().empty();
  r.MiraX = desfecho.MiraX;
  r.MiraY = desfecho.MiraY;
  return r;
}

// EForaDoEstado derives from ECoordNaoExiste, so the one raised for the outline is caught here too
// and raised again with the single MensagemForaDoEstado text.
ResultadoConsulta ConsultaLinhaComando::ConsultarPonto(std::string_view latitude, std::string_view longitude,
                                                       std::optional<int32_t> altitude) {
  try {
    return ConsultarPontoNoQuadro(latitude, longitude, altitude);
  } catch (const ECoordNaoExiste&) {
    // Outside the frame or inside it but off the outline: one message.
    throw EForaDoEstado(MensagemForaDoEstado(latitude, longitude));
  }
}

ResultadoConsulta ConsultaLinhaComando::ConsultarPontoNoQuadro(std::string_view latitude,
                                                               std::string_view longitude,
                                                               std::optional<int32_t> altitude) {
  const std::string dmsLatitude = LerCoordenada(latitude, Eixo::Latitude);
  const std::string dmsLongitude = LerCoordenada(longitude, Eixo::Longitude);
  // The flag is taken before altitude is filled in, because afterwards it always holds a value.
  const bool daGrade = !altitude;
  if (daGrade) {
    // A point outside the frame reads the nearest cell; the query rejects it.
    const Celula celula = fluxos_.CelulaLocalidade(DMSParaGraus(dmsLatitude), DMSParaGraus(dmsLongitude));
    altitude = fluxos_.AltitudeGrade(celula.linha, celula.coluna);
  }

  fluxos_.Estado() = EstadoConsulta{};
  // Index -1 marks a query by coordinates, not by municipality.
  ui_.Preparar(-1, dmsLatitude, dmsLongitude, *altitude);
  const DesfechoConsulta desfecho = fluxos_.ConsultarCoordenadas();
  // The frame test passed, but the point lies off the state's outline.
  if (desfecho.Tipo == Desfecho::ForaDoEstado) throw EForaDoEstado(kCoordenadaNaoDefinida);
  ResultadoConsulta r = Resultado(desfecho);
  r.LatitudeDigitada = latitude;
  r.LongitudeDigitada = longitude;
  // Read back from the interface, so the result holds the altitude as the altitude box's rule left
  // it, not as passed in.
  r.Altitude = ui_.ValorAltitude();
  r.AltitudeDaGrade = daGrade;
  return r;
}

ResultadoConsulta ConsultaLinhaComando::ConsultarMunicipio(int indice) {
  // Makes sure the list is read before the interface is given the index.
  Municipios();
  fluxos_.Estado() = EstadoConsulta{};
  // The coordinates and altitude passed are placeholders; the query fills them from the record.
  ui_.Preparar(indice, kDMSZero, kDMSZero, 0);
  ResultadoConsulta r = Resultado(fluxos_.ConsultarLocalidade());
  // The record's texts are Windows-1252, and the result's typed fields are UTF-8.
  r.LatitudeDigitada = Cp1252ParaUtf8(r.Estado.LatitudeRelat());
  r.LongitudeDigitada = Cp1252ParaUtf8(r.Estado.LongitudeRelat());
  r.Altitude = r.Estado.AltitudeM();
  r.AltitudeDaGrade = true;
  return r;
}

}  // namespace tormalis
