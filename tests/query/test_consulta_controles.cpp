// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own controls alone: the coordinate edit, the altitude box,
// the results tabs and the crosshair.
#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

#include "base/FormatoNumero.h"
#include "query/EditGiro.h"
#include "query/EditMascara.h"
#include "query/FonteJanela.h"
#include "query/MiraConsulta.h"
#include "query/PainelResultados.h"
#include "tests/query/test_consulta_apoio.h"
#include "texto_qt/TextoQt.h"

using namespace tormalis;
using namespace tormalis::teste;

TEST(EditMascara, LeNoveCaracteresComBrancosNasPosicoesVazias) {
  // A new edit reads blanks in every digit position.
  EditMascara edit(nullptr);
  EXPECT_EQ(edit.Texto(), "  \xB0  '  \"");
  struct Caso {
    std::string escrito, lido;
  };
  // A letter in a digit position reads as a blank ("2a" reads "2 "), while signs such as '-' and
  // '+' are kept.
  for (const Caso& c : std::vector<Caso>{
           {"29\xB0"
            "35'00\"",
            "29\xB0"
            "35'00\""},
           {"00\xB0"
            "00'00\"",
            "00\xB0"
            "00'00\""},
           {"29\xB0  '00\"", "29\xB0  '00\""},
           {"-1\xB0+2'03\"", "-1\xB0+2'03\""},
           {"2a\xB0"
            "35'00\"",
            "2 \xB0"
            "35'00\""},
       }) {
    edit.DefinirTexto(c.escrito);
    EXPECT_EQ(edit.Texto(), c.lido) << c.escrito;
  }
}

TEST(EditMascara, DigitarPoeDigitosESinaisMasNaoLetras) {
  EditMascara edit(nullptr);
  edit.show();
  edit.setFocus();
  edit.setCursorPosition(0);
  // From position 0, '3' and '1' fill the degrees, the cursor passes the mark, 'x' is dropped, and
  // '-' and '5' fill the minutes, leaving the seconds blank.
  Digitar(&edit, "3x1-5");
  EXPECT_EQ(edit.Texto(), "31\xB0-5'  \"");
}

TEST(EditMascara, EditandoMostraPosicoesVaziasSoComoSublinhados) {
  EditMascara edit(nullptr);
  edit.DefinirTexto("29\xB0  '00\"");
  edit.show();
  edit.setFocus();
  // Focus events are sent directly, so the test does not rely on the window system granting focus.
  QFocusEvent entra(QEvent::FocusIn);
  QApplication::sendEvent(&edit, &entra);
  EXPECT_EQ(edit.displayText(), ParaQString("29\xB0__'00\""));
  EXPECT_EQ(edit.Texto(), "29\xB0  '00\"");
  QFocusEvent sai(QEvent::FocusOut);
  QApplication::sendEvent(&edit, &sai);
  EXPECT_EQ(edit.displayText(), ParaQString("29\xB0  '00\""));
}

TEST(EditGiro, SemFaixaPassoUmENaoInteiroLidoComoZero) {
  EditGiro giro(nullptr);
  EXPECT_EQ(giro.value(), 0);
  // No range is set, so values far outside any plausible altitude are kept as given and stepping
  // moves by one.
  giro.setValue(-9999);
  EXPECT_EQ(giro.value(), -9999);
  giro.setValue(2000000);
  EXPECT_EQ(giro.value(), 2000000);
  giro.stepUp();
  EXPECT_EQ(giro.value(), 2000001);

  giro.show();
  giro.setFocus();
  QLineEdit* edit = giro.findChild<QLineEdit*>();
  struct Caso {
    const char* digitado;
    int valor;
  };
  // Text that is not a whole integer ("-", "+", "1-2", empty) reads as 0.
  for (const Caso& c : std::vector<Caso>{{"-", 0}, {"12", 12}, {"+", 0}, {"1-2", 0}, {"", 0}}) {
    edit->selectAll();
    // Delete removes the selected text, so each case is typed into an empty box.
    Digitar(edit, Qt::Key_Delete);
    Digitar(edit, c.digitado);
    EXPECT_EQ(giro.value(), c.valor) << c.digitado;
  }
  edit->selectAll();
  Digitar(edit, "a");
  // A letter is refused by the edit itself, so the text never becomes "a".
  EXPECT_NE(edit->text(), "a");
}

TEST(PainelResultados, CadaPosicaoVaiParaSuaCaixaNaSuaAba) {
  PainelResultados painel(nullptr);
  const char* abas[] = {"Janeiro", "Fevereiro", "Marco",   "Abril",    "Maio",     "Junho", "Julho",
                        "Agosto",  "Setembro",  "Outubro", "Novembro", "Dezembro", "Anual"};
  const char* titulos[] = {"Janeiro", "Fevereiro", "Mar\xE7o", "Abril",    "Maio",     "Junho", "Julho",
                           "Agosto",  "Setembro",  "Outubro",  "Novembro", "Dezembro", "Anual"};
  // Edit number of each tab's first box; for example, the second box of tab 1 is 4 * 1 + 1 = slot
  // 5, named Edit46 (45 + 1).
  const int primeira[] = {1, 45, 41, 33, 29, 25, 21, 49, 17, 37, 13, 9, 5};
  ASSERT_EQ(painel.count(), 13);
  EXPECT_EQ(painel.currentIndex(), 0);
  for (int aba = 0; aba < 13; ++aba) {
    // Object names are plain ASCII, while the tab titles carry the accent.
    EXPECT_EQ(painel.widget(aba)->objectName(), abas[aba]);
    EXPECT_EQ(painel.tabText(aba), ParaQString(titulos[aba]));
    for (int q = 0; q < 4; ++q) {
      QLineEdit* caixa = painel.Caixa(static_cast<size_t>(4 * aba + q));
      EXPECT_EQ(caixa->objectName(), QString("Edit%1").arg(primeira[aba] + q));
      EXPECT_TRUE(painel.widget(aba)->isAncestorOf(caixa));
    }
  }
}

TEST(PainelResultados, GruposERotulosDeUmaAba) {
  PainelResultados painel(nullptr);
  QWidget* folha = painel.widget(0);
  const auto grupos = folha->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(grupos.size(), 2);
  EXPECT_EQ(grupos[0]->title(), "KE>25");
  EXPECT_EQ(grupos[0]->geometry(), QRect(16, 4, 289, 57));
  EXPECT_EQ(grupos[1]->title(), "EI");
  EXPECT_EQ(grupos[1]->geometry(), QRect(320, 4, 289, 57));
  // Box geometries are relative to their group: boxes 0 and 1 sit in the first group, and boxes 2
  // and 3 sit in the second group.
  EXPECT_EQ(painel.Caixa(0)->geometry(), QRect(44, 24, 55, 21));
  EXPECT_EQ(painel.Caixa(1)->geometry(), QRect(212, 24, 55, 21));
  EXPECT_EQ(painel.Caixa(2)->geometry(), QRect(50, 24, 55, 21));
  EXPECT_EQ(painel.Caixa(3)->geometry(), QRect(218, 24, 55, 21));
  QStringList rotulos;
  for (QLabel* r : folha->findChildren<QLabel*>()) rotulos << r->text();
  // Last, the line of the values' ranges under the groups, empty until the
  // set's intervals are known.
  EXPECT_EQ(rotulos, QStringList({"F", "W&M", "30", "F", "W&M", ""}));
  // The range line runs from the left group's left edge (16) to the right group's right edge (320
  // + 289 = 609), a width of 593, and starts at the groups' bottom (4 + 57 = 61).
  EXPECT_EQ(painel.LinhaFaixa(0)->geometry(), QRect(16, 61, 593, 11));
  EXPECT_NE(grupos[1]->findChild<QLabel*>("Label30"), nullptr);
}

namespace {

// The box around the dark pixels of a picture of a widget.
QRect Tinta(const QImage& imagem) {
  // The result grows by a 1×1 rectangle for each pixel whose gray level is below 128, and it stays
  // empty if there is no such pixel.
  QRect tinta;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x)
      if (qGray(imagem.pixel(x, y)) < 128) tinta |= QRect(x, y, 1, 1);
  return tinta;
}

}  // namespace

// On every tab the "30" of EI30 reads as a subscript of the caption "EI":
// tall enough to read, right after the caption, its foot below the caption's.
TEST(PainelResultados, OTrintaDeEi30EhSubscritoLegivelDoTitulo) {
  QWidget janela;
  janela.setFont(FonteJanela());
  PainelResultados painel(&janela);
  // A fixed font and geometry make the pixel positions grabbed below repeatable.
  painel.setGeometry(8, 456, 633, 97);
  janela.show();
  for (int aba = 0; aba < painel.count(); ++aba) {
    SCOPED_TRACE(aba);
    painel.setCurrentIndex(aba);
    // Index 1 is the group titled "EI".
    auto* grupo = painel.widget(aba)->findChildren<QGroupBox*>()[1];
    auto* trinta = grupo->findChild<QLabel*>("Label30");
    ASSERT_NE(trinta, nullptr);
    ASSERT_TRUE(trinta->isVisible());
    EXPECT_GE(trinta->size().width(), trinta->sizeHint().width());
    EXPECT_GE(trinta->size().height(), trinta->sizeHint().height());

    // The caption alone, then the subscript, each as the screen shows it.
    trinta->hide();
    // With the subscript hidden, only the caption is drawn in the group's top-left 60×20 pixels.
    const QRect legenda = Tinta(grupo->grab(QRect(0, 0, 60, 20)).toImage());
    trinta->show();
    // Shifted by the label's position, so both rectangles are in the group's coordinates and can
    // be compared.
    const QRect indice = Tinta(trinta->grab().toImage()).translated(trinta->pos());
    ASSERT_FALSE(legenda.isEmpty());
    ASSERT_FALSE(indice.isEmpty());
    EXPECT_GE(indice.height(), 6) << "digits this short do not read";
    EXPECT_LT(indice.height(), legenda.height());
    // The gap from the caption's right edge to the subscript's left edge must be 1 to 4 pixels,
    // and the subscript's foot must sit 2 to 5 pixels lower.
    EXPECT_GE(indice.left() - legenda.right(), 1);
    EXPECT_LE(indice.left() - legenda.right(), 4);
    EXPECT_GE(indice.bottom() - legenda.bottom(), 2);
    EXPECT_LE(indice.bottom() - legenda.bottom(), 5);
    EXPECT_GT(indice.top(), legenda.top());
    // Clear of the boxes' labels below.
    for (QLabel* rotulo : grupo->findChildren<QLabel*>()) {
      if (rotulo != trinta) {
        EXPECT_FALSE(rotulo->geometry().intersects(trinta->geometry()));
      }
    }
  }
}

TEST(PainelResultados, FormataKeComDuasDecimaisEEiInteiro) {
  PainelResultados painel(nullptr);
  struct Caso {
    double valor;
    const char* ke;
    const char* ei;
  };
  // Rounding is applied to each kind separately: 999.6 shows as "999,60" in KE but "1.000" in EI,
  // and 999.996 reaches "1.000,00"; 0.004 rounds to "0,00".
  for (const Caso& c : std::vector<Caso>{{1234.567, "1.234,57", "1.235"},
                                         {98765.4, "98.765,40", "98.765"},
                                         {0.0, "0,00", "0"},
                                         {0.004, "0,00", "0"},
                                         {999.996, "1.000,00", "1.000"},
                                         {999.4, "999,40", "999"},
                                         {999.6, "999,60", "1.000"}}) {
    TabelaErosividade tabela;
    tabela.fill(c.valor);
    painel.Mostrar(tabela);
    for (size_t slot = 0; slot < 52; ++slot)
      EXPECT_EQ(DeQString(painel.Caixa(slot)->text()), slot % 4 < 2 ? c.ke : c.ei)
          << c.valor << " slot " << slot;
  }
}

TEST(MiraConsulta, PoeLinhasERotulosAPartirDoPixel) {
  QWidget janela;
  QWidget painel(&janela);
  // The panel sits at (8, 6) in the window and the map at (1, 1) in the panel, so map pixel x lies
  // at window x + 9 and map pixel y at window y + 7.
  painel.setGeometry(8, 6, 452, 452);
  QWidget mapa(&painel);
  mapa.setGeometry(1, 1, 450, 450);
  MiraConsulta mira(&janela, &painel, &mapa);
  // Before any positioning, both record values read 4.
  EXPECT_EQ(mira.ExLeft(), 4);
  EXPECT_EQ(mira.EyTop(), 4);
  // The record is pixel + (5, 8); the lines go through the map's pixel.
  struct Caso {
    int x, y, exLeft, eyTop;
    QPoint lat, lon;
  };
  // Traced values: x = 195 gives ExLeft 200 and a vertical line at 204; y = 200 gives EyTop 208
  // and a horizontal line at 207. The longitude label usually sits at x + 5, but for 196 it moves
  // to 141; the latitude label sits at y + 3, at x 5, or at 390 for the case y = 34.
  for (const Caso& c : std::vector<Caso>{
           {195, 200, 200, 208, {5, 203}, {200, 5}},
           {196, 200, 201, 208, {5, 203}, {141, 5}},
           {95, 34, 100, 42, {390, 37}, {100, 5}},
           {96, 413, 101, 421, {5, 416}, {101, 5}},
       }) {
    // Hidden before each case, so the visibility checks show that PosicionaMira makes every part
    // visible again.
    mira.EscondeMira();
    mira.PosicionaMira(c.x, c.y);
    EXPECT_EQ(mira.ExLeft(), c.exLeft) << c.x;
    EXPECT_EQ(mira.EyTop(), c.eyTop) << c.y;
    EXPECT_EQ(mira.Ex->geometry(), QRect(c.x + 9, 6, 1, 450)) << c.x;
    EXPECT_EQ(mira.Ey->geometry(), QRect(8, c.y + 7, 450, 1)) << c.y;
    EXPECT_EQ(mira.PanelLat->pos(), c.lat) << c.x;
    EXPECT_EQ(mira.PanelLon->pos(), c.lon) << c.x;
    for (QWidget* w : {static_cast<QWidget*>(mira.Ex), static_cast<QWidget*>(mira.Ey),
                       static_cast<QWidget*>(mira.PanelLat), static_cast<QWidget*>(mira.PanelLon)})
      EXPECT_FALSE(w->isHidden());
  }
  mira.PanelLat->setText("x");
  // Clearing hides the parts and also empties the label text set just above.
  mira.Limpar();
  EXPECT_TRUE(mira.Ex->isHidden());
  EXPECT_TRUE(mira.PanelLat->isHidden());
  EXPECT_TRUE(mira.PanelLat->text().isEmpty());
}
