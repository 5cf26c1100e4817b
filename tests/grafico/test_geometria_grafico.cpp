// SPDX-License-Identifier: GPL-3.0-or-later
// The monthly chart's layout on a fixture table: bars as tall as their
// values, the shares of the year, every label a reader needs.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grafico/DadosGrafico.h"
#include "grafico/GeometriaGrafico.h"
#include "tests/grafico/TabelaFixture.h"
#include "tests/support/NomeCaso.h"

namespace tormalis {
namespace {

using teste::DadosFixture;

// Copies every label in the order the geometry holds them.
std::vector<QString> Textos(const GeometriaGrafico& g) {
  std::vector<QString> textos;
  for (const TextoGrafico& t : g.textos) textos.push_back(t.texto);
  return textos;
}

// Counts exact matches only. A label that merely contains the text is not counted.
int Quantos(const GeometriaGrafico& g, const QString& texto) {
  const auto textos = Textos(g);
  return static_cast<int>(std::count(textos.begin(), textos.end(), texto));
}

// Substring match, so a fragment can be found inside a longer title or footnote.
bool Contem(const GeometriaGrafico& g, const QString& trecho) {
  for (const TextoGrafico& t : g.textos)
    if (t.texto.contains(trecho)) return true;
  return false;
}

// grandezaFoster 2 selects the EI30 panel and 0 selects KE>25. It throws when absent.
const PainelGrafico& Painel(const GeometriaGrafico& g, int grandezaFoster) {
  for (const PainelGrafico& p : g.paineis)
    if (p.grandezaFoster == grandezaFoster) return p;
  throw std::runtime_error("no panel");
}

// Maps a value to a y coordinate with y growing downward: minimo sits at the bottom and maximo at
// the top. With bottom 600, height 500, minimo 0 and maximo 1250, the value 250 lands at 600 − 100
// = 500.
double YDoValor(const PainelGrafico& p, double v) {
  return p.area.bottom() - (v - p.minimo) / (p.maximo - p.minimo) * p.area.height();
}

// A share cell's text back to a number: "12,3 %" is 12.3.
double Percentual(const QString& texto) {
  QString t = texto;
  // Turns the decimal comma of the chart's numbers into a point before parsing, so "12,3 %"
  // becomes 12.3.
  t.remove(QStringLiteral(" %")).replace(',', '.');
  bool ok = false;
  const double v = t.toDouble(&ok);
  EXPECT_TRUE(ok) << texto.toStdString();
  return v;
}

// The texts of one table row: the cells whose boxes stand at that height
// below the plots, left to right.
std::vector<QString> LinhaDaTabela(const GeometriaGrafico& g, const QString& rotulo, int ocorrencia) {
  // Finds the top of the ocorrencia-th cell equal to rotulo. If none is found, topo stays −1, the
  // row comes back empty and the callers' size checks fail.
  double topo = -1;
  int vistas = 0;
  for (const TextoGrafico& t : g.textos)
    if (t.texto == rotulo && vistas++ == ocorrencia) topo = t.caixa.top();
  std::vector<const TextoGrafico*> celulas;
  for (const TextoGrafico& t : g.textos)
    if (t.caixa.top() == topo && t.texto != rotulo) celulas.push_back(&t);
  std::sort(celulas.begin(), celulas.end(),
            [](auto* a, auto* b) { return a->caixa.left() < b->caixa.left(); });
  std::vector<QString> textos;
  for (auto* c : celulas) textos.push_back(c->texto);
  return textos;
}

TEST(GeometriaGrafico, BarrasTemAlturaProporcionalAoValorEPartemDoZero) {
  const GeometriaGrafico g = MontarGrafico(DadosFixture());
  ASSERT_EQ(g.barras.size(), 48u);
  ASSERT_EQ(g.paineis.size(), 2u);
  // Panel 2 holds quantities 2 and 3 (EI30) and panel 0 holds 0 and 1 (KE>25).
  for (int grandezaFoster : {2, 0}) {
    const PainelGrafico& p = Painel(g, grandezaFoster);
    const double escala = p.area.height() / (p.maximo - p.minimo);
    // Starting at the panel's left edge, each bar must begin at or after the previous bar's right
    // edge. This relies on the bars being stored month by month, Foster first.
    double direitaAnterior = p.area.left();
    for (const BarraGrafico& b : g.barras) {
      if (b.grandeza != grandezaFoster && b.grandeza != grandezaFoster + 1) continue;
      SCOPED_TRACE("mes " + std::to_string(b.mes) + " grandeza " + std::to_string(b.grandeza));
      // Heights scale from zero, not from the axis minimum, which is why the bottom is checked
      // against the y of 0.
      EXPECT_NEAR(b.retangulo.height(), b.valor * escala, 1e-9);
      EXPECT_NEAR(b.retangulo.bottom(), YDoValor(p, 0.0), 1e-9);
      EXPECT_GE(b.retangulo.top(), p.area.top() - 1e-9) << "the axis holds the largest bar";
      // Months left to right, Foster before Wagner & Massambani, inside
      // the plot, and no bar over another.
      EXPECT_GE(b.retangulo.left(), direitaAnterior);
      EXPECT_LE(b.retangulo.right(), p.area.right());
      direitaAnterior = b.retangulo.right();
      EXPECT_EQ(b.cor, QColor::fromRgb(b.grandeza % 2 == 0 ? kCorFoster : kCorWagner));
    }
  }
  // The plots stand in the picture, EI30 above KE>25, and do not overlap.
  EXPECT_LT(Painel(g, 2).area.bottom(), Painel(g, 0).area.top());
  for (const TextoGrafico& t : g.textos)
    EXPECT_TRUE(QRectF(0, 0, kLarguraGrafico, kAlturaGrafico).contains(t.caixa)) << t.texto.toStdString();
}

// With the set's intervals, each of the networks' bars carries a whisker
// from its lower to its upper bound, inside the plot; without them the
// footnote says the set gives none, once, and there is no whisker.
TEST(GeometriaGrafico, BigodeEmCadaBarraDasRedes) {
  DadosGrafico dados = DadosFixture();
  dados.incerteza.presente = true;
  dados.incerteza.nivel = 80;
  // Bounds are factors of the bar value, from 0.5 up to 1.25 + i/100. For i = 47, December's W&M
  // EI30, the upper bound is 1.72 × the bar.
  for (std::size_t i = 0; i < 52; ++i) dados.incerteza.faixas[i] = {0.5, 1.25 + i / 100.0, 8};
  const GeometriaGrafico g = MontarGrafico(dados);
  ASSERT_EQ(g.barras.size(), 48u);
  // Each bar gets three lines in order, stem first, so the stem of bar k is at 3k.
  ASSERT_EQ(g.bigodes.size(), 3 * 48u);  // the stem and its two caps
  for (std::size_t k = 0; k < g.barras.size(); ++k) {
    const BarraGrafico& b = g.barras[k];
    const PainelGrafico& p = Painel(g, b.grandeza < 2 ? 0 : 2);
    // The table index is 4 × month + quantity. That is the same layout the fixture fills.
    const auto i = static_cast<std::size_t>(4 * b.mes + b.grandeza);
    const QLineF& haste = g.bigodes[3 * k].linha;
    SCOPED_TRACE(i);
    EXPECT_NEAR(haste.x1(), b.retangulo.center().x(), 1e-9);
    EXPECT_NEAR(haste.y1(), YDoValor(p, 0.5 * b.valor), 1e-9);
    EXPECT_NEAR(haste.y2(), YDoValor(p, (1.25 + i / 100.0) * b.valor), 1e-9);
    // The upper bound must fit under the axis top, so the scale has to grow to hold the whiskers
    // as well as the bars.
    EXPECT_GE(haste.y2(), p.area.top() - 1e-9) << "the axis holds the upper bounds";
  }
  EXPECT_TRUE(Contem(g, QStringLiteral("Tra\u00E7os: faixa prov\u00E1vel (80 %)")));

  DadosGrafico semFaixas = DadosFixture();
  // With a notice but no intervals, the notice must appear exactly once and no whisker is drawn.
  semFaixas.incerteza.aviso = kSemIncerteza;
  const GeometriaGrafico sem = MontarGrafico(semFaixas);
  EXPECT_TRUE(sem.bigodes.empty());
  int avisos = 0;
  for (const TextoGrafico& t : sem.textos)
    avisos += t.texto.count(QStringLiteral("ncerteza n\u00E3o informada pelo conjunto de redes"));
  EXPECT_EQ(avisos, 1);
  // Left out on purpose (no notice): the chart of before.
  EXPECT_TRUE(MontarGrafico(DadosFixture()).bigodes.empty());
  // "ncerteza" matches both capitalised and lower-case forms.
  EXPECT_FALSE(Contem(MontarGrafico(DadosFixture()), QStringLiteral("ncerteza")));
}

TEST(GeometriaGrafico, MedidoAoLadoDasRedesComADiferenca) {
  DadosGrafico dados = DadosFixture();
  TabelaErosividade medida = dados.tabela;
  // Every measured value is 1.5 × the networks' value, so each difference cell works out to 50 %.
  for (double& v : medida) v *= 1.5;
  // July was never recorded: no bar, a dash, and no annual value.
  for (int q = 0; q < 4; ++q) {
    medida[static_cast<std::size_t>(4 * 6 + q)] = std::nan("");
    medida[static_cast<std::size_t>(48 + q)] = std::nan("");
  }
  dados.medida = medida;
  dados.origemMedida = "estacao.csv";
  const GeometriaGrafico g = MontarGrafico(dados);
  // 48 network bars plus 44 measured ones, since July's four measured values are NaN.
  ASSERT_EQ(g.barras.size(), 96u - 4u);
  for (const BarraGrafico& b : g.barras) {
    EXPECT_FALSE(b.medida && b.mes == 6);
    const PainelGrafico& p = Painel(g, b.grandeza < 2 ? 0 : 2);
    EXPECT_GE(b.retangulo.top(), p.area.top() - 1e-9);
    const auto i = static_cast<std::size_t>(4 * b.mes + b.grandeza);
    // An exact comparison holds, because each bar's value is copied straight from its table.
    EXPECT_EQ(b.valor, b.medida ? medida[i] : dados.tabela[i]);
    const QRgb cor = b.grandeza % 2 == 0 ? (b.medida ? kCorFosterMedida : kCorFoster)
                                         : (b.medida ? kCorWagnerMedida : kCorWagner);
    EXPECT_EQ(b.cor, QColor::fromRgb(cor));
  }
  const auto diferencas = LinhaDaTabela(g, QStringLiteral("Dif. F"), 0);
  ASSERT_EQ(diferencas.size(), 13u);
  EXPECT_EQ(diferencas[0], QStringLiteral("50 %"));
  // The NaN July and the NaN year both show the dash, not a made-up difference.
  EXPECT_EQ(diferencas[6], QString::fromUtf8("\u2013"));
  EXPECT_EQ(diferencas[12], QString::fromUtf8("\u2013"));
  EXPECT_EQ(LinhaDaTabela(g, QStringLiteral("F med"), 0)[6], QString::fromUtf8("\u2013"));
  EXPECT_TRUE(Contem(g, QStringLiteral("Medido: estacao.csv")));
  for (const TextoGrafico& t : g.textos)
    EXPECT_TRUE(QRectF(0, 0, kLarguraGrafico, kAlturaGrafico).contains(t.caixa)) << t.texto.toStdString();
}

TEST(GeometriaGrafico, ParticipacoesSomamCemPorCento) {
  const DadosGrafico dados = DadosFixture();
  for (int grandeza = 0; grandeza < 4; ++grandeza) {
    // ParticipacoesMensais returns an optional that must be set for a table with positive values.
    const auto partes = ParticipacoesMensais(dados.tabela, grandeza);
    ASSERT_TRUE(partes);
    double soma = 0.0;
    for (double p : *partes) soma += p;
    EXPECT_NEAR(soma, 100.0, 1e-9);
  }
  // The rows of shares as drawn: each cell the month's share to one
  // decimal, the year 100 %.
  const GeometriaGrafico g = MontarGrafico(dados);
  const struct {
    const char* rotulo;
    int ocorrencia;  // 0: the EI30 panel, 1: KE>25
    int grandeza;
  } linhas[] = {{"% F", 0, 2}, {"% W&M", 0, 3}, {"% F", 1, 0}, {"% W&M", 1, 1}};
  for (const auto& l : linhas) {
    SCOPED_TRACE(std::string(l.rotulo) + " " + std::to_string(l.ocorrencia));
    const std::vector<QString> celulas = LinhaDaTabela(g, QString::fromUtf8(l.rotulo), l.ocorrencia);
    ASSERT_EQ(celulas.size(), 13u);
    const auto partes = *ParticipacoesMensais(dados.tabela, l.grandeza);
    double soma = 0.0;
    for (std::size_t mes = 0; mes < 12; ++mes) {
      // Cells are rounded to one decimal, so each may differ by up to 0.05, and their sum by up to
      // 12 × 0.05.
      EXPECT_NEAR(Percentual(celulas[mes]), partes[mes], 0.05 + 1e-9) << celulas[mes].toStdString();
      soma += Percentual(celulas[mes]);
    }
    EXPECT_NEAR(soma, 100.0, 12 * 0.05);
    EXPECT_EQ(celulas[12], QStringLiteral("100 %"));
  }
}

TEST(GeometriaGrafico, TemOsRotulosQueOLeitorPrecisa) {
  const GeometriaGrafico g = MontarGrafico(DadosFixture());
  for (const char* mes : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
    EXPECT_EQ(Quantos(g, QString::fromUtf8(mes)), 2) << mes;
  EXPECT_EQ(Quantos(g, QStringLiteral("Ano")), 2);
  // The place and its coordinates in the title, the network set below.
  EXPECT_TRUE(
      Contem(g, QString::fromUtf8("Erosividade mensal da chuva \u2013 S\u00E3o Jo\u00E3o do Pol\u00EAsine")));
  EXPECT_TRUE(Contem(g, QString::fromUtf8("Latitude 29\u00B038'40\" S")));
  EXPECT_TRUE(Contem(g, QString::fromUtf8("Longitude 53\u00B026'47\" O")));
  EXPECT_TRUE(Contem(g, QStringLiteral("Altitude 61 m")));
  EXPECT_TRUE(Contem(g, QString::fromUtf8("Demonstra\u00E7\u00E3o 1 (sha256 1a2b3c4d5e6f)")));
  // The quantities, their units per month and per year, the equations.
  EXPECT_TRUE(Contem(g, QString::fromUtf8("EI\u2083\u2080")));
  EXPECT_TRUE(Contem(g, QStringLiteral("KE>25")));
  EXPECT_TRUE(Contem(g, QString::fromUtf8("MJ mm ha\u207B\u00B9 h\u207B\u00B9 m\u00EAs\u207B\u00B9")));
  EXPECT_TRUE(Contem(g, QString::fromUtf8("MJ ha\u207B\u00B9 m\u00EAs\u207B\u00B9")));
  EXPECT_TRUE(Contem(g, QString::fromUtf8("ano\u207B\u00B9")));
  EXPECT_TRUE(Contem(g, QStringLiteral("Foster et al. (1981)")));
  EXPECT_TRUE(Contem(g, QStringLiteral("Wagner & Massambani (1988)")));
}

TEST(GeometriaGrafico, ValoresNoFormatoDaJanela) {
  const GeometriaGrafico g = MontarGrafico(DadosFixture());
  // EI30 as whole numbers with a thousands point, KE>25 with two decimals.
  const std::vector<QString> ei30 = LinhaDaTabela(g, QStringLiteral("F"), 0);
  ASSERT_EQ(ei30.size(), 13u);
  // January's 100.4 rounds to "100", December's 1200.4 to "1.200", and the year's 7804.8 to
  // "7.805".
  EXPECT_EQ(ei30[0], QStringLiteral("100"));
  EXPECT_EQ(ei30[11], QStringLiteral("1.200"));
  EXPECT_EQ(ei30[12], QStringLiteral("7.805"));
  const std::vector<QString> ke25 = LinhaDaTabela(g, QStringLiteral("W&M"), 1);
  ASSERT_EQ(ke25.size(), 13u);
  // KE>25 W&M for January is 11 × 1, and the year is 11 × 78 = 858.
  EXPECT_EQ(ke25[0], QStringLiteral("11,00"));
  EXPECT_EQ(ke25[12], QStringLiteral("858,00"));
}

// A point without values (the lagoon) or with a negative month: no share
// is made up, and the bars still stand on the zero line.
struct CasoSemParticipacao {
  const char* nome;
  std::function<void(DadosGrafico&)> alterar;
  // The number of "Sem valores..." notes expected for the case.
  int avisos;  // "Sem valores..." notes
};

class CasosSemParticipacao : public ::testing::TestWithParam<CasoSemParticipacao> {};

TEST_P(CasosSemParticipacao, NaoMostraParticipacaoInventada) {
  DadosGrafico dados = DadosFixture();
  GetParam().alterar(dados);
  const GeometriaGrafico g = MontarGrafico(dados);
  // The count must match exactly, so a missing or a doubled note both fail.
  EXPECT_EQ(Quantos(g, QString::fromUtf8("Sem valores de erosividade para este ponto.")), GetParam().avisos);
  EXPECT_FALSE(Contem(g, QStringLiteral("nan")));
  EXPECT_FALSE(Contem(g, QStringLiteral("inf")));
  for (const PainelGrafico& p : g.paineis) {
    EXPECT_GT(p.maximo, p.minimo);
    for (const BarraGrafico& b : g.barras) {
      // Integer division pairs quantities 0–1 with panel 0 and quantities 2–3 with panel 2.
      if (b.grandeza / 2 != p.grandezaFoster / 2) continue;
      EXPECT_TRUE(std::isfinite(b.retangulo.top()) && std::isfinite(b.retangulo.bottom()));
      EXPECT_GE(b.retangulo.top(), p.area.top() - 1e-9);
      EXPECT_LE(b.retangulo.bottom(), p.area.bottom() + 1e-9);
      const double zero = YDoValor(p, 0.0);
      // A positive bar stands on the zero line, and a negative bar hangs from it by its top.
      EXPECT_NEAR(b.valor >= 0 ? b.retangulo.bottom() : b.retangulo.top(), zero, 1e-9);
    }
  }
  // Every share cell, the year included, must be the dash.
  for (const QString& celula : LinhaDaTabela(g, QStringLiteral("% F"), 0))
    EXPECT_EQ(celula, QString::fromUtf8("\u2013"));
}

INSTANTIATE_TEST_SUITE_P(Casos, CasosSemParticipacao,
                         ::testing::Values(CasoSemParticipacao{"PontoNaLagoa",
                                                               [](DadosGrafico& d) {
                                                                 // An all-zero table gives a zero yearly total, so no
                                                                 // share can be computed. The case expects two notes.
                                                                 d.tabela.fill(0.0);
                                                                 d.altitude = kAltitudeSemDados;
                                                                 d.local.clear();
                                                               },
                                                               2},
                                           CasoSemParticipacao{"MesNegativo",
                                                               [](DadosGrafico& d) {
                                                                 d.tabela[4 * 6 + 2] = -250.0;
                                                                 // The year is lowered by July's former 700.4 (100 ×
                                                                 // 7 + 0.4) plus 250, so it still equals the sum of
                                                                 // the months.
                                                                 d.tabela[48 + 2] -= 250.0 + 700.4;
                                                               },
                                                               0}),
                         teste::PeloNome());

struct CasoEscala {
  const char* nome;
  double menor, maior;
  EscalaEixo esperada;
};

class CasosEscala : public ::testing::TestWithParam<CasoEscala> {};

TEST_P(CasosEscala, MarcasRedondasQueCobremOsValores) {
  const CasoEscala& c = GetParam();
  // EscalaDosValores gives a rounded minimum, maximum and step that cover both values.
  const EscalaEixo e = EscalaDosValores(c.menor, c.maior);
  EXPECT_DOUBLE_EQ(e.minimo, c.esperada.minimo);
  EXPECT_DOUBLE_EQ(e.maximo, c.esperada.maximo);
  EXPECT_DOUBLE_EQ(e.passo, c.esperada.passo);
}

// Examples: 0–1234 widens to 0–1250 by 250, while exactly 1000 stays at 1000 by 200. All-zero
// values get 0–1 by 0.2, so the axis never has zero height. −250 extends down to a whole step,
// giving −500 to 1500 by 500.
INSTANTIATE_TEST_SUITE_P(Casos, CasosEscala,
                         ::testing::Values(CasoEscala{"Ei30Anual", 0, 1234, {0, 1250, 250}},
                                           CasoEscala{"Ke25", 10, 132, {0, 150, 50}},
                                           CasoEscala{"ExatoNaMarca", 0, 1000, {0, 1000, 200}},
                                           CasoEscala{"Pequenos", 0, 0.07, {0, 0.08, 0.02}},
                                           CasoEscala{"TudoZero", 0, 0, {0, 1, 0.2}},
                                           CasoEscala{"Negativo", -250, 1200, {-500, 1500, 500}}),
                         teste::PeloNome());

}  // namespace
}  // namespace tormalis
