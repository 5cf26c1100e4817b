// SPDX-License-Identifier: GPL-3.0-or-later
// Tracking the pointer over the map and picking a point with a release.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

#include "base/FormatoNumero.h"
#include "location/Grade.h"
#include "location/Graus.h"
#include "map/WidgetMapa.h"
#include "map_core/Mapa.h"
#include "map_core/QuadroMapa.h"
#include "query/EditGiro.h"
#include "query/EditMascara.h"
#include "tests/query/test_consulta_apoio.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/FixturePastaDados.h"

using namespace tormalis;
using namespace tormalis::teste;

namespace {

// What both coordinate boxes show once the pointer leaves the state. The literal is split so the
// hex escape stops before the following zeros.
constexpr const char* kZero =
    "00\xB0"
    "00'00\"";

class Ponteiro : public ::testing::Test {
 protected:
  void SetUp() override {
    CriarPastaDadosFixture(pasta.Caminho());
    janela = AbrirJanela(pasta);
    ASSERT_TRUE(mensagens.lista.empty());
  }
  // Override cursors form a stack in Qt; popping every entry keeps a cursor set by the window in
  // one test from showing up in the next.
  void TearDown() override {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }

  // Shape of the top override cursor, or BitmapCursor when none is set. None of these tests
  // expects BitmapCursor, so it serves only as a "no override" marker.
  Qt::CursorShape Cursor() const {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BitmapCursor;
  }

  // What the map answers for a pixel, in degrees south and west.
  PontoMapa Ponto(QPoint pixel) const {
    // The map may return signed values; taking absolute values gives the unsigned degrees that
    // GrausParaDMS turns into the text the boxes hold.
    const PontoMapa p = janela->ModeloMapa().PontoDoPixel(pixel.x(), pixel.y());
    return {std::fabs(p.Latitude), std::fabs(p.Longitude)};
  }
  // Works out the expected altitude on its own, by reading the altitude grid at the row and column
  // of the point under the pixel.
  int32_t AltitudeSob(QPoint pixel) const {
    const PontoMapa p = Ponto(pixel);
    return AltitudeGrade(janela->Redes().GradeAltitude, LinhaGrade(p.Latitude), ColunaGrade(p.Longitude));
  }
  // Expected erosivity table for the pixel. It uses the same networks the window holds, the
  // point's degrees-minutes-seconds text, the altitude under the pixel and a default-built
  // TConsulta.
  TabelaErosividade TabelaEm(QPoint pixel) const {
    const PontoMapa p = Ponto(pixel);
    TabelaErosividade tabela;
    CalcularErosividadeRede(GrausParaDMS(p.Latitude), GrausParaDMS(p.Longitude), AltitudeSob(pixel),
                            janela->Redes().Redes, TConsulta(), tabela);
    return tabela;
  }

  // A pick needs a move and then a release; a release with no fresh move does nothing (see
  // SegundoSoltarSemMoverNaoFazNada).
  void Escolher(QPoint pixel, Qt::MouseButton botao = Qt::LeftButton) {
    MoverPonteiro(*janela, pixel);
    SoltarBotao(*janela, pixel, botao);
  }

  PastaTemporaria pasta;
  MensagensCapturadas mensagens;
  std::unique_ptr<TFConsulta> janela;
};

}  // namespace

TEST_F(Ponteiro, DentroDoEstadoAsCaixasSeguemOPonteiro) {
  const EstadoConsulta antes = janela->Estado();
  const int exLeft = janela->Mira->ExLeft();
  const QPoint pixel = PixelDoPonto(kPontoLeste);
  MoverPonteiro(*janela, pixel);
  // Inside the state the pointer becomes a pointing hand. Outside it is an arrow, and after a pick
  // it is a cross.
  EXPECT_EQ(Cursor(), Qt::PointingHandCursor);
  const PontoMapa p = Ponto(pixel);
  EXPECT_EQ(Texto(janela->PrecLaAux), GrausParaDMS(p.Latitude));
  EXPECT_EQ(Texto(janela->PrecLoAux), GrausParaDMS(p.Longitude));
  // The altitude box shows the grid value under the pointer, even though the query's altitude is
  // left unchanged.
  EXPECT_EQ(janela->spbAlt->value(), AltitudeSob(pixel));
  // Only the coordinates follow; the query's altitude, results and crosshair stay.
  EXPECT_EQ(janela->Estado().LatGraus(), p.Latitude);
  EXPECT_EQ(janela->Estado().AltitudeM(), antes.AltitudeM());
  EXPECT_EQ(janela->Estado().Erosividade(), antes.Erosividade());
  EXPECT_EQ(janela->Mira->ExLeft(), exLeft);
  EXPECT_TRUE(mensagens.lista.empty());
}

TEST_F(Ponteiro, ForaDoEstadoAsCaixasEAAltitudeVoltamAoInicio) {
  MoverPonteiro(*janela, PixelDoPonto(kPontoLeste));
  const EstadoConsulta dentro = janela->Estado();
  // Leaving the state resets the boxes and the altitude spin box. The query state stays exactly as
  // it was after the move inside.
  MoverPonteiro(*janela, PixelDoPonto(kPontoFora));
  EXPECT_EQ(Cursor(), Qt::ArrowCursor);
  EXPECT_EQ(Texto(janela->PrecLaAux), kZero);
  EXPECT_EQ(Texto(janela->PrecLoAux), kZero);
  EXPECT_EQ(janela->spbAlt->value(), 0);
  EXPECT_EQ(janela->Estado(), dentro);
}

TEST_F(Ponteiro, SoltarDepoisDeMoverDentroEscolheOPonto) {
  const QPoint pixel = PixelDoPonto(kPontoLeste);
  Escolher(pixel);
  ASSERT_TRUE(mensagens.lista.empty());
  const EstadoConsulta& estado = janela->Estado();
  const PontoMapa p = Ponto(pixel);
  EXPECT_EQ(estado.Latitude(), GrausParaDMS(p.Latitude));
  EXPECT_EQ(estado.Longitude(), GrausParaDMS(p.Longitude));
  // After a pick, the report coordinates equal the query coordinates.
  EXPECT_EQ(estado.LatitudeRelat(), estado.Latitude());
  EXPECT_EQ(estado.LongitudeRelat(), estado.Longitude());
  EXPECT_EQ(estado.AltitudeM(), AltitudeSob(pixel));
  EXPECT_EQ(estado.Localidade(), kNomeLeste);
  EXPECT_EQ(estado.Erosividade(), TabelaEm(pixel));
  EXPECT_EQ(TextoCaixa(*janela, 3), FormatarNumero(estado.Erosividade()[3], 0, kSeparadoresBrasil));
  EXPECT_EQ(Texto(janela->PrecLaAux), estado.Latitude());
  EXPECT_EQ(Texto(janela->Mira->PanelLat), estado.Latitude());
  EXPECT_EQ(Texto(janela->Mira->PanelLon), estado.Longitude());
  // Picking on the map clears any selection in the locality list.
  EXPECT_EQ(janela->LBLocalidade->selectedItems().size(), 0);
  // The crosshair lands on the pixel clicked.
  EXPECT_EQ(janela->Mira->ExLeft(), pixel.x() + 5);
  // Fixed offsets: a pixel at (100, 200) puts ExLeft at 105 and EyTop at 208.
  EXPECT_EQ(janela->Mira->EyTop(), pixel.y() + 8);
  // The crosshair lines are placed in central-widget coordinates, so the map pixel is mapped into
  // them before the positions are compared.
  const QPoint naJanela = janela->Map1->mapTo(janela->centralWidget(), pixel);
  EXPECT_EQ(janela->Mira->Ex->x(), naJanela.x());
  EXPECT_EQ(janela->Mira->Ey->y(), naJanela.y());
  EXPECT_TRUE(janela->Mira->Ex->isVisible());
  EXPECT_EQ(Cursor(), Qt::CrossCursor);
}

TEST_F(Ponteiro, TodoBotaoEscolhe) {
  // Right and middle buttons pick as well. Each uses a different point, so the second pick really
  // moves the crosshair. The button is printed when a check fails.
  for (Qt::MouseButton botao : {Qt::RightButton, Qt::MiddleButton}) {
    const QPoint pixel = PixelDoPonto(botao == Qt::RightButton ? kPontoLeste : kPontoOeste);
    Escolher(pixel, botao);
    EXPECT_EQ(janela->Mira->ExLeft(), pixel.x() + 5) << botao;
    EXPECT_EQ(Cursor(), Qt::CrossCursor);
  }
}

TEST_F(Ponteiro, SegundoSoltarSemMoverNaoFazNada) {
  Escolher(PixelDoPonto(kPontoLeste));
  const EstadoConsulta depois = janela->Estado();
  // Choosing another list row changes the state, so the release below can be checked against that
  // new state.
  janela->LBLocalidade->setCurrentRow(4);
  const EstadoConsulta outra = janela->Estado();
  ASSERT_NE(outra, depois);
  // A release at another point with no move before it must leave both the state and the list row
  // untouched.
  SoltarBotao(*janela, PixelDoPonto(kPontoOeste));
  EXPECT_EQ(janela->Estado(), outra);
  EXPECT_EQ(janela->LBLocalidade->currentRow(), 4);
}

TEST_F(Ponteiro, SoltarForaDepoisDeMoverDentroCalculaOUltimoPontoDentro) {
  const int32_t altitudeDaConsulta = janela->Estado().AltitudeM();
  const QPoint dentro = PixelDoPonto(kPontoLeste);
  MoverPonteiro(*janela, dentro);
  const QPoint fora = PixelDoPonto(kPontoFora);
  SoltarBotao(*janela, fora);
  const EstadoConsulta& estado = janela->Estado();
  EXPECT_EQ(estado.Latitude(), GrausParaDMS(Ponto(dentro).Latitude));
  // The last point inside gives the coordinates and the table, but the state keeps the altitude it
  // had before the move.
  EXPECT_EQ(estado.AltitudeM(), altitudeDaConsulta);
  EXPECT_EQ(estado.Erosividade(), TabelaEm(dentro));
  EXPECT_EQ(janela->Mira->ExLeft(), dentro.x() + 5);
  EXPECT_EQ(Cursor(), Qt::CrossCursor);
}

TEST_F(Ponteiro, EscolhaNumVaoNaoTemNome) {
  // A named pick first, so the empty name below shows the name was cleared rather than never set.
  Escolher(PixelDoPonto(kPontoOeste));
  ASSERT_EQ(janela->Estado().Localidade(), kNomeOeste);
  const QPoint faixa = PixelDoPonto(kPontoFaixa);
  Escolher(faixa);
  EXPECT_EQ(janela->Estado().Localidade(), "");
  EXPECT_EQ(janela->Estado().Latitude(), GrausParaDMS(Ponto(faixa).Latitude));
  EXPECT_EQ(janela->Estado().Erosividade(), TabelaEm(faixa));
}
