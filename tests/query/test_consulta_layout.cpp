// SPDX-License-Identifier: GPL-3.0-or-later
// The query window as created: controls, captions, states, menu, keys.
#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include <gtest/gtest.h>

#include "map/WidgetMapa.h"
#include "query/Consulta.h"
#include "query/EditGiro.h"
#include "query/EditMascara.h"
#include "query/PainelResultados.h"
#include "tests/query/test_consulta_apoio.h"
#include "texto_qt/TextoQt.h"

using namespace tormalis;
using namespace tormalis::teste;

namespace {

// A window on an empty folder: created, never shown, so still inactive.
class ConsultaCriada : public ::testing::Test {
 protected:
  PastaTemporaria pasta;
  // pasta is declared first, so the folder exists before the window is constructed with its path.
  // The folder is empty.
  TFConsulta janela{pasta.Texto()};

  // Finds a control by its object name anywhere under the window. findChild returns null when no
  // control has that name.
  QWidget* Controle(const char* nome) { return janela.findChild<QWidget*>(nome); }
};

// Gives the text for labels and buttons and the title for group boxes. Any other type gives an
// empty string, so only cases with a legenda call it.
QString Legenda(QWidget* controle) {
  if (auto* r = qobject_cast<QLabel*>(controle)) return r->text();
  if (auto* b = qobject_cast<QPushButton*>(controle)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(controle)) return g->title();
  return {};
}

}  // namespace

TEST_F(ConsultaCriada, ControlesNoLugarComSeusTitulosEEstados) {
  struct Caso {
    const char* nome;
    QRect geometria;
    const char* legenda;  // Windows-1252; null when the control has none
    bool habilitado;
  };
  // Geometry is relative to each control's parent. PrecLaAux at x 8, y 44 is placed inside
  // GroupBox2, as the next test checks.
  const std::vector<Caso> casos{
      {"GroupBox2", {472, 328, 265, 113}, " Valores de entrada:", true},
      {"Label18", {8, 25, 86, 18}, "Latit&ude:", true},
      {"Label17", {96, 25, 86, 18}, "L&ongitude:", true},
      {"Label2", {184, 25, 75, 18}, "&Altitude:", true},
      {"PrecLaAux", {8, 44, 71, 21}, nullptr, false},
      {"PrecLoAux", {96, 44, 71, 21}, nullptr, false},
      {"spbAlt", {184, 44, 71, 22}, nullptr, false},
      {"Calculalalo", {83, 77, 96, 28}, "&Calcular", false},
      {"BtnRelat", {656, 467, 81, 28}, "&Relat\xF3rio", false},
      {"Panel4", {464, 6, 278, 450}, nullptr, true},
      {"LLocalidades", {4, 7, 160, 17}, "&Munic\xEDpios:", true},
      {"LBLocalidade", {4, 24, 269, 289}, nullptr, false},
      {"BtnOk", {656, 507, 83, 28}, "&Fechar", true},
      {"Panel3", {8, 6, 452, 452}, nullptr, true},
      {"Map1", {1, 1, 450, 450}, nullptr, true},
      {"PanelLat", {5, 2, 55, 15}, nullptr, true},
      {"PanelLon", {13, 23, 55, 15}, nullptr, true},
      {"Ex", {4, 6, 1, 450}, nullptr, true},
      {"Ey", {8, 4, 450, 1}, nullptr, true},
      {"PageControl1", {8, 456, 633, 97}, nullptr, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    QWidget* controle = Controle(c.nome);
    ASSERT_NE(controle, nullptr);
    EXPECT_EQ(controle->geometry(), c.geometria);
    if (c.legenda) {
      EXPECT_EQ(Legenda(controle), ParaQString(c.legenda));
    }
    // On an empty folder, the inputs, the list, Calcular and Relatório are created disabled, while
    // Fechar and the panels are enabled.
    EXPECT_EQ(controle->isEnabled(), c.habilitado);
  }
}

TEST_F(ConsultaCriada, PaisPoemAMiraSobreOMapaEAsEntradasNoSeuGrupo) {
  QWidget* cliente = janela.centralWidget();
  // The client area is fixed at 746 by 553.
  EXPECT_EQ(cliente->size(), QSize(746, 553));
  for (const char* nome : {"GroupBox2", "BtnRelat", "Panel4", "BtnOk", "Panel3", "Ex", "Ey", "PageControl1"})
    EXPECT_EQ(Controle(nome)->parentWidget(), cliente) << nome;
  for (const char* nome : {"PrecLaAux", "PrecLoAux", "spbAlt", "Calculalalo"})
    EXPECT_EQ(Controle(nome)->parentWidget(), janela.GroupBox2) << nome;
  for (const char* nome : {"Map1", "PanelLat", "PanelLon"})
    EXPECT_EQ(Controle(nome)->parentWidget(), janela.Panel3) << nome;

  // Later siblings are drawn on top.
  const auto ordem = cliente->children();
  // children() follows creation order, and later siblings are drawn on top. Ex and Ey after Panel3
  // put the crosshair lines over the map, and the coordinate panels over Map1.
  EXPECT_GT(ordem.indexOf(Controle("Ex")), ordem.indexOf(janela.Panel3));
  EXPECT_GT(ordem.indexOf(Controle("Ey")), ordem.indexOf(janela.Panel3));
  const auto noMapa = janela.Panel3->children();
  EXPECT_GT(noMapa.indexOf(Controle("PanelLat")), noMapa.indexOf(janela.Map1));
  EXPECT_GT(noMapa.indexOf(Controle("PanelLon")), noMapa.indexOf(janela.Map1));
}

TEST_F(ConsultaCriada, JanelaFixaComTituloESemMaximizar) {
  EXPECT_EQ(janela.windowTitle(), "Tormalis RS");
  EXPECT_FALSE(janela.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(janela.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(janela.windowFlags() & Qt::WindowSystemMenuHint);
  // After adjustSize, equal minimum and maximum sizes mean the window cannot be resized.
  janela.adjustSize();
  EXPECT_EQ(janela.minimumSize(), janela.maximumSize());
  EXPECT_EQ(QFontInfo(janela.font()).pixelSize(), 11);
}

TEST_F(ConsultaCriada, RotulosLevamAsEntradasEEntradasTemSuasDicas) {
  // Each label is the buddy of its input, so the mnemonic letter in the caption moves focus to
  // that input.
  EXPECT_EQ(janela.Label18->buddy(), janela.PrecLaAux);
  EXPECT_EQ(janela.Label17->buddy(), janela.PrecLoAux);
  EXPECT_EQ(janela.Label2->buddy(), janela.spbAlt);
  EXPECT_EQ(janela.PrecLaAux->toolTip(), "Latitude");
  EXPECT_EQ(janela.PrecLoAux->toolTip(), "Longitude");
  EXPECT_EQ(janela.LBLocalidade->toolTip(), "Localidades");
  EXPECT_TRUE(janela.GroupBox2->font().bold());
  EXPECT_TRUE(janela.LLocalidades->font().bold());
  EXPECT_FALSE(janela.Label18->font().bold());
  EXPECT_FALSE(janela.PrecLaAux->font().bold());
  // Sorting is off, so the list keeps the records in file order.
  EXPECT_FALSE(janela.LBLocalidade->isSortingEnabled());
}

TEST_F(ConsultaCriada, OrdemDoTabPassaPelasEntradasBotoesELista) {
  const std::vector<QWidget*> ordem{janela.PrecLaAux,   janela.PrecLoAux,   janela.spbAlt,
                                    janela.Calculalalo, janela.BtnRelat,    janela.LBLocalidade,
                                    janela.BtnOk,       janela.PageControl1};
  // The focus chain also holds labels and the controls' inner widgets.
  std::vector<QWidget*> vistos;
  // Walks the focus chain from PrecLaAux until it returns there, recording only the listed
  // widgets. The loop ends because Qt's focus chain is circular.
  QWidget* w = ordem.front();
  do {
    if (std::find(ordem.begin(), ordem.end(), w) != ordem.end()) vistos.push_back(w);
    w = w->nextInFocusChain();
  } while (w != ordem.front());
  EXPECT_EQ(vistos, ordem);
}

TEST_F(ConsultaCriada, ContextoDeAjudaSeteOndeAJanelaODa) {
  for (QWidget* controle : std::initializer_list<QWidget*>{
           janela.GroupBox2, janela.PrecLaAux, janela.PrecLoAux, janela.Panel4, janela.Panel3,
           janela.LBLocalidade, janela.Calculalalo, janela.BtnOk, janela.BtnRelat})
    EXPECT_EQ(controle->property(kPropriedadeContextoAjuda).toInt(), 7)
        << controle->objectName().toStdString();
  // The result panel has no help-context property, which is why F1 on a result box asks for no
  // topic.
  EXPECT_FALSE(janela.PageControl1->property(kPropriedadeContextoAjuda).isValid());
}

TEST_F(ConsultaCriada, MenuMostraORelatorioDesabilitadoETresItensDeAjuda) {
  const auto barra = janela.menuBar()->actions();
  // The bar holds the Relatório action itself, with no submenu, followed by the Ajuda menu.
  ASSERT_EQ(barra.size(), 2);
  EXPECT_EQ(barra[0], janela.Relatrio1);
  EXPECT_EQ(barra[0]->text(), ParaQString("&Relat\xF3rio"));
  EXPECT_FALSE(barra[0]->isEnabled());
  EXPECT_EQ(barra[1]->menu(), janela.A);
  EXPECT_EQ(janela.A->title(), "&Ajuda");

  QStringList visiveis, todos;
  for (QAction* item : janela.A->actions()) {
    todos << item->objectName();
    if (item->isVisible()) visiveis << item->text();
  }
  EXPECT_EQ(visiveis, QStringList({"&Vantro na web", "&Quelma na web", "&Sobre"}));
  EXPECT_EQ(todos, QStringList({"Contedo1", "ObterAjudaSobre", "ObterAjudaSobre1", "Vantro", "Quelma", "N3",
                                "Sobre1"}));
  EXPECT_TRUE(janela.ObterAjudaSobre1->isSeparator());
  EXPECT_TRUE(janela.N3->isSeparator());
  EXPECT_EQ(janela.Contedo1->text(), ParaQString("&Conte\xFA"
                                                 "do"));
}

TEST_F(ConsultaCriada, FecharEhOBotaoPadrao) {
  // Of the three push buttons, only Fechar is marked as the default.
  EXPECT_TRUE(janela.BtnOk->isDefault());
  EXPECT_FALSE(janela.Calculalalo->isDefault());
  EXPECT_FALSE(janela.BtnRelat->isDefault());
}

namespace {

// A caption of the window measured in a face: the window's own, the face
// the package depends on, and the one a Debian system falls back to.
struct CasoRotulo {
  const char* rotulo;
  const char* face;  // null: the window's font as it resolves here
};

std::string NomeCasoRotulo(const ::testing::TestParamInfo<CasoRotulo>& info) {
  // A null face is named "FonteDaJanela". Spaces are removed because gtest names may hold only
  // letters, digits and underscores, so the result is for example "Label18_LiberationSans".
  std::string face = info.param.face ? info.param.face : "FonteDaJanela";
  face.erase(std::remove(face.begin(), face.end(), ' '), face.end());
  return std::string(info.param.rotulo) + "_" + face;
}

class RotulosCabem : public ::testing::TestWithParam<CasoRotulo> {
 protected:
  PastaTemporaria pasta;
  TFConsulta janela{pasta.Texto()};
};

}  // namespace

// The whole text and the underline of its letter inside the label's box:
// a face wider than the one the layout was drawn for cuts "Latitude:" to
// "Latitud" and hides the underline.
TEST_P(RotulosCabem, TextoESublinhadoCabemNaCaixa) {
  auto* rotulo = janela.findChild<QLabel*>(GetParam().rotulo);
  ASSERT_NE(rotulo, nullptr);
  QFont fonte = rotulo->font();
  if (GetParam().face) {
    // If the family that resolves differs from the one asked for, the face is not installed and
    // the case is skipped rather than measured in a substitute.
    fonte.setFamilies({QString::fromLatin1(GetParam().face)});
    if (QFontInfo(fonte).family() != QString::fromLatin1(GetParam().face))
      GTEST_SKIP() << GetParam().face << " não está instalada";
  }
  const QFontMetrics medida(fonte);
  QString texto = rotulo->text();
  // '&' only marks the mnemonic and is not drawn, so it is removed before measuring. "Latit&ude:"
  // is measured as "Latitude:".
  texto.remove(u'&');
  const QRect caixa = rotulo->contentsRect();
  EXPECT_LE(medida.horizontalAdvance(texto), caixa.width()) << texto.toStdString();
  // The underline below the baseline, one line thick.
  EXPECT_LE(medida.ascent() + medida.underlinePos() + medida.lineWidth(), caixa.height());
  // The full line height must fit in the box as well.
  EXPECT_LE(medida.height(), caixa.height());
}

// Four labels, each measured in three faces, give twelve cases.
INSTANTIATE_TEST_SUITE_P(
    Casos, RotulosCabem,
    ::testing::Values(CasoRotulo{"Label18", nullptr}, CasoRotulo{"Label17", nullptr},
                      CasoRotulo{"Label2", nullptr}, CasoRotulo{"LLocalidades", nullptr},
                      CasoRotulo{"Label18", "Liberation Sans"}, CasoRotulo{"Label17", "Liberation Sans"},
                      CasoRotulo{"Label2", "Liberation Sans"}, CasoRotulo{"LLocalidades", "Liberation Sans"},
                      CasoRotulo{"Label18", "DejaVu Sans"}, CasoRotulo{"Label17", "DejaVu Sans"},
                      CasoRotulo{"Label2", "DejaVu Sans"}, CasoRotulo{"LLocalidades", "DejaVu Sans"}),
    NomeCasoRotulo);
