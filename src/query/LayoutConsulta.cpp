// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the query window, where they stand and how they start.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

#include "map/WidgetMapa.h"
#include "query/Consulta.h"
#include "query/EditGiro.h"
#include "query/EditMascara.h"
#include "query/FonteJanela.h"
#include "query/PainelResultados.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {
namespace {

constexpr int kLarguraCliente = 746;
constexpr int kAlturaCliente = 553;

void ContextoAjuda(QWidget* controle) { controle->setProperty(kPropriedadeContextoAjuda, kContextoAjuda); }

QLabel* Rotulo(QWidget* pai, const char* nome, const char* texto, QRect geometria) {
  auto* rotulo = new QLabel(ParaQString(texto), pai);
  rotulo->setObjectName(nome);
  rotulo->setGeometry(geometria);
  return rotulo;
}

QPushButton* Botao(QWidget* pai, const char* nome, const char* texto, QRect geometria,
                   QStyle::StandardPixmap figura) {
  auto* botao = new QPushButton(pai->style()->standardIcon(figura), ParaQString(texto), pai);
  botao->setObjectName(nome);
  botao->setGeometry(geometria);
  // Enter presses the button that has the focus.
  botao->setAutoDefault(true);
  ContextoAjuda(botao);
  return botao;
}

EditMascara* EditCoordenada(QWidget* pai, const char* nome, const char* dica, QRect geometria, Eixo eixo) {
  auto* edit = new EditMascara(pai, eixo);
  edit->setObjectName(nome);
  edit->setGeometry(geometria);
  edit->setToolTip(ParaQString(dica));
  ContextoAjuda(edit);
  return edit;
}

QFrame* Painel(QWidget* pai, const char* nome, QRect geometria) {
  auto* painel = new QFrame(pai);
  painel->setObjectName(nome);
  painel->setGeometry(geometria);
  painel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  painel->setLineWidth(1);
  ContextoAjuda(painel);
  return painel;
}

QAction* Item(QWidget* dono, const char* nome, const char* texto, bool visivel) {
  auto* item = new QAction(ParaQString(texto), dono);
  item->setObjectName(nome);
  item->setVisible(visivel);
  return item;
}

QAction* Separador(QWidget* dono, const char* nome) {
  auto* item = new QAction(dono);
  item->setObjectName(nome);
  item->setSeparator(true);
  item->setVisible(false);
  return item;
}

}  // namespace

void TFConsulta::MontarControles() {
  setObjectName("FConsulta");
  setWindowTitle(QStringLiteral("Tormalis RS"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(FonteJanela());

  auto* cliente = new QWidget(this);
  cliente->setObjectName("Cliente");
  cliente->setFixedSize(kLarguraCliente, kAlturaCliente);
  setCentralWidget(cliente);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // The input group: its caption bold, its controls in the normal face.
  GroupBox2 = new QGroupBox(ParaQString(" Valores de entrada:"), cliente);
  GroupBox2->setObjectName("GroupBox2");
  GroupBox2->setGeometry(472, 328, 265, 113);
  QFont negrito = font();
  negrito.setBold(true);
  GroupBox2->setFont(negrito);
  ContextoAjuda(GroupBox2);

  PrecLaAux = EditCoordenada(GroupBox2, "PrecLaAux", "Latitude", {8, 44, 71, 21}, Eixo::Latitude);
  PrecLoAux = EditCoordenada(GroupBox2, "PrecLoAux", "Longitude", {96, 44, 71, 21}, Eixo::Longitude);
  spbAlt = new EditGiro(GroupBox2);
  spbAlt->setObjectName("spbAlt");
  spbAlt->setGeometry(184, 44, 71, 22);
  // Each label keeps its place and reaches to the next control: room for
  // its text and the underline of its letter in any face the system falls
  // back to.
  Label18 = Rotulo(GroupBox2, "Label18", "Latit&ude:", {8, 25, 86, 18});
  Label18->setBuddy(PrecLaAux);
  Label17 = Rotulo(GroupBox2, "Label17", "L&ongitude:", {96, 25, 86, 18});
  Label17->setBuddy(PrecLoAux);
  Label2 = Rotulo(GroupBox2, "Label2", "&Altitude:", {184, 25, 75, 18});
  Label2->setBuddy(spbAlt);
  Calculalalo = Botao(GroupBox2, "Calculalalo", "&Calcular", {83, 77, 96, 28}, QStyle::SP_DialogApplyButton);
  QFont normal = font();
  normal.setBold(false);  // weight set explicitly, else the group's bold is inherited
  for (QWidget* filho : GroupBox2->findChildren<QWidget*>()) filho->setFont(normal);

  BtnRelat =
      Botao(cliente, "BtnRelat", "&Relat\xF3rio", {656, 467, 81, 28}, QStyle::SP_FileDialogContentsView);

  Panel4 = Painel(cliente, "Panel4", {464, 6, 278, 450});
  LBLocalidade = new ListaLocalidades(Panel4);
  LBLocalidade->setObjectName("LBLocalidade");
  LBLocalidade->setGeometry(4, 24, 269, 289);
  LBLocalidade->setToolTip(QStringLiteral("Localidades"));
  LBLocalidade->setUniformItemSizes(true);
  LBLocalidade->setSortingEnabled(false);  // the file already holds the list's order
  ContextoAjuda(LBLocalidade);
  LLocalidades = Rotulo(Panel4, "LLocalidades", "&Munic\xEDpios:", {4, 7, 160, 17});
  LLocalidades->setFont(negrito);
  LLocalidades->setBuddy(LBLocalidade);

  BtnOk = Botao(cliente, "BtnOk", "&Fechar", {656, 507, 83, 28}, QStyle::SP_DialogCloseButton);
  BtnOk->setDefault(true);

  Panel3 = Painel(cliente, "Panel3", {8, 6, 452, 452});
  Panel3->setAutoFillBackground(true);
  QPalette paleta = Panel3->palette();
  paleta.setColor(QPalette::Window, QColor(200, 200, 200));  // the system scroll-bar colour
  Panel3->setPalette(paleta);
  Map1 = new WidgetMapa(mapa_, Panel3);
  Map1->setObjectName("Map1");
  Map1->setGeometry(1, 1, 450, 450);

  PageControl1 = new PainelResultados(cliente);
  PageControl1->setGeometry(8, 456, 633, 97);

  // The input group stands inside the municipality panel's rectangle: it
  // goes on top, or the panel would take every click meant for its inputs.
  GroupBox2->raise();
  // The crosshair above the map panel and the map; its lines and labels let
  // the pointer through to the map.
  Mira = std::make_unique<MiraConsulta>(cliente, Panel3, Map1);

  // Disabled until the activation finds the data folder.
  for (QWidget* entrada :
       std::initializer_list<QWidget*>{LBLocalidade, PrecLaAux, PrecLoAux, spbAlt, Calculalalo, BtnRelat})
    entrada->setEnabled(false);

  setTabOrder(PrecLaAux, PrecLoAux);
  setTabOrder(PrecLoAux, spbAlt);
  setTabOrder(spbAlt, Calculalalo);
  setTabOrder(Calculalalo, BtnRelat);
  setTabOrder(BtnRelat, LBLocalidade);
  setTabOrder(LBLocalidade, BtnOk);
  setTabOrder(BtnOk, PageControl1);
}

void TFConsulta::MontarMenu() {
  menuBar()->setObjectName("MainMenu1");
  // "&Relatório" keeps its place in the bar; it opens the report and the
  // ways of taking the values out of the window.
  MenuRelatorio = menuBar()->addMenu(ParaQString("&Relat\xF3rio"));
  MenuRelatorio->setObjectName("MenuRelatorio");
  Relatrio1 = MenuRelatorio->menuAction();
  Relatrio1->setObjectName("Relatrio1");
  VerRelatorio = Item(this, "VerRelatorio", "&Visualizar relat\xF3rio\x85", true);
  N1 = Separador(this, "N1");
  N1->setVisible(true);
  GraficoMensal = Item(this, "GraficoMensal",
                       "&Gr\xE1"
                       "fico mensal\x85",
                       true);
  CopiarValores = Item(this, "CopiarValores", "&Copiar valores", true);
  ExportarCsv = Item(this, "ExportarCsv", "&Exportar CSV\x85", true);
  MenuRelatorio->addActions({VerRelatorio, N1, GraficoMensal, CopiarValores, ExportarCsv});
  for (QAction* item : {Relatrio1, VerRelatorio, GraficoMensal, CopiarValores, ExportarCsv})
    item->setEnabled(false);

  A = menuBar()->addMenu(QStringLiteral("&Ajuda"));
  A->setObjectName("A");
  Contedo1 = Item(this, "Contedo1",
                  "&Conte\xFA"
                  "do",
                  false);
  ObterAjudaSobre = Item(this, "ObterAjudaSobre", "&Obter Ajuda Sobre", false);
  ObterAjudaSobre1 = Separador(this, "ObterAjudaSobre1");
  Vantro = Item(this, "Vantro", "&Vantro na web", true);
  Quelma = Item(this, "Quelma", "&Quelma na web", true);
  N3 = Separador(this, "N3");
  Sobre1 = Item(this, "Sobre1", "&Sobre", true);
  A->addActions({Contedo1, ObterAjudaSobre, ObterAjudaSobre1, Vantro, Quelma, N3, Sobre1});
}

}  // namespace tormalis
