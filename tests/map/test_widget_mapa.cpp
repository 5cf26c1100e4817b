// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "map/WidgetMapa.h"
#include "map_core/CamadasMapa.h"
#include "map_core/QuadroMapa.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

// Takes the absolute values, so negative degrees reach LongitudeParaX and LatitudeParaY as
// positive numbers; the results are truncated to whole pixels.
QPoint PixelDe(const PontoMapa& p) {
  return {static_cast<int>(LongitudeParaX(std::abs(p.Longitude))),
          static_cast<int>(LatitudeParaY(std::abs(p.Latitude)))};
}

// Layer colours are integers with red in the low byte: a Cor of 0x0000FF paints qRgb(255, 0, 0),
// as a test below checks.
QRgb Rgb(uint32_t bbggrr) { return CorDaCamada(bbggrr).rgb(); }

class WidgetMapaTeste : public ::testing::Test {
 protected:
  // Writes the fixture shapefiles before connecting; an ASSERT in SetUp ends the test, so no test
  // runs on an unconnected map.
  void SetUp() override {
    teste::EscreverShapesFixture(dados_);
    ASSERT_TRUE(ConectaMapa(*mapa_, dados_.string()));
  }

  teste::PastaTemporaria pasta_;
  // Members are built in declaration order: dados_ needs pasta_, and widget_ needs mapa_ built
  // before it.
  std::filesystem::path dados_ = pasta_.Caminho() / "Dados";
  std::shared_ptr<Mapa> mapa_ = std::make_shared<Mapa>();
  WidgetMapa widget_{mapa_};
};

struct CasoPixel {
  const char* onde;
  QPoint pixel;
  QRgb cor;
};

// One pixel of each layer's colour, and of the background, at known places.
std::vector<CasoPixel> PixelsConhecidos() {
  // A point on the state's western edge, where the limit layer draws.
  const QPoint bordaOeste = PixelDe({-30.0, teste::kEstadoOeste});
  return {
      {"fora do estado", PixelDe(teste::kPontoFora), CorFundoMapa},
      {"faixa sem municipio", PixelDe(teste::kPontoFaixa), CorFundoMapa},
      {"municipio oeste", PixelDe(teste::kPontoOeste), Rgb(CorPadraoCamada)},
      {"municipio leste", PixelDe(teste::kPontoLeste), Rgb(CorPadraoCamada)},
      {"lagoa", PixelDe(teste::kPontoLagoa), Rgb(CorLagoa)},
      {"limite do estado", bordaOeste, Rgb(CorLimite)},
  };
}

// Checks the file starts with "BM", has the map's size and shows the expected colour at each known
// pixel. The image read back is then converted to the widget image's format before the whole-image
// comparison, since a BMP may load in another format.
TEST_F(WidgetMapaTeste, BitmapExportadoTemOTamanhoEAsCoresDasCamadas) {
  const QString arquivo = QString::fromStdString((pasta_.Caminho() / "imagemRS.bmp").string());
  ASSERT_TRUE(widget_.ExportarImagem(arquivo));
  ASSERT_EQ(teste::LerArquivoInteiro(arquivo.toStdString()).substr(0, 2), "BM");

  const QImage lida(arquivo, "BMP");
  ASSERT_EQ(lida.size(), QSize(LadoMapa, LadoMapa));
  for (const CasoPixel& caso : PixelsConhecidos()) {
    SCOPED_TRACE(caso.onde);
    EXPECT_EQ(lida.pixel(caso.pixel), caso.cor);
  }
  EXPECT_EQ(lida, widget_.Imagem().convertToFormat(lida.format()));
}

// Adding the report outline must repaint the edge pixel in its colour, and removing it must give
// back the first image exactly.
TEST_F(WidgetMapaTeste, ContornoDoRelatorioCobreOLimiteEnquantoEstaNaPilha) {
  const QPoint borda = PixelDe({-30.0, teste::kEstadoOeste});
  const QImage antes = widget_.Imagem();

  AdicionaContornoRelatorio(*mapa_, dados_.string());
  EXPECT_EQ(widget_.Imagem().pixel(borda), Rgb(CorContornoRelatorio));

  RemoveContornoRelatorio(*mapa_);
  EXPECT_EQ(widget_.Imagem(), antes);
}

TEST_F(WidgetMapaTeste, CorMudadaDepoisDeAdicionarApareceNaImagem) {
  // Draws once first, so the test shows that a colour changed afterwards still reaches the next
  // image; layer 0 is the lagoon, and 0x0000FF must come out red.
  widget_.Imagem();
  mapa_->Layers[0].Cor = 0x0000FF;
  EXPECT_EQ(widget_.Imagem().pixel(PixelDe(teste::kPontoLagoa)), qRgb(255, 0, 0));
}

// The drawing and the pixel-to-point conversion share the frame: every pixel
// painted as a municipality or the lagoon is found there by the lookups.
TEST_F(WidgetMapaTeste, CadaPixelPintadoEAchadoPelaConsultaDoMesmoPixel) {
  // Each pixel is turned back into a point through PontoDoPixel, and every pixel painted as a
  // municipality or the lagoon must be found by the matching lookup. The counts of 50000 and 1000
  // show that the layers were drawn at all.
  const QImage imagem = widget_.Imagem();
  int municipios = 0;
  int lagoa = 0;
  std::string nome;
  for (int y = 0; y < LadoMapa; ++y) {
    for (int x = 0; x < LadoMapa; ++x) {
      const QRgb cor = imagem.pixel(x, y);
      const PontoMapa p = mapa_->PontoDoPixel(static_cast<float>(x), static_cast<float>(y));
      if (cor == Rgb(CorPadraoCamada)) {
        ++municipios;
        ASSERT_TRUE(MunicipioNoPonto(*mapa_, p, nome)) << x << "," << y;
      } else if (cor == Rgb(CorLagoa)) {
        ++lagoa;
        ASSERT_TRUE(PontoNaLagoa(*mapa_, p)) << x << "," << y;
      }
    }
  }
  EXPECT_GT(municipios, 50000);
  EXPECT_GT(lagoa, 1000);
}

TEST_F(WidgetMapaTeste, TamanhoFixoDaJanela) {
  EXPECT_EQ(widget_.size(), QSize(LadoMapa, LadoMapa));
  EXPECT_EQ(widget_.minimumSize(), widget_.maximumSize());
}

TEST_F(WidgetMapaTeste, EventosDoPonteiroChegamComBotaoModificadoresEPixel) {
  Qt::KeyboardModifiers movModificadores;
  QPoint movimento(-1, -1);
  Qt::MouseButton botao = Qt::NoButton;
  QPoint solto(-1, -1);
  // The lambdas capture by reference, so the locals record what each signal delivers.
  QObject::connect(&widget_, &WidgetMapa::MovimentoPonteiro, [&](Qt::KeyboardModifiers m, int x, int y) {
    movModificadores = m;
    movimento = {x, y};
  });
  QObject::connect(&widget_, &WidgetMapa::BotaoSolto,
                   [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
                     botao = b;
                     solto = {x, y};
                   });

  // Fractional positions are truncated: 10.6, 20.2 arrives as 10, 20, not 11, 20.
  QMouseEvent mover(QEvent::MouseMove, QPointF(10.6, 20.2), QPointF(10.6, 20.2), Qt::NoButton, Qt::NoButton,
                    Qt::ShiftModifier);
  QCoreApplication::sendEvent(&widget_, &mover);
  QMouseEvent soltar(QEvent::MouseButtonRelease, QPointF(449, 0), QPointF(449, 0), Qt::RightButton,
                     Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget_, &soltar);

  EXPECT_EQ(movimento, QPoint(10, 20));
  EXPECT_EQ(movModificadores, Qt::ShiftModifier);
  EXPECT_EQ(botao, Qt::RightButton);
  EXPECT_EQ(solto, QPoint(449, 0));
}

TEST_F(WidgetMapaTeste, MapaDesabilitadoDesabilitaAJanelaENaoDaEventos) {
  int eventos = 0;
  QObject::connect(&widget_, &WidgetMapa::MovimentoPonteiro, [&] { ++eventos; });
  // Disabling the map disables the widget, and the move sent afterwards emits no signal.
  mapa_->DefinirHabilitado(false);
  EXPECT_FALSE(widget_.isEnabled());
  QMouseEvent mover(QEvent::MouseMove, QPointF(10, 20), QPointF(10, 20), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&widget_, &mover);
  EXPECT_EQ(eventos, 0);
  mapa_->DefinirHabilitado(true);
  EXPECT_TRUE(widget_.isEnabled());
}

// Without data the map stays disconnected, the widget is disabled, and the image is only the
// background colour in RGB32.
TEST(WidgetMapaSemDados, PastaInexistenteDeixaAJanelaDesabilitadaESoFundo) {
  teste::PastaTemporaria pasta;
  auto mapa = std::make_shared<Mapa>();
  WidgetMapa widget(mapa);
  EXPECT_FALSE(ConectaMapa(*mapa, (pasta.Caminho() / "Dados").string()));
  EXPECT_FALSE(widget.isEnabled());
  QImage fundo(LadoMapa, LadoMapa, QImage::Format_RGB32);
  fundo.fill(CorFundoMapa);
  EXPECT_EQ(widget.Imagem(), fundo);
}

}  // namespace
}  // namespace tormalis
