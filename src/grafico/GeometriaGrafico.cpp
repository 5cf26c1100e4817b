// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico/GeometriaGrafico.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>

#include "base/Cp1252.h"
#include "base/FormatoNumero.h"
#include "grafico/DadosGrafico.h"
#include "model/IdentidadeRedes.h"

namespace tormalis {
namespace {

// The page's side margin. The page width less two margins is the width of the title, point line
// and footer.
constexpr double kMargem = 28.0;
// The label column left of the plots (axis marks, row names), the plots,
// and the column of the annual values right of them.
constexpr double kFimRotulos = 104.0;
constexpr double kInicioPlot = 108.0;
constexpr double kFimPlot = 868.0;
constexpr double kInicioAnual = 876.0;
// One twelfth of the plot width, (868 − 108) / 12 ≈ 63.33. Month m's column starts at 108 + m ×
// 63.33.
constexpr double kLarguraMes = (kFimPlot - kInicioPlot) / 12.0;
// Height of each row of values under a plot.
constexpr double kAlturaLinhaTabela = 17.0;
constexpr double kAlturaMeses = 18.0;

const QColor kCinzaTexto(68, 68, 68);
const QColor kCinzaGrade(221, 221, 221);
const QColor kCinzaEixo(90, 90, 90);
const QColor kFundoParticipacao(242, 242, 242);

const std::array<const char*, 12> kMeses = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                            "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

// The text, decimals and plot height of one panel.
struct Quantidade {
  const char* nome;     // bold, heads the panel
  const char* unidade;  // after the name
  int casas;            // as the window shows the values
  double alturaPlot;
};

// EI30 first, the quantity the conservation plans are made of.
const Quantidade kEi30{"Erosividade EI\u2083\u2080",
                       " (MJ mm ha\u207B\u00B9 h\u207B\u00B9 m\u00EAs\u207B\u00B9; "
                       "coluna Ano: MJ mm ha\u207B\u00B9 h\u207B\u00B9 ano\u207B\u00B9)",
                       0, 230.0};
// KE>25 values are shown with two decimals, on a plot of 120 against EI30's 230.
const Quantidade kKe25{
    "Energia cin\u00E9tica da chuva erosiva KE>25",
    " (MJ ha\u207B\u00B9 m\u00EAs\u207B\u00B9; coluna Ano: MJ ha\u207B\u00B9 ano\u207B\u00B9)", 2, 120.0};

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
// The program's texts are Windows-1252 and go through UTF-8 before reaching Qt.
QString DeCp1252(const std::string& texto) { return QString::fromStdString(Cp1252ParaUtf8(texto)); }

QString Numero(double valor, int casas) {
  return QString::fromStdString(FormatarNumero(valor, casas, kSeparadoresBrasil));
}

// The decimals a mark of the axis needs: none for whole steps.
int CasasDoPasso(double passo) {
  // Multiplies the step by growing powers of ten until it is whole within 1e-9, stopping at six
  // places. 2.5 becomes 25 at one place, so it gives 1; 0.25 gives 2; 200 gives 0.
  int casas = 0;
  while (casas < 6 &&
         std::fabs(passo * std::pow(10.0, casas) - std::round(passo * std::pow(10.0, casas))) > 1e-9)
    ++casas;
  return casas;
}

// Collects every text, line, rectangle, bar and whisker of the chart into g_ without drawing
// anything. Montar moves g_ out, so each object builds one chart.
class Montagem {
 public:
  explicit Montagem(const DadosGrafico& dados) : dados_(dados) {}

  // Header, EI30 panel, KE>25 panel, footer, in that order. Each panel returns its bottom, which
  // places what follows.
  GeometriaGrafico Montar() {
    Cabecalho();
    double topo = 108.0;
    // The panel's argument is the Foster column of a month, 2 for EI30 and 0 for KE>25. Wagner &
    // Massambani is the next column, since each series adds its k.
    topo = Painel(kEi30, 2, topo);
    topo = Painel(kKe25, 0, topo + 16.0);
    Rodape(topo + 12.0);
    return std::move(g_);
  }

 private:
  void Texto(const QString& texto, const QRectF& caixa, int alinhamento, int tamanho, bool negrito = false,
             QColor cor = QColor(0, 0, 0)) {
    g_.textos.push_back({texto, caixa, alinhamento, tamanho, negrito, cor});
  }

  void Linha(const QLineF& linha, const QColor& cor, double largura) {
    g_.linhas.push_back({linha, cor, largura});
  }

  void Cabecalho() {
    const double largura = kLarguraGrafico - 2 * kMargem;
    QString titulo = Q("Erosividade mensal da chuva");
    if (!dados_.local.empty()) titulo += Q(" \u2013 ") + DeCp1252(dados_.local);
    // Cut on the right with an ellipsis when a long municipality name would pass the margin at 22
    // px bold.
    titulo = QFontMetricsF(FonteGrafico(22, true)).elidedText(titulo, Qt::ElideRight, largura);
    Texto(titulo, QRectF(kMargem, 18, largura, 30), Qt::AlignLeft | Qt::AlignVCenter, 22, true);

    QString ponto = Q("Latitude ") + DeCp1252(dados_.latitude) + Q(" S    Longitude ") +
                    DeCp1252(dados_.longitude) + Q(" O    Altitude ");
    ponto +=
        dados_.altitude == kAltitudeSemDados ? Q("sem dados") : QString::number(dados_.altitude) + Q(" m");
    Texto(ponto, QRectF(kMargem, 50, largura, 22), Qt::AlignLeft | Qt::AlignVCenter, 14, false, kCinzaTexto);

    // The legend: a swatch and each equation's name.
    double x = kMargem;
    const QFontMetricsF medida(FonteGrafico(13));
    // Entries run left to right. Each advances by the 17 of its swatch, its text width and a gap
    // of 24. With measured values, four entries replace the two.
    std::vector<std::pair<QRgb, const char*>> legenda = {{kCorFoster, "F: Foster et al. (1981)"},
                                                         {kCorWagner, "W&M: Wagner & Massambani (1988)"}};
    if (dados_.medida)
      legenda = {{kCorFoster, "F redes"},
                 {kCorFosterMedida, "F medido"},
                 {kCorWagner, "W&M redes"},
                 {kCorWagnerMedida, "W&M medido"}};
    for (const auto& [cor, nome] : legenda) {
      g_.retangulos.push_back({QRectF(x, 80, 12, 12), QColor::fromRgb(cor)});
      const QString texto = Q(nome);
      // Four units of slack so the text box does not clip the last glyph.
      const double w = medida.horizontalAdvance(texto) + 4;
      Texto(texto, QRectF(x + 17, 77, w, 18), Qt::AlignLeft | Qt::AlignVCenter, 13);
      x += 17 + w + 24;
    }
  }

  // One panel from topo; returns where it ends.
  double Painel(const Quantidade& q, int grandezaFoster, double topo) {
    const TabelaErosividade& t = dados_.tabela;
    // The series drawn: each equation by the networks and, when there are
    // measured values, each measured beside it.
    struct Serie {
      const TabelaErosividade* tabela;
      int k;  // 0 Foster, 1 Wagner & Massambani
      bool medida;
      QRgb cor;
      const char* rotulo;
    };
    // The order of this vector is the order of the bars in a month and of the rows beneath:
    // networks F, measured F, networks W&M, measured W&M.
    std::vector<Serie> series = {{&t, 0, false, kCorFoster, "F"}, {&t, 1, false, kCorWagner, "W&M"}};
    if (dados_.medida)
      series = {{&t, 0, false, kCorFoster, "F"},
                {&*dados_.medida, 0, true, kCorFosterMedida, "F med"},
                {&t, 1, false, kCorWagner, "W&M"},
                {&*dados_.medida, 1, true, kCorWagnerMedida, "W&M med"}};
    const int nSeries = static_cast<int>(series.size());
    // A measured month without any year is not a number: no bar, a dash.
    auto bruto = [&](int mes, int s) {
      const Serie& serie = series[static_cast<std::size_t>(s)];
      return (*serie.tabela)[static_cast<std::size_t>(4 * mes + grandezaFoster + serie.k)];
    };
    auto valorSerie = [&](int mes, int s) {
      const double v = bruto(mes, s);
      return std::isfinite(v) ? v : 0.0;
    };

    // The heading: the quantity in bold, its units after it.
    const QString nome = Q(q.nome);
    const double larguraNome = QFontMetricsF(FonteGrafico(14, true)).horizontalAdvance(nome) + 2;
    Texto(nome, QRectF(kMargem, topo, larguraNome, 20), Qt::AlignLeft | Qt::AlignVCenter, 14, true);
    Texto(Q(q.unidade),
          QRectF(kMargem + larguraNome, topo, kLarguraGrafico - kMargem - larguraNome - kMargem, 20),
          Qt::AlignLeft | Qt::AlignVCenter, 13, false, kCinzaTexto);

    const IncertezaRedes& incerteza = dados_.incerteza;
    auto indice = [&](int mes, int s) {
      return static_cast<std::size_t>(4 * mes + grandezaFoster + series[static_cast<std::size_t>(s)].k);
    };
    // Only the networks' values have the set's intervals.
    auto temFaixa = [&](int s) { return incerteza.presente && !series[static_cast<std::size_t>(s)].medida; };
    // Both start at zero, so the axis always includes zero.
    double menor = 0.0, maior = 0.0;
    bool algum = false;
    for (int mes = 0; mes < 12; ++mes)
      for (int k = 0; k < nSeries; ++k) {
        menor = std::min(menor, valorSerie(mes, k));
        maior = std::max(maior, valorSerie(mes, k));
        // Stays false when every value is zero or not a number, which puts the no-values message
        // on the plot.
        algum = algum || valorSerie(mes, k) != 0.0;
        // The whiskers fit the axis too.
        if (temFaixa(k)) maior = std::max(maior, incerteza.Superior(indice(mes, k), valorSerie(mes, k)));
      }
    // The scale is fitted to every series of both equations together, so the bars of the panel
    // compare on one axis.
    const EscalaEixo escala = EscalaDosValores(menor, maior);
    // Two more rows of values under each panel with measured values: the
    // plots give up their height so that the page keeps its size.
    const double alturaPlot = q.alturaPlot - (dados_.medida ? 2 * kAlturaLinhaTabela : 0.0);
    // The plot starts 26 below the panel's top, under the heading.
    const QRectF area(kInicioPlot, topo + 26, kFimPlot - kInicioPlot, alturaPlot);
    // Keeps the panel's quantity, area and scale in the result beside what is drawn.
    g_.paineis.push_back({grandezaFoster, area, escala.minimo, escala.maximo, escala.passo});
    // The scale's minimum maps to the plot's bottom and its maximum to its top. On a scale 0..1000
    // over 196, the value 500 lies 98 above the bottom. The range is never empty, as
    // EscalaDosValores returns one at least a step wide.
    auto y = [&](double v) {
      return area.bottom() - (v - escala.minimo) / (escala.maximo - escala.minimo) * area.height();
    };

    // Grid and marks.
    const int casasMarca = CasasDoPasso(escala.passo);
    // Rounded to absorb floating error in the division: 0..1000 by 200 gives 5 intervals and 6
    // marks.
    const int marcas = static_cast<int>(std::lround((escala.maximo - escala.minimo) / escala.passo));
    for (int i = 0; i <= marcas; ++i) {
      const double v = escala.minimo + i * escala.passo;
      const double yv = y(v);
      // No grid line at zero, where the axis is drawn later. The tolerance is relative to the
      // step.
      if (std::fabs(v) > escala.passo * 1e-9)
        Linha(QLineF(area.left(), yv, area.right(), yv), kCinzaGrade, 0.8);
      Texto(Numero(v, casasMarca), QRectF(kMargem, yv - 8, kFimRotulos - kMargem - 4, 16),
            Qt::AlignRight | Qt::AlignVCenter, 11, false, kCinzaTexto);
    }

    // The bars: Foster left, Wagner & Massambani right of it in each month.
    const double larguraBarra = kLarguraMes * 0.68 / nSeries;
    const double vao = 2.0;
    const double zero = y(0.0);
    for (int mes = 0; mes < 12; ++mes) {
      // Centres the month's group of bars. With two series the leftover 63.33 − 43.07 − 2 = 18.27
      // is halved, leaving 9.13 on each side.
      const double inicio =
          area.left() + mes * kLarguraMes + (kLarguraMes - nSeries * larguraBarra - (nSeries - 1) * vao) / 2;
      for (int k = 0; k < nSeries; ++k) {
        const Serie& serie = series[static_cast<std::size_t>(k)];
        // A month that is not a number gets no bar, only a dash in its row.
        if (!std::isfinite(bruto(mes, k))) continue;
        const double v = valorSerie(mes, k);
        const double x = inicio + k * (larguraBarra + vao);
        const double yv = y(v);
        // The rectangle spans from the value to zero, so a negative value hangs below the axis.
        g_.barras.push_back(
            {mes, grandezaFoster + serie.k, v,
             QRectF(QPointF(x, std::min(yv, zero)), QPointF(x + larguraBarra, std::max(yv, zero))),
             QColor::fromRgb(serie.cor), serie.medida});
        // Whiskers only for the networks' bars with a positive value. Their arms are at most 6
        // wide or a third of the bar.
        if (temFaixa(k) && v > 0.0) {
          const double meio = x + larguraBarra / 2, aba = std::min(6.0, larguraBarra / 3);
          const double baixo = y(incerteza.Inferior(indice(mes, k), v));
          const double alto = y(incerteza.Superior(indice(mes, k), v));
          const QColor cor(0x33, 0x33, 0x33);
          g_.bigodes.push_back({QLineF(meio, baixo, meio, alto), cor, 1.2});
          g_.bigodes.push_back({QLineF(meio - aba, baixo, meio + aba, baixo), cor, 1.2});
          g_.bigodes.push_back({QLineF(meio - aba, alto, meio + aba, alto), cor, 1.2});
        }
      }
    }
    // The axis is drawn after the bars so it lies over their base.
    Linha(QLineF(area.left(), zero, area.right(), zero), kCinzaEixo, 1.2);
    if (!algum)
      Texto(Q("Sem valores de erosividade para este ponto."), area, Qt::AlignCenter, 13, false, kCinzaTexto);

    // Months, then the values and shares of each month and of the year.
    double linha = area.bottom() + 4;
    for (int mes = 0; mes < 12; ++mes)
      Texto(Q(kMeses[static_cast<std::size_t>(mes)]),
            QRectF(area.left() + mes * kLarguraMes, linha, kLarguraMes, kAlturaMeses), Qt::AlignCenter, 12,
            true);
    Texto(Q("Ano"), QRectF(kInicioAnual, linha, kLarguraGrafico - kMargem - kInicioAnual, kAlturaMeses),
          Qt::AlignCenter, 12, true);
    linha += kAlturaMeses + 2;

    const QRectF colunaAnual(kInicioAnual, 0, kLarguraGrafico - kMargem - kInicioAnual, kAlturaLinhaTabela);
    for (int k = 0; k < nSeries; ++k) {
      const Serie& serie = series[static_cast<std::size_t>(k)];
      Rotulo(serie.cor, serie.rotulo, linha);
      for (int mes = 0; mes < 12; ++mes)
        Celula(std::isfinite(bruto(mes, k)) ? Numero(bruto(mes, k), q.casas) : Q("\u2013"), mes, linha,
               false);
      // The year's value, at 48 past the month columns.
      const double anual = (*serie.tabela)[static_cast<std::size_t>(48 + grandezaFoster + serie.k)];
      Texto(std::isfinite(anual) ? Numero(anual, q.casas) : Q("\u2013"), colunaAnual.translated(0, linha),
            Qt::AlignCenter, 11, true);
      linha += kAlturaLinhaTabela;
    }
    // With measured values, two rows of differences replace the two rows of shares, and the panel
    // ends after them.
    if (dados_.medida) {
      // Beside the networks, the measured value's difference from them.
      for (int k = 0; k < 2; ++k) {
        g_.retangulos.push_back(
            {QRectF(kMargem, linha, kLarguraGrafico - 2 * kMargem, kAlturaLinhaTabela), kFundoParticipacao});
        Rotulo(k == 0 ? kCorFosterMedida : kCorWagnerMedida, k == 0 ? "Dif. F" : "Dif. W&M", linha);
        // Period 12 reaches index 48 onward, the annual values, so one loop fills the twelve
        // months and the year.
        for (int periodo = 0; periodo < 13; ++periodo) {
          const auto i = static_cast<std::size_t>(4 * periodo + grandezaFoster + k);
          const double redes = t[i];
          const double medida = (*dados_.medida)[i];
          // In percent of the networks' value: networks 200 and measured 230 give 15 %. A dash
          // when the networks' value is not positive or the measured one is not a number.
          const QString texto = redes > 0.0 && std::isfinite(medida)
                                    ? Numero(100.0 * (medida - redes) / redes, 0) + Q(" %")
                                    : Q("\u2013");
          if (periodo < 12)
            Celula(texto, periodo, linha, false);
          else
            Texto(texto, colunaAnual.translated(0, linha), Qt::AlignCenter, 11, true);
        }
        linha += kAlturaLinhaTabela;
      }
      return linha;
    }
    for (int k = 0; k < 2; ++k) {
      g_.retangulos.push_back(
          {QRectF(kMargem, linha, kLarguraGrafico - 2 * kMargem, kAlturaLinhaTabela), kFundoParticipacao});
      Rotulo(k == 0 ? kCorFoster : kCorWagner, k == 0 ? "% F" : "% W&M", linha);
      // When the shares are refused, the whole row, the year included, shows dashes.
      const auto partes = ParticipacoesMensais(t, grandezaFoster + k);
      for (int mes = 0; mes < 12; ++mes)
        Celula(partes ? Numero((*partes)[static_cast<std::size_t>(mes)], 1) + Q(" %") : Q("\u2013"), mes,
               linha, false);
      Texto(partes ? Q("100 %") : Q("\u2013"), colunaAnual.translated(0, linha), Qt::AlignCenter, 11, true);
      linha += kAlturaLinhaTabela;
    }
    return linha;
  }

  // A row's name with its equation's swatch.
  void Rotulo(QRgb cor, const char* nome, double linha) {
    g_.retangulos.push_back({QRectF(kMargem + 2, linha + 4, 9, 9), QColor::fromRgb(cor)});
    Texto(Q(nome), QRectF(kMargem + 15, linha, kFimRotulos - kMargem - 15, kAlturaLinhaTabela),
          Qt::AlignLeft | Qt::AlignVCenter, 11, true);
  }

  // A value cell in a month's column, under the plot.
  void Celula(const QString& texto, int mes, double linha, bool negrito) {
    Texto(texto, QRectF(kInicioPlot + mes * kLarguraMes, linha, kLarguraMes, kAlturaLinhaTabela),
          Qt::AlignCenter, 11, negrito);
  }

  void Rodape(double topo) {
    const double largura = kLarguraGrafico - 2 * kMargem;
    Linha(QLineF(kMargem, topo, kLarguraGrafico - kMargem, topo), kCinzaGrade, 1.0);
    const IncertezaRedes& incerteza = dados_.incerteza;
    // The intervals, or once that the set gives none.
    const QString faixa =
        incerteza.presente ? Q(" Tra\u00E7os: faixa prov\u00E1vel (") + QString::number(incerteza.nivel) +
                                 Q(" %) de cada valor das redes.")
        : incerteza.aviso.empty()
            ? QString()
            : Q(" ") + DeCp1252(kSemIncerteza).left(1).toUpper() + DeCp1252(kSemIncerteza).mid(1) + Q(".");
    Texto((dados_.medida
               ? Q("Medido: ") + DeCp1252(dados_.origemMedida) + Q(" Dif.: (medido \u2212 redes) / redes.")
               : Q("% F, % W&M: participa\u00E7\u00E3o de cada m\u00EAs no total do ano.")) +
              faixa,
          QRectF(kMargem, topo + 4, largura, 16), Qt::AlignLeft | Qt::AlignVCenter, 11, false, kCinzaTexto);
    QString redes = Q("Valores estimados pelas redes neurais do conjunto ") +
                    (dados_.redes.empty() ? Q("sem identifica\u00E7\u00E3o") : DeCp1252(dados_.redes)) +
                    Q("; Tormalis RS ") + Q(VersaoPrograma()) + Q(".");
    // Cut in the middle, so the start of the line and the version at its end both stay visible.
    redes = QFontMetricsF(FonteGrafico(11)).elidedText(redes, Qt::ElideMiddle, largura);
    Texto(redes, QRectF(kMargem, topo + 20, largura, 16), Qt::AlignLeft | Qt::AlignVCenter, 11, false,
          kCinzaTexto);
  }

  const DadosGrafico& dados_;
  GeometriaGrafico g_;
};

}  // namespace

QFont FonteGrafico(int tamanho, bool negrito) {
  QFont fonte(QStringLiteral("DejaVu Sans"));
  fonte.setStyleHint(QFont::SansSerif);
  // Pixel sizes keep the text in the chart's own units, whatever the screen's resolution.
  fonte.setPixelSize(tamanho);
  fonte.setBold(negrito);
  return fonte;
}

EscalaEixo EscalaDosValores(double menor, double maior) {
  menor = std::min(menor, 0.0);
  maior = std::max(maior, 0.0);
  // An empty or non-finite range gives the fixed scale 0..1 in steps of 0.2.
  if (!(maior > menor) || !std::isfinite(maior - menor)) return {0.0, 1.0, 0.2};
  // About five steps. The step is the smallest of 1, 2, 2.5 or 5 times a power of ten that reaches
  // the raw step, else ten times it. For 0..1234: raw 246.8 and power 100 give a step of 250 and a
  // scale of 0..1250.
  const double bruto = (maior - menor) / 5.0;
  const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
  double passo = 10.0 * potencia;
  for (double m : {1.0, 2.0, 2.5, 5.0})
    if (m * potencia >= bruto) {
      passo = m * potencia;
      break;
    }
  return {std::floor(menor / passo) * passo, std::ceil(maior / passo) * passo, passo};
}

// A new Montagem for each call, since Montar empties it.
GeometriaGrafico MontarGrafico(const DadosGrafico& dados) { return Montagem(dados).Montar(); }

}  // namespace tormalis
