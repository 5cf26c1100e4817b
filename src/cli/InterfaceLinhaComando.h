#pragma once
// The query window's part in the query flows, played without a window: the
// edits, the altitude box and the list selection are plain fields; what the
// window would show is recorded for the command to report.
#include <optional>

#include "query_core/InterfaceConsulta.h"

namespace tormalis {

class InterfaceLinhaComando : public InterfaceConsulta {
 public:
  // What a run of a flow showed; cleared before each query.
  struct Registro {
    bool lagoa = false;          // the lagoon notice was shown
    bool miraEscondida = false;  // the crosshair was hidden: outside the state
    std::optional<TabelaErosividade> tabela;  // the table was shown
    int miraX = 0, miraY = 0;
  };

  void Preparar(int indice, std::string latitude, std::string longitude, int32_t altitude);
  const Registro& Mostrado() const { return registro_; }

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
  void PosicionaMira(int32_t x, int32_t y) override;
  void EscondeMira() override { registro_.miraEscondida = true; }
  void AtualizaErosividade(const TabelaErosividade& tabela) override { registro_.tabela = tabela; }
  void MostrarLagoa() override { registro_.lagoa = true; }
  CursorAplicacao Cursor() const override { return cursor_; }
  void DefinirCursor(CursorAplicacao cursor) override { cursor_ = cursor; }

 private:
  int indice_ = -1;
  std::string latitude_, longitude_;
  int32_t altitude_ = 0;
  CursorAplicacao cursor_ = CursorAplicacao::Normal;
  Registro registro_;
};

}  // namespace tormalis
