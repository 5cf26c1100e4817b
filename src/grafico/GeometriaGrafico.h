// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monthly chart laid out in its own units, before any drawing: the title
// with the place and its coordinates, the legend, a panel of paired bars per
// quantity (EI30 above, KE>25 below) with the months' values and shares of
// the year beneath, and the footnote naming the network set. Every device
// (picture, SVG, PDF, the window) draws this same layout, scaled.
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <vector>

namespace tormalis {

struct DadosGrafico;

// The layout's size in its own units.
inline constexpr double kLarguraGrafico = 1000.0;
inline constexpr double kAlturaGrafico = 780.0;

// The bars' colours: Foster and Wagner & Massambani (Okabe-Ito blue and
// orange, told apart also without colour vision).
inline constexpr QRgb kCorFoster = 0xFF0072B2;
inline constexpr QRgb kCorWagner = 0xFFE69F00;
// Measured values beside them: Okabe-Ito sky blue and vermilion.
inline constexpr QRgb kCorFosterMedida = 0xFF56B4E9;
inline constexpr QRgb kCorWagnerMedida = 0xFFD55E00;

struct BarraGrafico {
  int mes;       // 0 (January) .. 11
  int grandeza;  // the table's quantity: 0, 1 KE>25; 2, 3 EI30
  double valor;
  QRectF retangulo;
  QColor cor;
  bool medida = false;  // a measured value, not the networks'
};

struct TextoGrafico {
  QString texto;
  QRectF caixa;
  int alinhamento;  // Qt::Alignment
  int tamanho;      // font size in the layout's units
  bool negrito = false;
  QColor cor = QColor(0, 0, 0);
};

struct LinhaGrafico {
  QLineF linha;
  QColor cor;
  double largura;
};

struct RetanguloGrafico {
  QRectF retangulo;
  QColor cor;
};

// One panel's value axis: the plot area spans minimo (bottom) to maximo
// (top), with a mark every passo.
struct PainelGrafico {
  int grandezaFoster;  // 2 for EI30, 0 for KE>25; Wagner & Massambani is the next
  QRectF area;
  double minimo;
  double maximo;
  double passo;
};

struct GeometriaGrafico {
  std::vector<PainelGrafico> paineis;  // EI30, then KE>25
  std::vector<BarraGrafico> barras;
  std::vector<RetanguloGrafico> retangulos;
  std::vector<LinhaGrafico> linhas;
  std::vector<TextoGrafico> textos;
  // The intervals' whiskers, drawn over the bars.
  std::vector<LinhaGrafico> bigodes;
};

// The layout of the chart. Needs a Qt application object for the fonts'
// measures.
GeometriaGrafico MontarGrafico(const DadosGrafico& dados);

// The font of a text of the layout.
QFont FonteGrafico(int tamanho, bool negrito = false);

struct EscalaEixo {
  double minimo;
  double maximo;
  double passo;
};

// A value axis from zero (or below, for negative values) that holds every
// value, marked every 1, 2, 2.5 or 5 times a power of ten, about five
// marks; 0 to 1 when there is nothing to show.
EscalaEixo EscalaDosValores(double menor, double maior);

}  // namespace tormalis
