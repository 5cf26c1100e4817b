// SPDX-License-Identifier: GPL-3.0-or-later
// The query window's part in the query flows: its list, edits, labels,
// crosshair, results and the application-wide cursor.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QListWidget>

#include "app/Mensagens.h"
#include "query/Consulta.h"
#include "query/EditGiro.h"
#include "query/EditMascara.h"
#include "query/PainelResultados.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {
namespace {

// Normal has no shape of its own. DefinirCursor drops the override for Normal instead of calling
// here, so the arrow after the switch is only a fallback.
Qt::CursorShape Forma(CursorAplicacao cursor) {
  switch (cursor) {
    case CursorAplicacao::Espera: return Qt::WaitCursor;
    case CursorAplicacao::Mao: return Qt::PointingHandCursor;
    case CursorAplicacao::Seta: return Qt::ArrowCursor;
    case CursorAplicacao::Cruz: return Qt::CrossCursor;
    case CursorAplicacao::Normal: break;
  }
  return Qt::ArrowCursor;
}

}  // namespace

// A current row whose item is no longer selected still counts as no selection. An empty list gives
// currentRow -1. Either way the result is -1.
int TFConsulta::IndiceSelecionado() const {
  const int linha = LBLocalidade->currentRow();
  return linha >= 0 && LBLocalidade->item(linha)->isSelected() ? linha : -1;
}

// The blocker stops the list's change signals while both steps run, so clearing reaches no slot as
// a choice. Both steps are needed: setting row -1 alone can leave items selected.
void TFConsulta::LimparSelecao() {
  const QSignalBlocker bloqueio(LBLocalidade);
  LBLocalidade->setCurrentRow(-1);
  LBLocalidade->clearSelection();
}

std::string TFConsulta::TextoLatitude() const { return PrecLaAux->Texto(); }

std::string TFConsulta::TextoLongitude() const { return PrecLoAux->Texto(); }

void TFConsulta::DefinirTextoLatitude(const std::string& dms) { PrecLaAux->DefinirTexto(dms); }

void TFConsulta::DefinirTextoLongitude(const std::string& dms) { PrecLoAux->DefinirTexto(dms); }

int32_t TFConsulta::ValorAltitude() const { return spbAlt->Valor(); }

void TFConsulta::DefinirValorAltitude(int32_t metros) { spbAlt->DefinirValor(metros); }

void TFConsulta::DefinirRotuloLatitude(const std::string& texto) {
  Mira->PanelLat->setText(ParaQString(texto));
}

void TFConsulta::DefinirRotuloLongitude(const std::string& texto) {
  Mira->PanelLon->setText(ParaQString(texto));
}

void TFConsulta::AtualizaErosividade(const TabelaErosividade& tabela) { PageControl1->Mostrar(tabela); }

void TFConsulta::MostrarLagoa() { MostrarInformacao(this, kMensagemLagoa); }

// Reads back what DefinirCursor set. Any shape without its own value, the arrow included, returns
// Seta, so Seta survives a round trip. No override means Normal.
CursorAplicacao TFConsulta::Cursor() const {
  const QCursor* cursor = QApplication::overrideCursor();
  if (!cursor) return CursorAplicacao::Normal;
  switch (cursor->shape()) {
    case Qt::WaitCursor: return CursorAplicacao::Espera;
    case Qt::PointingHandCursor: return CursorAplicacao::Mao;
    case Qt::CrossCursor: return CursorAplicacao::Cruz;
    default: return CursorAplicacao::Seta;
  }
}

// Espera then Mao leaves a single override showing the pointing hand. Normal pops overrides until
// Qt reports none, including any pushed from elsewhere.
void TFConsulta::DefinirCursor(CursorAplicacao cursor) {
  // One override at most: it is the application's cursor, not a stack.
  if (cursor == CursorAplicacao::Normal) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  } else if (QApplication::overrideCursor()) {
    QApplication::changeOverrideCursor(QCursor(Forma(cursor)));
  } else {
    QApplication::setOverrideCursor(QCursor(Forma(cursor)));
  }
}

}  // namespace tormalis
