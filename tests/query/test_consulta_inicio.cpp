// SPDX-License-Identifier: GPL-3.0-or-later
// The query window's start-up on a data folder, its close and its keys.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "app/Ajuda.h"
#include "base/FormatoNumero.h"
#include "location/Grade.h"
#include "location/Graus.h"
#include "map/WidgetMapa.h"
#include "map_core/QuadroMapa.h"
#include "model/IdentidadeRedes.h"
#include "model/IncertezaRedes.h"
#include "query/EditGiro.h"
#include "query/EditMascara.h"
#include "query/PainelResultados.h"
#include "tests/query/test_consulta_apoio.h"
#include "tests/support/FixturePastaDados.h"
#include "texto_qt/TextoQt.h"

using namespace tormalis;
using namespace tormalis::teste;

namespace {

// Each test gets its own temporary folder and message capture, both fresh. Tests that need data
// fill the folder with CriarPastaDadosFixture before AbrirJanela. The folder-missing test skips
// that step and opens the window on an empty folder.
class Inicio : public ::testing::Test {
 protected:
  // The folder AbrirJanela opens. It stays empty until CriarPastaDadosFixture writes a Dados
  // folder into it.
  PastaTemporaria pasta;
  // lista holds every captured message with its tipo and texto. Tests check its size to prove that
  // start-up raised no message, or exactly one.
  MensagensCapturadas mensagens;
};

// The table the window must show for a record queried from the list.
TabelaErosividade TabelaDe(const TFConsulta& janela, const TLocalidade& registro) {
  // Degrees are needed only to find the altitude-grid cell. CalcularErosividadeRede still receives
  // the record's original latitude and longitude text.
  const double lat = DMSParaGraus(registro.Latitude), lon = DMSParaGraus(registro.Longitude);
  const Celula celula = CelulaLocalidade(janela.Redes().GradeAltitude, lat, lon);
  TabelaErosividade tabela;
  // Recomputes the table from the networks the window loaded, with the grid altitude and a default
  // TConsulta. Tests can then compare the window's table with this result rather than with fixed
  // numbers.
  CalcularErosividadeRede(registro.Latitude, registro.Longitude,
                          AltitudeGrade(janela.Redes().GradeAltitude, celula.linha, celula.coluna),
                          janela.Redes().Redes, TConsulta(), tabela);
  return tabela;
}

class AjudaVista : public ServicoAjuda {
 public:
  std::vector<int> topicos;
  void Conteudo() override {}
  void ProcurarPalavra() override {}
  void Topico(int contexto) override { topicos.push_back(contexto); }
};

}  // namespace

// On a complete data folder, start-up selects and queries row 306 (kIndiceInicial). It fills the
// state, the input boxes, the result boxes and the crosshair, and leaves every input enabled.
TEST_F(Inicio, AbreComAEntrada306ConsultadaEMostrada) {
  CriarPastaDadosFixture(pasta.Caminho());
  auto janela = AbrirJanela(pasta);
  EXPECT_TRUE(mensagens.lista.empty());

  const auto registros = LocalidadesFixture();
  // The list holds every fixture record in file order, unsorted. Rows 0, 1, 306 and 309 are
  // sampled by name.
  ASSERT_EQ(janela->LBLocalidade->count(), static_cast<int>(registros.size()));
  for (int i : {0, 1, 306, 309})
    EXPECT_EQ(DeQString(janela->LBLocalidade->item(i)->text()), registros[i].Nome);
  EXPECT_EQ(janela->LBLocalidade->currentRow(), 306);
  EXPECT_TRUE(janela->LBLocalidade->item(306)->isSelected());

  const TLocalidade& r = registros[kIndiceInicial];
  const EstadoConsulta& estado = janela->Estado();
  EXPECT_EQ(estado.IndiceLocalidade(), 306);
  EXPECT_EQ(estado.Localidade(), r.Nome);
  // Latitude and the report coordinates take the record's text unchanged, not a value reformatted
  // from degrees.
  EXPECT_EQ(estado.Latitude(), r.Latitude);
  EXPECT_EQ(estado.LatitudeRelat(), r.Latitude);
  EXPECT_EQ(estado.LongitudeRelat(), r.Longitude);
  EXPECT_EQ(Texto(janela->PrecLaAux), r.Latitude);
  EXPECT_EQ(Texto(janela->PrecLoAux), r.Longitude);
  EXPECT_EQ(janela->spbAlt->value(), estado.AltitudeM());
  EXPECT_GT(estado.AltitudeM(), 0);

  // The state's table must equal exactly the one TabelaDe recomputes for the same record.
  const TabelaErosividade esperada = TabelaDe(*janela, r);
  EXPECT_EQ(estado.Erosividade(), esperada);
  // Box 0 uses two decimals and box 51 uses none, both with Brazilian separators. With zero
  // decimals, a '.' can only be a thousands separator, so the annual value is at least 1000 (1234
  // prints as "1.234").
  EXPECT_EQ(TextoCaixa(*janela, 0), FormatarNumero(esperada[0], 2, kSeparadoresBrasil));
  EXPECT_EQ(TextoCaixa(*janela, 51), FormatarNumero(esperada[51], 0, kSeparadoresBrasil));
  EXPECT_NE(TextoCaixa(*janela, 51).find('.'), std::string::npos) << "annual EI30 in thousands";

  // 30°S 55°W: x = 261 + 2 * 54.3 rounded, y = 201.
  EXPECT_EQ(janela->MiraX(), LongitudeParaX(55.0));
  EXPECT_EQ(janela->MiraY(), 201.0);
  // Ex's left edge is MiraX truncated to int plus 5. EyTop is 209, which is 8 below MiraY's 201.
  EXPECT_EQ(janela->Mira->ExLeft(), static_cast<int>(janela->MiraX()) + 5);
  EXPECT_EQ(janela->Mira->EyTop(), 209);
  EXPECT_TRUE(janela->Mira->Ex->isVisible());
  EXPECT_EQ(Texto(janela->Mira->PanelLat), r.Latitude);
  EXPECT_EQ(Texto(janela->Mira->PanelLon), r.Longitude);

  for (QWidget* entrada :
       {static_cast<QWidget*>(janela->Calculalalo), static_cast<QWidget*>(janela->BtnRelat),
        static_cast<QWidget*>(janela->LBLocalidade), static_cast<QWidget*>(janela->PrecLaAux),
        static_cast<QWidget*>(janela->PrecLoAux), static_cast<QWidget*>(janela->spbAlt)})
    EXPECT_TRUE(entrada->isEnabled()) << entrada->objectName().toStdString();
  // The "Relatório" menu and each of its items, as the button.
  for (QAction* item : {janela->Relatrio1, janela->VerRelatorio, janela->GraficoMensal, janela->CopiarValores,
                        janela->ExportarCsv})
    EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
  // Start-up must leave no override cursor on the application's stack.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Row 3 queried after start-up must survive a hide and show. If the start-up query ran again on
// the second show, row and state would go back to 306.
TEST_F(Inicio, PreparacaoSoRodaUmaVez) {
  CriarPastaDadosFixture(pasta.Caminho());
  auto janela = AbrirJanela(pasta);
  janela->LBLocalidade->setCurrentRow(3);
  janela->hide();
  janela->show();
  // Lets any work queued by the second show run before the row is checked.
  QApplication::processEvents();
  EXPECT_EQ(janela->LBLocalidade->currentRow(), 3);
  EXPECT_EQ(janela->Estado().IndiceLocalidade(), 3);
}

// The folder is left empty, so no Dados folder exists to open.
TEST_F(Inicio, SemAPastaDeDadosAsEntradasFicamDesabilitadasDepoisDeUmErro) {
  auto janela = AbrirJanela(pasta);
  ASSERT_EQ(mensagens.lista.size(), 1u);
  EXPECT_EQ(mensagens.lista[0].tipo, Mensagem::Tipo::Erro);
  // The message names the expected Dados path, normalized as lexically_normal prints it.
  EXPECT_EQ(mensagens.lista[0].texto, "Erro ao abrir a pasta Dados.\n\nProcurada em:\n  " +
                                          (pasta.Caminho() / "Dados").lexically_normal().string() +
                                          " (ao lado do programa)");
  for (QWidget* entrada :
       {static_cast<QWidget*>(janela->Calculalalo), static_cast<QWidget*>(janela->BtnRelat),
        static_cast<QWidget*>(janela->LBLocalidade), static_cast<QWidget*>(janela->spbAlt)})
    EXPECT_FALSE(entrada->isEnabled());
  for (QAction* item : {janela->Relatrio1, janela->VerRelatorio, janela->GraficoMensal, janela->CopiarValores,
                        janela->ExportarCsv})
    EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
  // The map is disabled as well, so no point can be picked. Fechar stays enabled, so the window
  // can still be closed.
  EXPECT_FALSE(janela->Map1->isEnabled());
  EXPECT_TRUE(janela->BtnOk->isEnabled());
  EXPECT_EQ(TextoCaixa(*janela, 0), "");
  EXPECT_FALSE(janela->Mira->Ex->isVisible());
  EXPECT_FALSE(janela->Mira->PanelLat->isVisible());

  // Closing raises no second message.
  janela->BtnOk->click();
  EXPECT_FALSE(janela->isVisible());
  EXPECT_EQ(mensagens.lista.size(), 1u);
}

TEST_F(Inicio, ArquivoDeLocalidadesAusenteEhAvisadoEAListaFicaVazia) {
  CriarPastaDadosFixture(pasta.Caminho());
  // Only the records file is removed; the rest of the fixture folder stays.
  std::filesystem::remove(pasta.Caminho() / "Dados" / "ERRS.bin");
  auto janela = AbrirJanela(pasta);
  ASSERT_EQ(mensagens.lista.size(), 1u);
  EXPECT_EQ(mensagens.lista[0].texto, "   O arquivo " + pasta.Texto() + "Dados/ERRS.bin n\xE3o existe.   ");
  EXPECT_EQ(janela->LBLocalidade->count(), 0);
  // The list is empty but stays enabled, and since no record was queried, the result box stays
  // blank.
  EXPECT_TRUE(janela->LBLocalidade->isEnabled());
  EXPECT_EQ(TextoCaixa(*janela, 0), "");
  // The latitude box keeps its zero text because nothing wrote a record's coordinates into it.
  EXPECT_EQ(Texto(janela->PrecLaAux),
            "00\xB0"
            "00'00\"");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Inicio, ArquivoDeLocalidadesCurtoConsultaSuaPrimeiraEntrada) {
  // With 5 records, row 306 does not exist and start-up queries row 0. The fixture names records
  // "Localidade" plus a three-digit index.
  CriarPastaDadosFixture(pasta.Caminho(), 5);
  auto janela = AbrirJanela(pasta);
  EXPECT_TRUE(mensagens.lista.empty());
  EXPECT_EQ(janela->LBLocalidade->currentRow(), 0);
  EXPECT_EQ(janela->Estado().IndiceLocalidade(), 0);
  EXPECT_EQ(janela->Estado().Localidade(), "Localidade 000");
  EXPECT_FALSE(TextoCaixa(*janela, 0).empty());
}

TEST_F(Inicio, ArquivoDeLocalidadesVazioEscondeAListaENaoConsulta) {
  // With zero records, no message is raised. The list and its caption are hidden, and no query
  // fills the result boxes.
  CriarPastaDadosFixture(pasta.Caminho(), 0);
  auto janela = AbrirJanela(pasta);
  EXPECT_TRUE(mensagens.lista.empty());
  EXPECT_TRUE(janela->LBLocalidade->isHidden());
  EXPECT_TRUE(janela->LLocalidades->isHidden());
  EXPECT_EQ(TextoCaixa(*janela, 0), "");
}

// A network file missing or damaged stops the loading before the grid: no
// point can be computed. One message names the file; no other blames the
// grid, and nothing is drawn for a point that was not computed.
TEST_F(Inicio, CargaIncompletaMostradaUmaVezNumAvisoENadaEhCalculado) {
  // The two cases are removing b2.txt, and truncating W1.txt to one line whose third field is not
  // a number.
  for (const char* arquivo : {"b2.txt", "W1.txt"}) {
    SCOPED_TRACE(arquivo);
    PastaTemporaria pastaCaso;
    CriarPastaDadosFixture(pastaCaso.Caminho());
    if (std::string(arquivo) == "b2.txt") {
      std::filesystem::remove(pastaCaso.Caminho() / "Dados" / arquivo);
    } else {
      std::ofstream danificado(pastaCaso.Caminho() / "Dados" / arquivo, std::ios::trunc);
      danificado << "1 2 x\n";
    }
    mensagens.lista.clear();
    auto janela = AbrirJanela(pastaCaso);
    std::string vistas;
    // vistas joins every message, so a failed count prints all of them.
    for (const Mensagem& m : mensagens.lista) vistas += m.texto + "\n";
    ASSERT_EQ(mensagens.lista.size(), 1u) << vistas;
    // The message is an Aviso, unlike the Erro raised when the whole Dados folder is missing.
    EXPECT_EQ(mensagens.lista[0].tipo, Mensagem::Tipo::Aviso);
    EXPECT_NE(mensagens.lista[0].texto.find(arquivo), std::string::npos) << mensagens.lista[0].texto;
    EXPECT_EQ(mensagens.lista[0].texto.find("grade de altitudes"), std::string::npos);
    // isHidden checks that each crosshair part was explicitly hidden, not merely not yet shown.
    for (QWidget* parte : std::initializer_list<QWidget*>{janela->Mira->Ex, janela->Mira->Ey,
                                                          janela->Mira->PanelLat, janela->Mira->PanelLon})
      EXPECT_TRUE(parte->isHidden()) << parte->objectName().toStdString();
    EXPECT_EQ(TextoCaixa(*janela, 0), "");
    for (QWidget* entrada :
         {static_cast<QWidget*>(janela->Calculalalo), static_cast<QWidget*>(janela->BtnRelat),
          static_cast<QWidget*>(janela->LBLocalidade), static_cast<QWidget*>(janela->Map1)})
      EXPECT_FALSE(entrada->isEnabled()) << entrada->objectName().toStdString();
    for (QAction* item :
         {janela->VerRelatorio, janela->GraficoMensal, janela->CopiarValores, janela->ExportarCsv})
      EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    // The title carries nothing beyond its fixed text after the failed load.
    EXPECT_EQ(janela->windowTitle(), "Tormalis RS");
  }
}

// Fechar keeps the last chosen row, 12, in the state and hides the window.
TEST_F(Inicio, FecharGuardaAEntradaEscolhidaEFecha) {
  CriarPastaDadosFixture(pasta.Caminho());
  auto janela = AbrirJanela(pasta);
  janela->LBLocalidade->setCurrentRow(12);
  janela->BtnOk->click();
  EXPECT_EQ(janela->Estado().IndiceLocalidade(), 12);
  EXPECT_FALSE(janela->isVisible());
}

TEST_F(Inicio, EnterNumBotaoApertaEsseBotao) {
  CriarPastaDadosFixture(pasta.Caminho());
  auto janela = AbrirJanela(pasta);
  // A zero latitude makes Calcular raise a message, so exactly one message proves that Enter on
  // the button ran Calcular instead of closing the window.
  janela->PrecLaAux->DefinirTexto(
      "00\xB0"
      "00'00\"");
  Digitar(janela->Calculalalo, Qt::Key_Return);
  ASSERT_EQ(mensagens.lista.size(), 1u) << "Calcular ran";
  EXPECT_TRUE(janela->isVisible());
}

// Enter where something was typed or chosen computes it and the window
// stays; where nothing is typed (a result box) it presses "Fechar".
struct CasoEnter {
  // nome names the instance. alvo returns the widget that receives Enter. fecha says whether the
  // window must close.
  const char* nome;
  std::function<QWidget*(TFConsulta&)> alvo;
  bool fecha;
};

// Adds the Enter case as a parameter to Inicio's folder and message capture.
class CasosEnter : public Inicio, public ::testing::WithParamInterface<CasoEnter> {};

TEST_P(CasosEnter, CalculaNaEntradaOuFechaForaDela) {
  CriarPastaDadosFixture(pasta.Caminho());
  auto janela = AbrirJanela(pasta);
  const std::string latitude =
                        "29\xB0"
                        "00'00\"",
                    longitude =
                        "50\xB0"
                        "30'00\"";
  janela->PrecLaAux->DefinirTexto(latitude);
  janela->PrecLoAux->DefinirTexto(longitude);
  // Typed latitude, longitude and altitude 120 are what Enter must compute for the box cases.
  janela->spbAlt->setValue(120);
  QWidget* alvo = GetParam().alvo(*janela);
  const bool lista = alvo == janela->LBLocalidade;
  if (lista) {
    janela->LBLocalidade->setCurrentRow(12);
    janela->PrecLaAux->DefinirTexto(latitude);  // what the list query wrote, typed over
  }
  Digitar(alvo, Qt::Key_Return);
  EXPECT_EQ(janela->isVisible(), !GetParam().fecha);
  // The closing case stops here; a hidden window has nothing left to compare.
  if (GetParam().fecha) return;
  EXPECT_TRUE(mensagens.lista.empty());
  if (lista) {
    EXPECT_EQ(janela->Estado().IndiceLocalidade(), 12);
    // Queried again: the box shows the record's text once more.
    EXPECT_EQ(Texto(janela->PrecLaAux), LocalidadesFixture()[12].Latitude);
  } else {
    // Enter in an input box computes the typed values. The report coordinates equal the typed text
    // and the altitude is 120.
    EXPECT_EQ(janela->Estado().LatitudeRelat(), latitude);
    EXPECT_EQ(janela->Estado().LongitudeRelat(), longitude);
    EXPECT_EQ(janela->Estado().AltitudeM(), 120);
  }
}

// Five cases named by nome. Only the result box closes the window; every other target computes and
// stays.
INSTANTIATE_TEST_SUITE_P(
    Casos, CasosEnter,
    ::testing::Values(CasoEnter{"Latitude", [](TFConsulta& j) -> QWidget* { return j.PrecLaAux; }, false},
                      CasoEnter{"Longitude", [](TFConsulta& j) -> QWidget* { return j.PrecLoAux; }, false},
                      CasoEnter{"Altitude", [](TFConsulta& j) -> QWidget* { return j.spbAlt; }, false},
                      CasoEnter{"ListaDeMunicipios", [](TFConsulta& j) -> QWidget* { return j.LBLocalidade; },
                                false},
                      CasoEnter{"CaixaDeResultadoFecha",
                                [](TFConsulta& j) -> QWidget* { return j.PageControl1->Caixa(0); }, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// F1 reports the help context of the focused control or, failing that, of its parents. The list
// and the spin box each give 7, while result box 0 gives no topic, so two topics are expected from
// three presses.
TEST_F(Inicio, F1PedeAAjudaDoControleComFocoOuDeSeusPais) {
  CriarPastaDadosFixture(pasta.Caminho());
  auto janela = AbrirJanela(pasta);
  auto ajuda = std::make_shared<AjudaVista>();
  janela->DefinirAjuda(ajuda);
  // Activates the window so that setFocus takes effect before each key press.
  janela->activateWindow();
  for (QWidget* foco : {static_cast<QWidget*>(janela->LBLocalidade), static_cast<QWidget*>(janela->spbAlt),
                        static_cast<QWidget*>(janela->PageControl1->Caixa(0))}) {
    foco->setFocus();
    Digitar(foco, Qt::Key_F1);
  }
  EXPECT_EQ(ajuda->topicos, std::vector<int>({7, 7}));
}

// The set's intervals: a line under each tab's groups, inside the tab and
// whole in its box, with the range of its four values in the boxes' format;
// each box's tooltip has its own. Without them, each line says so.
TEST_F(Inicio, CadaAbaMostraAFaixaDosSeusValores) {
  CriarPastaDadosFixture(pasta.Caminho());
  const std::string dados = pasta.Texto() + "Dados/";
  // Writes an uncertainty file whose ranges all use the factors 0.5 and 2.0. soma comes from
  // SomaRedes on the same folder, tying the file to these networks.
  IncertezaRedes inc;
  inc.soma = SomaRedes(dados);
  inc.nivel = 80;
  inc.metodo = "teste";
  for (FaixaRazao& f : inc.faixas) f = {0.5, 2.0, 8};
  { std::ofstream(dados + kArquivoIncertezaRedes, std::ios::binary) << TextoIncertezaRedes(inc); }
  auto janela = AbrirJanela(pasta);
  const TabelaErosividade& t = janela->Estado().Erosividade();
  const PainelResultados& painel = *janela->PageControl1;
  // Each of the 13 tabs owns four slots. KE>25 is at 4*aba and EI30 at 4*aba+2, so tab 1 uses
  // slots 4 and 6. An EI30 of 1000 gives the range 500 to 2.000.
  for (size_t aba = 0; aba < 13; ++aba) {
    SCOPED_TRACE(aba);
    const QLabel* linha = painel.LinhaFaixa(aba);
    const std::string texto = linha->text().toStdString();
    // EI30 has no decimals and KE>25 has two, the same format the result boxes use.
    const std::string ei30 = FormatarNumero(t[4 * aba + 2] * 0.5, 0, kSeparadoresBrasil) + " \xE2\x80\x93 " +
                             FormatarNumero(t[4 * aba + 2] * 2.0, 0, kSeparadoresBrasil);
    const std::string ke25 = FormatarNumero(t[4 * aba] * 0.5, 2, kSeparadoresBrasil) + " \xE2\x80\x93 " +
                             FormatarNumero(t[4 * aba] * 2.0, 2, kSeparadoresBrasil);
    EXPECT_NE(texto.find("KE>25 F: " + ke25), std::string::npos) << texto;
    EXPECT_NE(texto.find("EI30 F: " + ei30), std::string::npos) << texto;
    EXPECT_NE(painel.Caixa(4 * aba + 2)->toolTip().toStdString().find("faixa prov\xC3\xA1vel: " + ei30),
              std::string::npos);
    // Whole in its box, and the box inside the tab, under the groups.
    EXPECT_LE(linha->fontMetrics().horizontalAdvance(linha->text()), linha->width());
    EXPECT_LE(linha->geometry().bottom(), linha->parentWidget()->height());
    EXPECT_GE(linha->geometry().top(), 61);
  }

  // A second window on a folder that has no uncertainty file.
  PastaTemporaria semArquivo;
  CriarPastaDadosFixture(semArquivo.Caminho());
  auto sem = AbrirJanela(semArquivo);
  for (size_t aba = 0; aba < 13; ++aba) {
    EXPECT_EQ(sem->PageControl1->LinhaFaixa(aba)->text().toStdString(),
              "incerteza n\xC3\xA3o informada pelo conjunto de redes");
    // Without the file, the KE>25 box of each tab has an empty tooltip.
    EXPECT_TRUE(sem->PageControl1->Caixa(4 * aba)->toolTip().isEmpty());
  }
}
