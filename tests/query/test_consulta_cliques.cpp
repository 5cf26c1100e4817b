// SPDX-License-Identifier: GPL-3.0-or-later
// The query window as a person uses it: every click goes to the top-level
// window at a point, and Qt finds the control under it as it does for a real
// pointer; every key goes to the window and through its shortcuts. A control
// covered by another, or a letter claimed twice, shows here.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <functional>

#include <gtest/gtest.h>

#include "app/Ajuda.h"
#include "map/WidgetMapa.h"
#include "query/DialogoSalvar.h"
#include "query/EditGiro.h"
#include "query/EditMascara.h"
#include "query/PainelResultados.h"
#include "tests/query/test_consulta_apoio.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/FixturePastaDados.h"
#include "texto_qt/TextoQt.h"

using namespace tormalis;
using namespace tormalis::teste;

namespace {

// Where a click lands: a control and a point in its own coordinates.
struct Alvo {
  QWidget* controle;
  QPoint ponto;
};

Alvo Centro(QWidget* controle) { return {controle, controle->rect().center()}; }

Alvo SetaAltitude(TFConsulta& j, QStyle::SubControl seta) {
  QStyleOptionSpinBox opcao;
  opcao.initFrom(j.spbAlt);
  opcao.subControls =
      QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
  opcao.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  opcao.buttonSymbols = j.spbAlt->buttonSymbols();
  opcao.frame = j.spbAlt->hasFrame();
  const QRect area = j.spbAlt->style()->subControlRect(QStyle::CC_SpinBox, &opcao, seta, j.spbAlt);
  return {j.spbAlt, area.center()};
}

Alvo Aba(TFConsulta& j, int aba) {
  QTabBar* barra = j.PageControl1->tabBar();
  return {barra, barra->tabRect(aba).center()};
}

Alvo ItemMenu(QMenuBar* barra, QAction* item) { return {barra, barra->actionGeometry(item).center()}; }

Alvo ItemMenu(QMenu* menu, QAction* item) { return {menu, menu->actionGeometry(item).center()}; }

// The map pixel of a point of the data, as a target on the map.
Alvo NoMapa(TFConsulta& j, const PontoMapa& ponto) { return {j.Map1, PixelDoPonto(ponto)}; }

QPoint NaJanela(const Alvo& alvo) { return alvo.controle->mapTo(alvo.controle->window(), alvo.ponto); }

QWindow* JanelaDo(const Alvo& alvo) { return alvo.controle->window()->windowHandle(); }

// The control under the point, as Qt's own search sees it: the target or a
// widget inside it. A point on a window without child widgets (a menu) is
// the window's own.
::testing::AssertionResult SobOPonto(const Alvo& alvo) {
  QWidget* janela = alvo.controle->window();
  QWidget* achado = janela->childAt(NaJanela(alvo));
  if (achado == nullptr && alvo.controle == janela) return ::testing::AssertionSuccess();
  if (achado != nullptr && (achado == alvo.controle || alvo.controle->isAncestorOf(achado)))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << alvo.controle->objectName().toStdString() << " is covered at " << NaJanela(alvo).x() << ","
         << NaJanela(alvo).y() << " by "
         << (achado
                 ? achado->metaObject()->className() + std::string(" ") + achado->objectName().toStdString()
                 : std::string("nothing"));
}

void Clicar(const Alvo& alvo) {
  QTest::mouseClick(JanelaDo(alvo), Qt::LeftButton, Qt::NoModifier, NaJanela(alvo));
}

void Mover(const Alvo& alvo) { QTest::mouseMove(JanelaDo(alvo), NaJanela(alvo)); }

void Tecla(TFConsulta& j, Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
  QTest::keyClick(j.windowHandle(), tecla, modificadores);
}

// Runs a user's action; the first modal window it opens is noted and
// closed. Its object name, or empty when none opened.
std::string ModalDe(const std::function<void(const bool& aberta)>& acao) {
  std::string nome;
  bool aberta = false;
  ComJanelaModal([&] { acao(aberta); },
                 [&](QWidget* modal) {
                   nome = modal->objectName().toStdString();
                   aberta = true;
                 });
  return nome;
}

// Lets the window's events run until the condition holds, 5 seconds at most:
// an accelerator presses its button a moment later, as Qt animates the press.
bool Esperar(const std::function<bool()>& condicao) { return QTest::qWaitFor(condicao, 5000); }

class AjudaVista : public ServicoAjuda {
 public:
  std::vector<int> topicos;
  void Conteudo() override {}
  void ProcurarPalavra() override {}
  void Topico(int contexto) override { topicos.push_back(contexto); }
};

// One data folder for the whole suite; a fresh window for every case, shown,
// set up and active.
class JanelaDoUsuario {
 public:
  static void CriarPasta() {
    if (pasta_) return;
    pasta_ = std::make_unique<PastaTemporaria>();
    CriarPastaDadosFixture(pasta_->Caminho());
  }
  static void ApagarPasta() { pasta_.reset(); }

  void Abrir() {
    QApplication::setQuitOnLastWindowClosed(false);
    janela = AbrirJanela(*pasta_);
    janela->DefinirAjuda(ajuda);
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    ASSERT_TRUE(mensagens.lista.empty());
  }

  // The focus in a result box, a control that no case clicks or types to.
  void FocoNeutro() { janela->PageControl1->Caixa(0)->setFocus(); }

  MensagensCapturadas mensagens;
  std::shared_ptr<AjudaVista> ajuda = std::make_shared<AjudaVista>();
  std::unique_ptr<TFConsulta> janela;

 private:
  static inline std::unique_ptr<PastaTemporaria> pasta_;
};

// ---------------------------------------------------------------- clicks

struct CasoClique {
  const char* nome;
  // Prepares what the clicks must change.
  std::function<void(TFConsulta&)> preparar;
  // Where each click lands, read just before it (a menu opens on the one
  // before).
  std::vector<std::function<Alvo(TFConsulta&)>> alvos;
  // The modal window the clicks open, empty for none.
  const char* modal;
  std::function<void(TFConsulta&)> verificar;
};

void PrintTo(const CasoClique& caso, std::ostream* saida) { *saida << caso.nome; }

class CasosClique : public ::testing::TestWithParam<CasoClique>, protected JanelaDoUsuario {
 protected:
  static void SetUpTestSuite() { CriarPasta(); }
  static void TearDownTestSuite() { ApagarPasta(); }
};

TEST_P(CasosClique, APessoaVeOQueOControleFaz) {
  Abrir();
  FocoNeutro();
  const CasoClique& caso = GetParam();
  if (caso.preparar) caso.preparar(*janela);
  const std::string modal = ModalDe([&](const bool&) {
    for (const auto& alvoDe : caso.alvos) {
      const Alvo alvo = alvoDe(*janela);
      ASSERT_TRUE(alvo.controle->isVisible()) << alvo.controle->objectName().toStdString();
      EXPECT_TRUE(SobOPonto(alvo));
      Clicar(alvo);
    }
  });
  EXPECT_EQ(modal, caso.modal);
  caso.verificar(*janela);
  EXPECT_TRUE(mensagens.lista.empty()) << mensagens.lista.front().texto;
}

// A point of the fixture state other than entry 306's, in its east
// municipality: 29°00'00" S, 50°30'00" W.
constexpr const char* kLatLeste =
    "29\xB0"
    "00'00\"";
constexpr const char* kLonLeste =
    "50\xB0"
    "30'00\"";

void FocoEm(QWidget* esperado) { EXPECT_EQ(QApplication::focusWidget(), esperado); }

// Where the list's click lands, as a row.
int LinhaSobOCentro(TFConsulta& j) {
  QListWidget* lista = j.LBLocalidade;
  return lista->indexAt(lista->viewport()->mapFrom(lista, lista->rect().center())).row();
}

bool CursorCruz() {
  return QApplication::overrideCursor() != nullptr &&
         QApplication::overrideCursor()->shape() == Qt::CrossCursor;
}

std::vector<CasoClique> Cliques() {
  auto centro = [](auto obter) {
    return std::vector<std::function<Alvo(TFConsulta&)>>{[obter](TFConsulta& j) { return Centro(obter(j)); }};
  };
  std::vector<CasoClique> casos{
      {"Latitude",
       {},
       centro([](TFConsulta& j) { return j.PrecLaAux; }),
       "",
       [](TFConsulta& j) { FocoEm(j.PrecLaAux); }},
      {"Longitude",
       {},
       centro([](TFConsulta& j) { return j.PrecLoAux; }),
       "",
       [](TFConsulta& j) { FocoEm(j.PrecLoAux); }},
      {"Altitude",
       {},
       centro([](TFConsulta& j) { return j.spbAlt; }),
       "",
       [](TFConsulta& j) { FocoEm(j.spbAlt); }},
      {"AltitudeSetaAcima",
       [](TFConsulta& j) { j.spbAlt->setValue(100); },
       {[](TFConsulta& j) { return SetaAltitude(j, QStyle::SC_SpinBoxUp); }},
       "",
       [](TFConsulta& j) { EXPECT_EQ(j.spbAlt->value(), 101); }},
      {"AltitudeSetaAbaixo",
       [](TFConsulta& j) { j.spbAlt->setValue(100); },
       {[](TFConsulta& j) { return SetaAltitude(j, QStyle::SC_SpinBoxDown); }},
       "",
       [](TFConsulta& j) { EXPECT_EQ(j.spbAlt->value(), 99); }},
      {"Calcular",
       [](TFConsulta& j) {
         j.PrecLaAux->DefinirTexto(kLatLeste);
         j.PrecLoAux->DefinirTexto(kLonLeste);
       },
       centro([](TFConsulta& j) { return j.Calculalalo; }), "",
       [](TFConsulta& j) {
         EXPECT_EQ(j.Estado().LatitudeRelat(), kLatLeste);
         EXPECT_EQ(j.Estado().LongitudeRelat(), kLonLeste);
         EXPECT_EQ(j.Estado().Localidade(), kNomeLeste);
         EXPECT_TRUE(j.LBLocalidade->selectedItems().isEmpty());
         EXPECT_EQ(Texto(j.Mira->PanelLat), kLatLeste);
       }},
      {"ListaDeMunicipios",
       [](TFConsulta& j) {
         EXPECT_NE(LinhaSobOCentro(j), kIndiceInicial) << "the click must pick another entry";
       },
       centro([](TFConsulta& j) { return j.LBLocalidade; }), "",
       [](TFConsulta& j) {
         const int linha = LinhaSobOCentro(j);
         EXPECT_EQ(j.LBLocalidade->currentRow(), linha);
         EXPECT_EQ(j.Estado().IndiceLocalidade(), linha);
         EXPECT_EQ(j.Estado().Localidade(), DeQString(j.LBLocalidade->item(linha)->text()));
         FocoEm(j.LBLocalidade);
       }},
      {"BotaoRelatorio",
       {},
       centro([](TFConsulta& j) { return j.BtnRelat; }),
       "FRelatorioErosividade",
       [](TFConsulta& j) { EXPECT_TRUE(j.isVisible()); }},
      {"BotaoFechar",
       {},
       centro([](TFConsulta& j) { return j.BtnOk; }),
       "",
       [](TFConsulta& j) { EXPECT_FALSE(j.isVisible()); }},
      {"MenuRelatorio",
       {},
       {[](TFConsulta& j) { return ItemMenu(j.menuBar(), j.Relatrio1); },
        [](TFConsulta& j) { return ItemMenu(j.MenuRelatorio, j.VerRelatorio); }},
       "FRelatorioErosividade",
       [](TFConsulta& j) { EXPECT_TRUE(j.isVisible()); }},
      {"MenuGraficoMensal",
       {},
       {[](TFConsulta& j) { return ItemMenu(j.menuBar(), j.Relatrio1); },
        [](TFConsulta& j) { return ItemMenu(j.MenuRelatorio, j.GraficoMensal); }},
       "FGraficoMensal",
       [](TFConsulta& j) { EXPECT_FALSE(j.MenuRelatorio->isVisible()); }},
      {"MenuCopiarValores",
       [](TFConsulta&) { QApplication::clipboard()->clear(); },
       {[](TFConsulta& j) { return ItemMenu(j.menuBar(), j.Relatrio1); },
        [](TFConsulta& j) { return ItemMenu(j.MenuRelatorio, j.CopiarValores); }},
       "",
       [](TFConsulta& j) {
         // The place first, then the table as the boxes show it: the
         // annual row's EI30 (F) is the Anual tab's box. Below it, the
         // networks' line.
         const QStringList linhas = QApplication::clipboard()->text().split('\n');
         ASSERT_EQ(linhas.size(), 18) << linhas.join('|').toStdString();
         EXPECT_TRUE(linhas[0].startsWith(ParaQString(j.Estado().Localidade()) + ", "))
             << linhas[0].toStdString();
         EXPECT_TRUE(linhas[1].isEmpty());
         EXPECT_TRUE(linhas[16].startsWith(QStringLiteral("Redes: "))) << linhas[16].toStdString();
         EXPECT_EQ(linhas[15].split('\t').value(3), j.PageControl1->Caixa(4 * 12 + 2)->text());
       }},
      {"MenuExportarCsv",
       {},
       {[](TFConsulta& j) { return ItemMenu(j.menuBar(), j.Relatrio1); },
        [](TFConsulta& j) { return ItemMenu(j.MenuRelatorio, j.ExportarCsv); }},
       kObjetoDialogoSalvar,
       [](TFConsulta& j) { EXPECT_TRUE(j.isVisible()); }},
      {"MenuAjudaSobre",
       {},
       {[](TFConsulta& j) { return ItemMenu(j.menuBar(), j.A->menuAction()); },
        [](TFConsulta& j) { return ItemMenu(j.A, j.Sobre1); }},
       "FSobreErosividade",
       [](TFConsulta& j) { EXPECT_FALSE(j.A->isVisible()); }},
      {"MapaNoCentro", [](TFConsulta& j) { Mover(Centro(j.Map1)); },
       centro([](TFConsulta& j) { return j.Map1; }), "",
       [](TFConsulta& j) {
         // The centre pixel lies in the west municipality.
         EXPECT_TRUE(j.LBLocalidade->selectedItems().isEmpty());
         EXPECT_EQ(j.Estado().Localidade(), kNomeOeste);
         EXPECT_NEAR(j.Mira->ExLeft(), j.Map1->rect().center().x() + 5, 1);
         EXPECT_NEAR(j.Mira->EyTop(), j.Map1->rect().center().y() + 8, 1);
         EXPECT_EQ(Texto(j.Mira->PanelLat), j.Estado().Latitude());
         EXPECT_TRUE(CursorCruz());
       }},
      {"MapaNoCruzamentoDaMira",
       [](TFConsulta& j) {
         // The lines lie over the map; a click right on their crossing
         // picks the point there.
         Mover(NoMapa(j, kPontoLeste));
         Clicar(NoMapa(j, kPontoLeste));
         const QSignalBlocker semConsulta(j.LBLocalidade);
         j.LBLocalidade->setCurrentRow(3);
       },
       {[](TFConsulta& j) {
         const QPoint cruzamento(j.Mira->Ex->x(), j.Mira->Ey->y());
         const Alvo alvo{j.Map1, j.Map1->mapFrom(j.Mira->Ex->parentWidget(), cruzamento)};
         // The pointer still stands on the picked pixel: away and back.
         Mover(Centro(j.Map1));
         Mover(alvo);
         EXPECT_FALSE(CursorCruz());
         return alvo;
       }},
       "",
       [](TFConsulta& j) {
         EXPECT_TRUE(j.LBLocalidade->selectedItems().isEmpty()) << "the map took no click";
         EXPECT_TRUE(CursorCruz());
         EXPECT_EQ(j.Estado().Localidade(), kNomeLeste);
       }},
      // The labels stand at the map's edges, outside the state there: a
      // pointer over them reaches the map, which resets the edits.
      {"MapaSobORotuloDaLatitude",
       {},
       {[](TFConsulta& j) {
         EXPECT_TRUE(j.Mira->PanelLat->isVisible());
         const Alvo alvo{j.Map1, j.Map1->mapFrom(j.Panel3, j.Mira->PanelLat->geometry().center())};
         Mover(alvo);
         return alvo;
       }},
       "",
       [](TFConsulta& j) {
         EXPECT_EQ(Texto(j.PrecLaAux),
                   "00\xB0"
                   "00'00\"");
         EXPECT_EQ(j.Estado().IndiceLocalidade(), kIndiceInicial);
       }},
      {"MapaSobORotuloDaLongitude",
       {},
       {[](TFConsulta& j) {
         EXPECT_TRUE(j.Mira->PanelLon->isVisible());
         const Alvo alvo{j.Map1, j.Map1->mapFrom(j.Panel3, j.Mira->PanelLon->geometry().center())};
         Mover(alvo);
         return alvo;
       }},
       "",
       [](TFConsulta& j) {
         EXPECT_EQ(Texto(j.PrecLoAux),
                   "00\xB0"
                   "00'00\"");
       }},
  };
  const char* abas[] = {"Janeiro", "Fevereiro", "Marco",   "Abril",    "Maio",     "Junho", "Julho",
                        "Agosto",  "Setembro",  "Outubro", "Novembro", "Dezembro", "Anual"};
  for (int aba = 0; aba < 13; ++aba) {
    casos.push_back({abas[aba],
                     [aba](TFConsulta& j) { j.PageControl1->setCurrentIndex((aba + 1) % 13); },
                     {[aba](TFConsulta& j) { return Aba(j, aba); }},
                     "",
                     [aba](TFConsulta& j) { EXPECT_EQ(j.PageControl1->currentIndex(), aba); }});
  }
  // The four result boxes of the open tab take the focus too.
  const char* caixas[] = {"CaixaKeFoster", "CaixaKeWagner", "CaixaEiFoster", "CaixaEiWagner"};
  for (size_t slot = 0; slot < 4; ++slot) {
    casos.push_back({caixas[slot],
                     [](TFConsulta& j) { j.PrecLaAux->setFocus(); },
                     {[slot](TFConsulta& j) { return Centro(j.PageControl1->Caixa(slot)); }},
                     "",
                     [slot](TFConsulta& j) { FocoEm(j.PageControl1->Caixa(slot)); }});
  }
  return casos;
}

INSTANTIATE_TEST_SUITE_P(Casos, CasosClique, ::testing::ValuesIn(Cliques()),
                         [](const auto& info) { return std::string(info.param.nome); });

// A control's centre is the control, for every control a person clicks; the
// lines and labels of the crosshair are never found there.
TEST(JanelaComoPessoa, NoControlCoversAnother) {
  JanelaDoUsuario::CriarPasta();
  JanelaDoUsuario usuario;
  usuario.Abrir();
  TFConsulta& j = *usuario.janela;
  std::vector<QWidget*> controles{j.PrecLaAux,   j.PrecLoAux, j.spbAlt,
                                  j.Calculalalo, j.BtnRelat,  j.LBLocalidade,
                                  j.BtnOk,       j.Map1,      j.PageControl1->tabBar(),
                                  j.menuBar()};
  for (size_t slot = 0; slot < 4; ++slot) controles.push_back(j.PageControl1->Caixa(slot));
  for (QWidget* controle : controles) EXPECT_TRUE(SobOPonto(Centro(controle)));
  // Every pixel of the input group finds the group or one of its controls.
  for (int y = 0; y < j.GroupBox2->height(); ++y)
    for (int x = 0; x < j.GroupBox2->width(); ++x) {
      QWidget* achado = j.childAt(j.GroupBox2->mapTo(&j, QPoint(x, y)));
      ASSERT_TRUE(achado == j.GroupBox2 || j.GroupBox2->isAncestorOf(achado)) << x << "," << y;
    }
  JanelaDoUsuario::ApagarPasta();
}

// ---------------------------------------------------------------- keys

struct PassoTecla {
  Qt::Key tecla;
  Qt::KeyboardModifiers modificadores = Qt::NoModifier;
  // The modal window the key opens, empty for none.
  const char* modal = "";
};

struct CasoTecla {
  const char* nome;
  // Where the focus is before the keys; none leaves it in the result box.
  std::function<QWidget*(TFConsulta&)> foco;
  std::vector<PassoTecla> passos;
  std::function<void(TFConsulta&, const AjudaVista&)> verificar;
};

void PrintTo(const CasoTecla& caso, std::ostream* saida) { *saida << caso.nome; }

class CasosTecla : public ::testing::TestWithParam<CasoTecla>, protected JanelaDoUsuario {
 protected:
  static void SetUpTestSuite() { CriarPasta(); }
  static void TearDownTestSuite() { ApagarPasta(); }
};

TEST_P(CasosTecla, APessoaVeOQueATeclaFaz) {
  Abrir();
  FocoNeutro();
  const CasoTecla& caso = GetParam();
  if (caso.foco) caso.foco(*janela)->setFocus();
  for (const PassoTecla& passo : caso.passos) {
    const std::string modal = ModalDe([&](const bool& aberta) {
      Tecla(*janela, passo.tecla, passo.modificadores);
      if (*passo.modal != '\0') Esperar([&] { return aberta; });
    });
    EXPECT_EQ(modal, passo.modal) << QKeySequence(passo.tecla | passo.modificadores).toString().toStdString();
    // A window manager gives the focus back to the window when a modal one
    // closes; the offscreen platform leaves that to the caller.
    if (!modal.empty()) {
      janela->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }
  }
  caso.verificar(*janela, *ajuda);
  EXPECT_TRUE(mensagens.lista.empty()) << mensagens.lista.front().texto;
}

std::vector<CasoTecla> Teclas() {
  const auto alt = Qt::AltModifier;
  auto foco = [](auto obter) {
    return [obter](TFConsulta& j, const AjudaVista&) { EXPECT_EQ(QApplication::focusWidget(), obter(j)); };
  };
  const char* relatorio = "FRelatorioErosividade";
  // The letter the label and the menu bar's "Ajuda" share: the label's.
  auto naAltitude = [](TFConsulta& j, const AjudaVista&) {
    EXPECT_EQ(QApplication::focusWidget(), j.spbAlt);
    EXPECT_FALSE(j.A->isVisible()) << "the Ajuda menu opened";
  };
  return {
      {"AltU_Latitude", {}, {{Qt::Key_U, alt}}, foco([](TFConsulta& j) { return j.PrecLaAux; })},
      {"AltO_Longitude", {}, {{Qt::Key_O, alt}}, foco([](TFConsulta& j) { return j.PrecLoAux; })},
      {"AltA_Altitude", {}, {{Qt::Key_A, alt}}, naAltitude},
      {"AltA_CadaVezAAltitude",
       {},
       {{Qt::Key_A, alt}, {Qt::Key_Tab}, {Qt::Key_A, alt}, {Qt::Key_Tab}, {Qt::Key_A, alt}},
       naAltitude},
      // Alt alone takes the keys to the menu bar: right to "Ajuda", down
      // into it, S for "Sobre".
      {"Alt_MenuAjudaPeloTeclado",
       {},
       {{Qt::Key_Alt}, {Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_S, Qt::NoModifier, "FSobreErosividade"}},
       [](TFConsulta& j, const AjudaVista&) { EXPECT_FALSE(j.A->isVisible()); }},
      // Down opens "Relatório", the first menu; G for "Gráfico mensal...".
      {"Alt_MenuRelatorioPeloTeclado",
       {},
       {{Qt::Key_Alt}, {Qt::Key_Down}, {Qt::Key_G, Qt::NoModifier, "FGraficoMensal"}},
       [](TFConsulta& j, const AjudaVista&) { EXPECT_FALSE(j.MenuRelatorio->isVisible()); }},
      {"AltM_Municipios", {}, {{Qt::Key_M, alt}}, foco([](TFConsulta& j) { return j.LBLocalidade; })},
      {"AltC_Calcular",
       [](TFConsulta& j) {
         j.PrecLaAux->DefinirTexto(kLatLeste);
         j.PrecLoAux->DefinirTexto(kLonLeste);
         return j.PageControl1->Caixa(0);
       },
       {{Qt::Key_C, alt}},
       [](TFConsulta& j, const AjudaVista&) {
         EXPECT_TRUE(Esperar([&] { return j.Estado().LatitudeRelat() == kLatLeste; }));
         EXPECT_TRUE(j.LBLocalidade->selectedItems().isEmpty());
       }},
      {"AltR_Relatorio",
       {},
       {{Qt::Key_R, alt, relatorio}},
       [](TFConsulta& j, const AjudaVista&) { EXPECT_TRUE(j.isVisible()); }},
      {"AltR_CadaVezUmRelatorio",
       {},
       {{Qt::Key_R, alt, relatorio}, {Qt::Key_R, alt, relatorio}, {Qt::Key_R, alt, relatorio}},
       [](TFConsulta& j, const AjudaVista&) { EXPECT_TRUE(j.isVisible()); }},
      {"AltF_Fechar",
       {},
       {{Qt::Key_F, alt}},
       [](TFConsulta& j, const AjudaVista&) { EXPECT_TRUE(Esperar([&] { return !j.isVisible(); })); }},
      {"F1_AjudaDoControle",
       [](TFConsulta& j) { return j.spbAlt; },
       {{Qt::Key_F1}},
       [](TFConsulta&, const AjudaVista& ajuda) { EXPECT_EQ(ajuda.topicos, std::vector<int>{7}); }},
      {"F1_NaCaixaDeResultadoNada",
       {},
       {{Qt::Key_F1}},
       [](TFConsulta&, const AjudaVista& ajuda) { EXPECT_TRUE(ajuda.topicos.empty()); }},
      // Enter in a coordinate box computes what was typed; the window stays.
      {"Enter_NaLatitudeCalculaEFica",
       [](TFConsulta& j) {
         j.PrecLaAux->DefinirTexto(kLatLeste);
         j.PrecLoAux->DefinirTexto(kLonLeste);
         return j.PrecLaAux;
       },
       {{Qt::Key_Return}},
       [](TFConsulta& j, const AjudaVista&) {
         EXPECT_TRUE(Esperar([&] { return j.Estado().LatitudeRelat() == kLatLeste; }));
         EXPECT_TRUE(j.isVisible());
       }},
  };
}

INSTANTIATE_TEST_SUITE_P(Casos, CasosTecla, ::testing::ValuesIn(Teclas()),
                         [](const auto& info) { return std::string(info.param.nome); });

// A fresh window starts in the latitude box; Tab walks the controls in the
// window's order and comes back round.
TEST(JanelaComoPessoa, TabPercorreOsControlesEmOrdem) {
  JanelaDoUsuario::CriarPasta();
  JanelaDoUsuario usuario;
  usuario.Abrir();
  TFConsulta& j = *usuario.janela;
  EXPECT_EQ(QApplication::focusWidget(), j.PrecLaAux);
  std::vector<QWidget*> esperada{j.PrecLoAux,    j.spbAlt, j.Calculalalo,           j.BtnRelat,
                                 j.LBLocalidade, j.BtnOk,  j.PageControl1->tabBar()};
  for (size_t slot = 0; slot < 4; ++slot) esperada.push_back(j.PageControl1->Caixa(slot));
  esperada.push_back(j.PrecLaAux);
  std::vector<QWidget*> vista;
  for (size_t i = 0; i < esperada.size(); ++i) {
    Tecla(j, Qt::Key_Tab);
    vista.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(vista, esperada);
  JanelaDoUsuario::ApagarPasta();
}

}  // namespace

namespace {

// Escape closes the report and the about box, as it closes the help.
TEST(JanelaComoPessoa, EscapeFechaORelatorioEASobre) {
  JanelaDoUsuario::CriarPasta();
  JanelaDoUsuario usuario;
  usuario.Abrir();
  TFConsulta& j = *usuario.janela;
  const std::vector<std::function<void()>> abrir{[&] { Clicar(Centro(j.BtnRelat)); },
                                                 [&] {
                                                   Clicar(ItemMenu(j.menuBar(), j.A->menuAction()));
                                                   Clicar(ItemMenu(j.A, j.Sobre1));
                                                 }};
  for (const auto& acao : abrir) {
    QString aberta;
    bool fechou = false;
    EXPECT_TRUE(ComJanelaModal(acao, [&](QWidget* modal) {
      aberta = modal->objectName();
      modal->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
      QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
      fechou = !modal->isVisible();
    }));
    EXPECT_TRUE(fechou) << aberta.toStdString();
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
  }
  JanelaDoUsuario::ApagarPasta();
}

}  // namespace
