// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/PainelResultados.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <algorithm>

#include "base/FormatoNumero.h"
#include "query_core/FaixaValores.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {
namespace {

struct Aba {
  const char* nome;
  const char* titulo;  // Windows-1252
  int primeiraCaixa;   // EditN of quantity 0; quantities 1..3 follow
};

// In the order of the table: months January first, then the year.
constexpr std::array<Aba, 13> kAbas{{
    {"Janeiro", "Janeiro", 1},
    {"Fevereiro", "Fevereiro", 45},
    {"Marco", "Mar\xE7o", 41},
    {"Abril", "Abril", 33},
    {"Maio", "Maio", 29},
    {"Junho", "Junho", 25},
    {"Julho", "Julho", 21},
    {"Agosto", "Agosto", 49},
    {"Setembro", "Setembro", 17},
    {"Outubro", "Outubro", 37},
    {"Novembro", "Novembro", 13},
    {"Dezembro", "Dezembro", 9},
    {"Anual", "Anual", 5},
}};

struct Coluna {
  int xRotulo, yRotulo, xCaixa;
};

// Positions inside each group: F first, then W&M.
constexpr Coluna kColunasKE[2] = {{27, 27, 44}, {179, 27, 212}};
constexpr Coluna kColunasEI[2] = {{35, 28, 50}, {185, 28, 218}};
constexpr int kTopoCaixa = 24;
constexpr int kLarguraCaixa = 55;
constexpr int kAlturaCaixa = 21;

// The "EI" group. The "30" of EI30 stands right after the caption as a
// subscript: its baseline a quarter of the caption's height lower, in a face
// three quarters of the caption's and never under 8 pixels (a 5-pixel face
// is a smudge on screen). It follows the caption wherever the style and the
// font put it.
class GrupoEI : public QGroupBox {
 public:
  explicit GrupoEI(QWidget* pai)
      : QGroupBox(QStringLiteral("EI"), pai), indice_(new QLabel(QStringLiteral("30"), this)) {
    indice_->setObjectName(QStringLiteral("Label30"));
    PosicionarIndice();
  }

 protected:
  void changeEvent(QEvent* evento) override {
    QGroupBox::changeEvent(evento);
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange) PosicionarIndice();
  }

 private:
  void PosicionarIndice() {
    QStyleOptionGroupBox opcao;
    initStyleOption(&opcao);
    const QRect legenda =
        style()->subControlRect(QStyle::CC_GroupBox, &opcao, QStyle::SC_GroupBoxLabel, this);
    const QFontMetrics metricas(font());
    const int altura = QFontInfo(font()).pixelSize();
    QFont pequena = font();
    // Nine pixels at least: smaller digits of the usual faces do not read.
    pequena.setPixelSize(std::max(9, (3 * altura + 2) / 4));
    indice_->setFont(pequena);
    indice_->adjustSize();
    // The caption is drawn from the top of its rectangle.
    const int linhaBase = legenda.top() + metricas.ascent() + (altura + 2) / 4;
    indice_->move(legenda.left() + metricas.horizontalAdvance(title()) + 1,
                  linhaBase - QFontMetrics(pequena).ascent());
  }

  QLabel* indice_;
};

QLabel* Rotulo(QWidget* pai, const char* texto, int x, int y) {
  auto* rotulo = new QLabel(ParaQString(texto), pai);
  rotulo->move(x, y);
  rotulo->adjustSize();
  return rotulo;
}

}  // namespace

PainelResultados::PainelResultados(QWidget* pai) : QTabWidget(pai) {
  setObjectName("PageControl1");
  // The thirteen captions must fit the panel's 633 pixels without scroll
  // arrows, whatever substitute font the machine has.
  tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 4px; }"));
  tabBar()->setExpanding(false);
  for (size_t aba = 0; aba < kAbas.size(); ++aba) CriarAba(aba);
  setCurrentIndex(0);
}

void PainelResultados::CriarAba(size_t aba) {
  auto* folha = new QWidget;
  folha->setObjectName(kAbas[aba].nome);

  auto* grupoKE = new QGroupBox("KE>25", folha);
  grupoKE->setGeometry(16, 4, 289, 57);
  auto* grupoEI = new GrupoEI(folha);
  grupoEI->setGeometry(320, 4, 289, 57);

  for (int q = 0; q < 4; ++q) {
    QGroupBox* grupo = q < 2 ? grupoKE : grupoEI;
    // Through a pointer: GCC 12 with -fsanitize=undefined miscompiles a
    // conditional array subscripted by a remainder (it put q = 2 in W&M).
    const Coluna* colunas = q < 2 ? kColunasKE : kColunasEI;
    const Coluna& coluna = colunas[q % 2];
    Rotulo(grupo, q % 2 == 0 ? "F" : "W&M", coluna.xRotulo, coluna.yRotulo);
    auto* caixa = new QLineEdit(grupo);
    caixa->setObjectName(QStringLiteral("Edit%1").arg(kAbas[aba].primeiraCaixa + q));
    caixa->setGeometry(coluna.xCaixa, kTopoCaixa, kLarguraCaixa, kAlturaCaixa);
    caixas_[4 * aba + q] = caixa;
  }
  // Under the groups, in the strip the tab leaves free: the fixed layout
  // has no room for a bigger face.
  auto* linha = new QLabel(folha);
  linha->setObjectName(QStringLiteral("FaixaProvavel%1").arg(aba));
  QFont pequena = linha->font();
  pequena.setPixelSize(9);
  linha->setFont(pequena);
  linha->setGeometry(16, 61, 593, 11);
  linhas_[aba] = linha;
  addTab(folha, ParaQString(kAbas[aba].titulo));
}

void PainelResultados::DefinirIncerteza(const IncertezaRedes& incerteza) {
  incerteza_ = incerteza;
  const QString texto = incerteza.presente ? QString() : QString::fromStdString(FraseSentidoFaixa(incerteza));
  for (QLabel* linha : linhas_) {
    linha->setText(texto);
    linha->setToolTip(texto);
  }
  for (QLineEdit* caixa : caixas_) caixa->setToolTip(QString());
}

void PainelResultados::Mostrar(const TabelaErosividade& tabela) {
  for (size_t slot = 0; slot < tabela.size(); ++slot) {
    const int casas = slot % 4 < 2 ? 2 : 0;
    caixas_[slot]->setText(ParaQString(FormatarNumero(tabela[slot], casas, kSeparadoresBrasil)));
  }
  if (!incerteza_.presente) return;
  // Nothing on the lagoon, where every value is zero.
  const bool semValores = std::all_of(tabela.begin(), tabela.end(), [](double v) { return v == 0; });
  const QString sentido = QString::fromStdString(FraseSentidoFaixa(incerteza_));
  static constexpr const char* kRotulos[4] = {"KE>25 F", "W&M", "EI30 F", "W&M"};
  for (size_t aba = 0; aba < linhas_.size(); ++aba) {
    std::string texto = semValores ? std::string() : "faixa prov\xC3\xA1vel \xE2\x80\x94";
    for (size_t q = 0; q < 4; ++q) {
      const size_t slot = 4 * aba + q;
      if (!semValores)
        texto += std::string(q ? (q == 2 ? "   " : "  ") : " ") + kRotulos[q] + ": " +
                 TextoFaixa(incerteza_, tabela, slot);
      caixas_[slot]->setToolTip(semValores ? QString()
                                           : QString::fromStdString(RotuloFaixa(incerteza_, tabela, slot)) +
                                                 "\n" + sentido);
    }
    linhas_[aba]->setText(QString::fromStdString(texto));
    linhas_[aba]->setToolTip(semValores ? QString() : sentido);
  }
}

}  // namespace tormalis
