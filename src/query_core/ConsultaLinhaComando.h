// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The query window's queries run from the command line: the same flows, the
// same data folder, with InterfaceLinhaComando in the window's place. Every
// query starts from a fresh query state, as in a window just opened, so
// nothing of one query (a municipality's name above all) leaks into the next.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "leitura/PastaDados.h"
#include "leitura/Proveniencia.h"
#include "map_core/Mapa.h"
#include "query_core/EstadoConsulta.h"
#include "query_core/FluxosConsulta.h"
#include "query_core/InterfaceLinhaComando.h"

namespace tormalis {

// A point outside the state, inside the frame or not: MensagemForaDoEstado.
class EForaDoEstado : public ECoordNaoExiste {
 public:
  using ECoordNaoExiste::ECoordNaoExiste;
};

struct ResultadoConsulta {
  EstadoConsulta Estado;
  // The coordinates as typed (UTF-8), or the record's texts for a municipality.
  std::string LatitudeDigitada, LongitudeDigitada;
  // The altitude the query was given, after the altitude box's rule, and
  // whether it came from the grid.
  int32_t Altitude = 0;
  bool AltitudeDaGrade = false;
  bool Lagoa = false;
  // A municipality's outline holds the point (always, for a municipality).
  bool MunicipioEncontrado = false;
  // The crosshair's map pixel.
  double MiraX = 0.0, MiraY = 0.0;
};

class ConsultaLinhaComando {
 public:
  // Connects the map to the data folder and loads the networks and the
  // altitude grid. Raises Erro when the folder cannot be opened or the
  // loading stopped early (naming every failure); failures that did not
  // stop it are kept in Avisos().
  explicit ConsultaLinhaComando(const PastaDados& pastaDados);

  const PastaDados& Dados() const { return pasta_; }
  // The folder's network set and this program, named by every output.
  const ProvenienciaSaida& ProvenienciaRedes() const { return proveniencia_; }
  // --sem-incerteza: the outputs leave the intervals out, and say nothing of them.
  void OmitirIncerteza() { proveniencia_.incerteza = IncertezaRedes{}; }
  std::vector<FalhaCarga> Avisos() const;

  // A query by coordinates as "&Calcular" runs it. Without an altitude the
  // grid's, found as a municipality's is (CelulaLocalidade). Raises
  // EEntradaInvalida for a text in no accepted form, EForaDoEstado for a
  // point outside the state (the frame's or the outline's).
  ResultadoConsulta ConsultarPonto(std::string_view latitude, std::string_view longitude,
                                   std::optional<int32_t> altitude);

  // The query by municipality for record `indice` of the list.
  ResultadoConsulta ConsultarMunicipio(int indice);

  // The municipality list, read from ERRS.bin on first use.
  const TBDErosividade& Municipios();

  Mapa& ModeloMapa() { return *mapa_; }
  const ConjuntoRedes& Redes() const { return fluxos_.Redes(); }

 private:
  static ResultadoConsulta Resultado(const DesfechoConsulta& desfecho);
  ResultadoConsulta ConsultarPontoNoQuadro(std::string_view latitude, std::string_view longitude,
                                           std::optional<int32_t> altitude);

  PastaDados pasta_;
  InterfaceLinhaComando ui_;
  std::shared_ptr<Mapa> mapa_;
  FluxosConsulta fluxos_;
  bool municipiosLidos_ = false;
  ProvenienciaSaida proveniencia_;
};

}  // namespace tormalis
