// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three ways of choosing a point (a municipality of the list, typed
// coordinates, the pointer on the map) as flows free of any window toolkit.
// The query window runs them with itself as the user interface; a
// command-line tool can run the same flows with its own.
#include <cstdint>
#include <string>

#include "leitura/PastaDados.h"
#include "location/Grade.h"
#include "location/uBD.h"
#include "map_core/Mapa.h"
#include "model/CarregarRedes.h"
#include "model/uConsulta.h"
#include "query_core/EstadoConsulta.h"
#include "query_core/InterfaceConsulta.h"

namespace tormalis {

// The one text both coordinate edits are reset to.
inline constexpr const char* kDMSZero =
    "00\xB0"
    "00'00\"";

// The error of a typed point inside the frame but outside the state.
inline constexpr const char* kCoordenadaNaoDefinida = "  Coordenada n\xE3o definida.  ";

// How a query ended. The callers read it here, never off the user interface.
enum class Desfecho {
  Nenhum,        // a release that picked nothing: the cursor was not the hand
  Feito,         // the point's table is shown
  Lagoa,         // on the Lagoa dos Patos: the notice, then the all-zero table
  ForaDoEstado,  // inside the frame, outside the state: the crosshair hidden,
                 // no table shown, the state as before the query
};

struct DesfechoConsulta {
  Desfecho Tipo = Desfecho::Nenhum;
  // The query state afterwards, with its table, and the point's map pixel.
  EstadoConsulta Estado;
  double MiraX = 0.0, MiraY = 0.0;
};

class FluxosConsulta {
 public:
  FluxosConsulta(InterfaceConsulta& ui, Mapa& mapa);
  FluxosConsulta(const FluxosConsulta&) = delete;
  FluxosConsulta& operator=(const FluxosConsulta&) = delete;

  const EstadoConsulta& Estado() const { return estado_; }
  EstadoConsulta& Estado() { return estado_; }
  // The map pixel of the current point (whole numbers).
  double MiraX() const { return miraX_; }
  double MiraY() const { return miraY_; }
  TBDErosividade& BD() { return bd_; }
  const TBDErosividade& BD() const { return bd_; }
  const ConjuntoRedes& Redes() const { return redes_; }

  // Loads the 48 networks and the altitude grid. What went wrong is kept
  // in Redes().Falhas.
  void CarregarRedes(const PastaDados& pastaDados);
  // The data folder as a whole, once the map is connected: its datasets
  // and the grid's proportions (VerificarPastaDados). What is wrong joins
  // Redes().Falhas; a grid of wrong proportions is not used.
  void VerificarPastaDados();
  // Whether a point can be computed at all: every network and the altitude
  // grid loaded whole. A damaged or missing network file stops the loading
  // before the grid, or leaves zeros for weights: any query would then fail
  // on the grid or compute from what the file does not hold.
  bool Calculavel() const;

  // Fills the state's table for the point (see TabelaErosividade.h).
  void CalcularErosividadeRede(const std::string& latitude, const std::string& longitude, int32_t altitude);
  Celula CelulaLocalidade(double latitude, double longitude) const;
  int32_t AltitudeGrade(int32_t linha, int32_t coluna) const;

  // Every flow below that ends with an error, or outside the state, leaves
  // the state and the crosshair pixel as they were before it; an error goes
  // on to the caller.
  //
  // A point in no municipality gets no name: the report never names a
  // municipality the point is not in. A point on the lagoon, typed or
  // picked, gets the notice, the altitude -9999 and the all-zero table.

  // The municipality selected in the list.
  DesfechoConsulta ConsultarLocalidade();
  // The coordinates typed in the edits with the altitude of the altitude box;
  // a point outside the state's outline hides the crosshair and ends
  // ForaDoEstado, for the caller to report "  Coordenada não definida.  ".
  DesfechoConsulta ConsultarCoordenadas();
  // The pointer moved to pixel (x, y) of the map: the edits and the altitude
  // box follow it inside the state; outside they are reset.
  void AcompanharPonteiro(float x, float y);
  // A mouse button was released at pixel (x, y) of the map: picks the point
  // when the cursor is the hand.
  DesfechoConsulta EscolherPonto(float x, float y);

 private:
  template <class Passos>
  DesfechoConsulta Transacao(Passos&& passos);
  void MostrarMira();
  void NomearMunicipio(const PontoMapa& ponto);

  InterfaceConsulta& ui_;
  Mapa& mapa_;
  EstadoConsulta estado_;
  double miraX_ = 0.0;
  double miraY_ = 0.0;
  TBDErosividade bd_;
  TConsulta avaliador_;
  ConjuntoRedes redes_;
};

}  // namespace tormalis
