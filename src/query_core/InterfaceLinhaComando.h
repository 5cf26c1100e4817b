// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The query window's part in the query flows, played without a window: the
// edits, the altitude box and the list selection are plain fields. What the
// window would show is left to the command, which reads the flow's outcome.
#include "query_core/InterfaceConsulta.h"

namespace tormalis {

class InterfaceLinhaComando : public InterfaceConsulta {
 public:
  void Preparar(int indice, std::string latitude, std::string longitude, int32_t altitude);

  int IndiceSelecionado() const override { return indice_; }
  void LimparSelecao() override { indice_ = -1; }
  std::string TextoLatitude() const override { return latitude_; }
  std::string TextoLongitude() const override { return longitude_; }
  void DefinirTextoLatitude(const std::string& dms) override { latitude_ = dms; }
  void DefinirTextoLongitude(const std::string& dms) override { longitude_ = dms; }
  int32_t ValorAltitude() const override { return altitude_; }
  void DefinirValorAltitude(int32_t metros) override;
  void DefinirRotuloLatitude(const std::string&) override {}
  void DefinirRotuloLongitude(const std::string&) override {}
  void PosicionaMira(int32_t, int32_t) override {}
  void EscondeMira() override {}
  void AtualizaErosividade(const TabelaErosividade&) override {}
  void MostrarLagoa() override {}
  CursorAplicacao Cursor() const override { return cursor_; }
  void DefinirCursor(CursorAplicacao cursor) override { cursor_ = cursor; }

 private:
  int indice_ = -1;
  std::string latitude_, longitude_;
  int32_t altitude_ = 0;
  CursorAplicacao cursor_ = CursorAplicacao::Normal;
};

}  // namespace tormalis
