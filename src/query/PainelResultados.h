// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results tabs (PageControl1): one tab per month and one for the year,
// each with the KE>25 and EI30 boxes for the equations of Foster (F) and of
// Wagner & Massambani (W&M).
#include <QTabWidget>
#include <array>

#include "model/IncertezaRedes.h"
#include "model/TabelaErosividade.h"

class QLabel;
class QLineEdit;

namespace tormalis {

class PainelResultados : public QTabWidget {
 public:
  explicit PainelResultados(QWidget* pai);

  // The box of table slot 4 x tab + quantity.
  QLineEdit* Caixa(size_t slot) const { return caixas_.at(slot); }

  // Writes the 52 boxes in the current number format: "#,##0.00" for the
  // KE>25 slots, "#,##0" for the EI30 slots.
  // With the set's intervals, each box's tooltip and a line under the
  // groups of each tab give them in the boxes' format.
  void Mostrar(const TabelaErosividade& tabela);

  // The set's intervals; without them, each tab's line says so.
  void DefinirIncerteza(const IncertezaRedes& incerteza);

  // The line under the groups of a tab (0..12).
  QLabel* LinhaFaixa(size_t aba) const { return linhas_.at(aba); }

 private:
  void CriarAba(size_t aba);

  std::array<QLineEdit*, 52> caixas_{};
  std::array<QLabel*, 13> linhas_{};
  IncertezaRedes incerteza_;
};

}  // namespace tormalis
