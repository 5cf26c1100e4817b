// SPDX-License-Identifier: GPL-3.0-or-later
// The report button and menu item, the about box and the hidden help items.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

#include "app/Ajuda.h"
#include "app/Sobre.h"
#include "map_core/Mapa.h"
#include "query/EditMascara.h"
#include "report/TFRelatorioErosividade.h"
#include "tests/query/test_consulta_apoio.h"
#include "tests/support/FixturePastaDados.h"
#include "texto_qt/TextoQt.h"

using namespace tormalis;
using namespace tormalis::teste;

namespace {

// Records each help request as a word, in the order made. Topico drops its argument, so a test can
// see that a topic was asked for but not which one.
class AjudaVista : public ServicoAjuda {
 public:
  std::vector<std::string> pedidos;
  void Conteudo() override { pedidos.push_back("conteudo"); }
  void ProcurarPalavra() override { pedidos.push_back("palavra"); }
  void Topico(int) override { pedidos.push_back("topico"); }
};

class Menus : public ::testing::Test {
 protected:
  // The data folder is filled before the window opens so the window can read from it. The
  // assertion means any later message in mensagens comes from the test's own actions.
  void SetUp() override {
    CriarPastaDadosFixture(pasta.Caminho());
    janela = AbrirJanela(pasta);
    ASSERT_TRUE(mensagens.lista.empty());
  }
  // Members are destroyed in reverse order of declaration, so janela goes first, while the folder
  // and the message capture still exist.
  PastaTemporaria pasta;
  MensagensCapturadas mensagens;
  std::unique_ptr<TFConsulta> janela;
};

}  // namespace

TEST_F(Menus, ORelatorioMostraAConsultaAtualEDeixaOMapaComoEstava) {
  // Layer count before the report. While the report is open the map has exactly one extra layer,
  // and it must be gone again afterwards.
  const int camadas = janela->ModeloMapa().Layers.Quantidade();
  // Two routes to the same report. Running the same checks on both also shows that the first run
  // left the map and state as they were.
  const std::function<void()> acoes[] = {[&] { janela->BtnRelat->click(); },
                                         [&] { janela->VerRelatorio->trigger(); }};
  for (const auto& acao : acoes) {
    QString texto;
    int camadasDurante = 0;
    // The inspection runs while the modal window is still open, so the text and the layer count
    // are taken from inside it.
    EXPECT_TRUE(ComJanelaModal(acao, [&](QWidget* modal) {
      auto* relatorio = qobject_cast<TFRelatorioErosividade*>(modal);
      ASSERT_NE(relatorio, nullptr);
      texto = relatorio->Viewer->toPlainText();
      camadasDurante = janela->ModeloMapa().Layers.Quantidade();
    })) << "no modal window opened";
    EXPECT_TRUE(texto.contains(ParaQString(janela->Estado().Localidade()))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(ParaQString(janela->Estado().LatitudeRelat())));
    EXPECT_EQ(camadasDurante, camadas + 1);
    EXPECT_EQ(janela->ModeloMapa().Layers.Quantidade(), camadas);
  }
  EXPECT_TRUE(std::filesystem::exists(pasta.Caminho() / "imagemRS.bmp"));
  EXPECT_TRUE(mensagens.lista.empty());
}

TEST_F(Menus, NaVoltaDeUmaJanelaModalNadaEhPreparadoDeNovo) {
  janela->LBLocalidade->setCurrentRow(5);
  // The literal is split so the hex escape ends at two digits; without the split, the zeros after
  // it would be read as part of the same escape.
  janela->PrecLaAux->DefinirTexto(
      "31\xB0"
      "00'00\"");
  const EstadoConsulta estado = janela->Estado();
  const QString caixa = janela->findChild<QLineEdit*>("Edit5")->text();
  // The inspection does nothing: only the round trip through the modal window matters here.
  EXPECT_TRUE(ComJanelaModal([&] { janela->BtnRelat->click(); }, [](QWidget*) {}));
  EXPECT_TRUE(ComJanelaModal([&] { janela->Sobre1->trigger(); }, [](QWidget*) {}));
  // Lets any work queued on the return from the dialogs run before the checks, so any preparation
  // that is done again would show up in them.
  QApplication::processEvents();
  EXPECT_EQ(janela->LBLocalidade->currentRow(), 5);
  EXPECT_EQ(Texto(janela->PrecLaAux),
            "31\xB0"
            "00'00\"");
  EXPECT_EQ(janela->Estado(), estado);
  EXPECT_EQ(janela->findChild<QLineEdit*>("Edit5")->text(), caixa);
}

TEST_F(Menus, SobreMostraACaixaSobre) {
  EXPECT_TRUE(
      ComJanelaModal([&] { janela->Sobre1->trigger(); },
                     [](QWidget* modal) { EXPECT_NE(dynamic_cast<TFSobreErosividade*>(modal), nullptr); }));
}

TEST_F(Menus, OsItensOcultosDeAjudaPedemAAjuda) {
  auto ajuda = std::make_shared<AjudaVista>();
  janela->DefinirAjuda(ajuda);
  janela->Contedo1->trigger();
  // These two items are expected to reach Conteudo and ProcurarPalavra in that order, and never
  // Topico.
  janela->ObterAjudaSobre->trigger();
  EXPECT_EQ(ajuda->pedidos, std::vector<std::string>({"conteudo", "palavra"}));
}
