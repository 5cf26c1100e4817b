// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monthly chart of the current query in its own modal window, with
// "Copiar" (the picture to the clipboard) and "Salvar como..." (PNG, SVG or
// PDF).
#include <QDialog>

#include "grafico/DadosGrafico.h"
#include "grafico/GeometriaGrafico.h"

class QPushButton;

namespace tormalis {

class TFGraficoMensal : public QDialog {
 public:
  TFGraficoMensal(QWidget* dono, DadosGrafico dados);

  const DadosGrafico& Dados() const { return dados_; }

  QWidget* VistaGrafico;
  QPushButton* BtnCopiar;
  QPushButton* BtnSalvar;
  QPushButton* BtnFechar;

  // Handlers. They raise; the buttons run them through Protegido.
  void BtnCopiarClick();
  void BtnSalvarClick();

 private:
  DadosGrafico dados_;
  GeometriaGrafico geometria_;
};

}  // namespace tormalis
