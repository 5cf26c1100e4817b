// SPDX-License-Identifier: GPL-3.0-or-later
// A point on the Lagoa dos Patos, typed or picked on the map: the same
// notice, the same all-zero table, and a report that names no municipality.
#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QTextBrowser>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "query/EditGiro.h"
#include "query/EditMascara.h"
#include "report/TFRelatorioErosividade.h"
#include "tests/query/test_consulta_apoio.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/FixturePastaDados.h"
#include "tests/support/NomeCaso.h"
#include "texto_qt/TextoQt.h"

using namespace tormalis;
using namespace tormalis::teste;

namespace {

// nome names the case. escolher picks the lagoon point on the window, either by typing coordinates
// or by using the map.
struct Caminho {
  const char* nome;
  std::function<void(TFConsulta&)> escolher;
};

// Lets gtest print a Caminho by its name instead of by its bytes.
void PrintTo(const Caminho& caminho, std::ostream* saida) { *saida << caminho.nome; }

class LagoaNaJanela : public ::testing::TestWithParam<Caminho> {
 protected:
  // Start-up must be clean and on "Localidade 306". An empty name after the lagoon query then
  // proves the old name was cleared.
  void SetUp() override {
    CriarPastaDadosFixture(pasta.Caminho());
    janela = AbrirJanela(pasta);
    ASSERT_TRUE(mensagens.lista.empty());
    // The start-up's municipality, whose name must not stick to the lagoon.
    ASSERT_EQ(janela->Estado().Localidade(), "Localidade 306");
  }
  // Override cursors stack, so each one is popped. A cursor left behind would carry over to later
  // tests, because it belongs to the whole application.
  void TearDown() override {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }

  PastaTemporaria pasta;
  MensagensCapturadas mensagens;
  // Created in SetUp, after the folder has been filled.
  std::unique_ptr<TFConsulta> janela;
};

TEST_P(LagoaNaJanela, AvisoTabelaZeradaERelatorioSemMunicipio) {
  GetParam().escolher(*janela);
  // Exactly one message, of type Informacao, whichever path picked the point.
  ASSERT_EQ(mensagens.lista.size(), 1u);
  EXPECT_EQ(mensagens.lista[0].tipo, Mensagem::Tipo::Informacao);
  EXPECT_EQ(mensagens.lista[0].texto, "Localidade sobre a Lagoa dos Patos, escolha outra localidade.");
  const EstadoConsulta& estado = janela->Estado();
  EXPECT_EQ(estado.AltitudeM(), -9999);
  EXPECT_EQ(estado.Localidade(), "");
  EXPECT_EQ(estado.Erosividade(), TabelaErosividade{});
  // All 52 boxes show zero. Slots with index%4 below 2 use two decimals: slot 5 gives "0,00" and
  // slot 6 gives "0".
  for (size_t slot = 0; slot < 52; ++slot)
    EXPECT_EQ(TextoCaixa(*janela, slot), slot % 4 < 2 ? "0,00" : "0") << slot;

  QString texto;
  // Clicks Relatório and reads the plain text of the modal report while it is open.
  EXPECT_TRUE(ComJanelaModal([&] { janela->BtnRelat->click(); },
                             [&](QWidget* modal) {
                               auto* relatorio = qobject_cast<TFRelatorioErosividade*>(modal);
                               ASSERT_NE(relatorio, nullptr);
                               texto = relatorio->Viewer->toPlainText();
                             }));
  // The report must not keep the start-up name. It must show "0 m" although the state's altitude
  // is -9999, and it must include the latitude text.
  EXPECT_FALSE(texto.contains(QStringLiteral("Localidade 306"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("0 m"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(ParaQString(estado.LatitudeRelat())));
  // Opening the report adds no message.
  EXPECT_EQ(mensagens.lista.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Casos, LagoaNaJanela,
                         testing::Values(Caminho{"Digitada",
                                                 [](TFConsulta& janela) {
                                                   janela.PrecLaAux->DefinirTexto(
                                                       "31\xB0"
                                                       "00'00\"");
                                                   janela.PrecLoAux->DefinirTexto(
                                                       "51\xB0"
                                                       "30'00\"");
                                                   // The typed altitude 200 is overridden: the lagoon
                                                   // case sets the state's altitude to -9999.
                                                   janela.spbAlt->setValue(200);
                                                   janela.Calculalalo->click();
                                                 }},
                                         Caminho{"Clicada",
                                                 [](TFConsulta& janela) {
                                                   // The pointer is moved onto the lagoon pixel before
                                                   // the button is released at that same pixel.
                                                   const QPoint pixel = PixelDoPonto(kPontoLagoa);
                                                   MoverPonteiro(janela, pixel);
                                                   SoltarBotao(janela, pixel);
                                                 }}),
                         PeloNome());

}  // namespace
