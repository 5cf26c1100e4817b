// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The query state of the golden report and map pictures made to measure.
#include <QColor>
#include <QImage>
#include <string>

#include "report_core/FiguraMapa.h"
#include "report_core/VisaoRelatorio.h"

namespace tormalis::teste {

// The state written into dados/RelatorioEsperado.html: an accented name, the
// separators' cases in the table, a negative annual value and a network
// set's line with markup characters.
inline VisaoRelatorio VisaoExemplo() {
  VisaoRelatorio v;
  v.Localidade = "S\xE3o Jos\xE9 dos Ausentes";
  v.LatitudeRelat =
      "28\xB0"
      "45'10\"";
  v.LongitudeRelat =
      "49\xB0"
      "59'05\"";
  v.Altitude = "1200";
  for (int m = 0; m < 12; ++m) {
    v.Erosividade[4 * m + 0] = 100.5 + 37.123 * m;
    v.Erosividade[4 * m + 1] = 1234.567 + m;
    v.Erosividade[4 * m + 2] = 5678.4 + 1000 * m;
    v.Erosividade[4 * m + 3] = 999.6 + 0.25 * m;
  }
  v.Erosividade[48] = 1234.567;
  v.Erosividade[49] = 0.004;
  v.Erosividade[50] = 1234567.89;
  v.Erosividade[51] = -5.7;
  v.ExLeft = 105;
  v.EyTop = 208;
  v.Proveniencia =
      "Redes: Demonstra\xE7\xE3o <2> & c (sha256 0123456789ab), conjunto de demonstra\xE7\xE3o "
      "\xB7 Tormalis RS 0.1";
  return v;
}

// A plain picture of the given size and colour as the map's picture.
inline ExportadorImagem ExportadorFixo(int largura = 450, int altura = 450, QColor cor = Qt::white,
                                       int* chamadas = nullptr) {
  return [=] {
    if (chamadas) ++*chamadas;
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(cor);
    return imagem;
  };
}

}  // namespace tormalis::teste
