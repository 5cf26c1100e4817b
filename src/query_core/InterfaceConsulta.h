// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the query flows ask of the user interface that runs them: the query
// window, or a command-line tool that plays its part with its own means.
#include <cstdint>
#include <string>

#include "model/TabelaErosividade.h"

namespace tormalis {

// The application-wide pointer cursor; the pointer handlers keep their state
// in it (hand: the last move was inside the state and no pick followed).
enum class CursorAplicacao { Normal, Espera, Mao, Seta, Cruz };

// The notice shown for a point on the Lagoa dos Patos.
inline constexpr const char* kMensagemLagoa = "Localidade sobre a Lagoa dos Patos, escolha outra localidade.";

class InterfaceConsulta {
 public:
  virtual ~InterfaceConsulta() = default;

  // The municipality list: the selected entry (-1 when none), and clearing it.
  virtual int IndiceSelecionado() const = 0;
  virtual void LimparSelecao() = 0;

  // The coordinate edits, as nine-character DMS texts (Windows-1252).
  virtual std::string TextoLatitude() const = 0;
  virtual std::string TextoLongitude() const = 0;
  virtual void DefinirTextoLatitude(const std::string& dms) = 0;
  virtual void DefinirTextoLongitude(const std::string& dms) = 0;

  // The altitude box; setting it applies its own rule (no negative values).
  virtual int32_t ValorAltitude() const = 0;
  virtual void DefinirValorAltitude(int32_t metros) = 0;

  // The two labels beside the crosshair.
  virtual void DefinirRotuloLatitude(const std::string& texto) = 0;
  virtual void DefinirRotuloLongitude(const std::string& texto) = 0;

  // Places and shows the crosshair at a map pixel; hides it.
  virtual void PosicionaMira(int32_t x, int32_t y) = 0;
  virtual void EscondeMira() = 0;

  // Shows the 52 values.
  virtual void AtualizaErosividade(const TabelaErosividade& tabela) = 0;

  // The lagoon message; returns when the user has read it.
  virtual void MostrarLagoa() = 0;

  virtual CursorAplicacao Cursor() const = 0;
  virtual void DefinirCursor(CursorAplicacao cursor) = 0;
};

}  // namespace tormalis
