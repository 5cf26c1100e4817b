// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The queries of the page and of its command-line twin over the WebAssembly
// module: a municipality of the list, a typed point, a point picked on the
// map. They run the steps of the window's flows with the same model,
// location and reading code; the map's lookups go to Contornos, since the
// browser has no GDAL.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "leitura/Proveniencia.h"
#include "location/uBD.h"
#include "model/CarregarRedes.h"
#include "model/uConsulta.h"
#include "query_core/EstadoConsulta.h"
#include "web/Contornos.h"

namespace tormalis {

enum class SituacaoWeb { Ok, Lagoa };

struct ResultadoWeb {
  EstadoConsulta Estado;
  SituacaoWeb Situacao = SituacaoWeb::Ok;
  bool MunicipioEncontrado = false;
  // The altitude the networks were given (the altitude box's value), and
  // whether it came from the grid.
  int32_t Altitude = 0;
  bool AltitudeDaGrade = true;
};

class ConsultaWeb {
 public:
  // Loads the networks, the altitude grid, the municipalities and the set's
  // identity from the folder (ending with a separator). A loading that
  // stopped raises Erro with the loading record, as the command line does.
  explicit ConsultaWeb(const std::string& pastaDados);

  // The map's three datasets, filled by the caller before any point query.
  Contornos& Municipios() { return municipios_; }
  Contornos& Limite() { return limite_; }
  Contornos& Lagoa() { return lagoa_; }

  const TBDErosividade& BD() const { return bd_; }
  const ProvenienciaSaida& Proveniencia() const { return proveniencia_; }
  // Warnings of a loading that did not stop.
  const std::vector<FalhaCarga>& Avisos() const { return redes_.Falhas; }

  // The municipality at list position `indice`, its record's point.
  ResultadoWeb ConsultarMunicipio(int indice);
  // Typed coordinates (any form LerCoordenada reads) and an altitude; without
  // one, the grid's. The lagoon gives the zero table; a point outside the
  // state raises ECoordNaoExiste "  Coordenada não definida.  ".
  ResultadoWeb ConsultarPonto(std::string_view latitude, std::string_view longitude,
                              std::optional<int32_t> altitude);
  // A point picked on the map, in the data's signed degrees: the pointer's
  // cell of the grid gives the altitude. Outside the state raises as above.
  ResultadoWeb ConsultarMapa(double latitude, double longitude);

 private:
  void Calcular(EstadoConsulta& estado);
  std::string MunicipioEm(double latitude, double longitude) const;

  ConjuntoRedes redes_;
  TConsulta avaliador_;
  TBDErosividade bd_;
  ProvenienciaSaida proveniencia_;
  Contornos municipios_, limite_, lagoa_;
};

}  // namespace tormalis
