// SPDX-License-Identifier: GPL-3.0-or-later
// Queries by municipality and by typed coordinates, with their errors.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "base/FormatoNumero.h"
#include "location/Graus.h"
#include "map_core/QuadroMapa.h"
#include "query/EditGiro.h"
#include "query/EditMascara.h"
#include "tests/query/test_consulta_apoio.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/FixturePastaDados.h"
#include "texto_qt/TextoQt.h"

using namespace tormalis;
using namespace tormalis::teste;

namespace {

// Zero in every field, typed into both boxes; the window rejects it at the latitude check and
// reports only that.
constexpr const char* kZero =
    "00\xB0"
    "00'00\"";

// Formats each field with at least two digits, so DMS(54, 75, 0) keeps the out-of-range 75 minutes
// exactly as a person would type them; snprintf cuts off any text longer than the 16-byte buffer.
std::string DMS(int g, int m, int s) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d\xB0%02d'%02d\"", g, m, s);
  return texto;
}

// Each test gets a fresh data folder and a freshly opened window; SetUp asserts that opening
// raised no message, so every later count of messages starts from zero.
class Consultas : public ::testing::Test {
 protected:
  void SetUp() override {
    CriarPastaDadosFixture(pasta.Caminho());
    janela = AbrirJanela(pasta);
    ASSERT_TRUE(mensagens.lista.empty());
  }

  // The three values go into the boxes before the click because the compute button reads the boxes
  // when it runs.
  void Calcular(const std::string& lat, const std::string& lon, int altitude) {
    janela->PrecLaAux->DefinirTexto(lat);
    janela->PrecLoAux->DefinirTexto(lon);
    janela->spbAlt->setValue(altitude);
    janela->Calculalalo->click();
  }

  // What the window shows of the current point.
  struct Vista {
    // With the defaulted == below, one comparison of two snapshots catches a change in any of
    // these fields at once.
    std::string lat, lon, rotuloLat, rotuloLon, caixa0;
    int alt, exLeft, eyTop;
    QPoint ex, ey;
    bool miraVisivel;
    bool operator==(const Vista&) const = default;
  };
  // Visibility is read from the vertical line only.
  Vista Vendo() const {
    return {Texto(janela->PrecLaAux),      Texto(janela->PrecLoAux),     Texto(janela->Mira->PanelLat),
            Texto(janela->Mira->PanelLon), TextoCaixa(*janela, 0),       janela->spbAlt->value(),
            janela->Mira->ExLeft(),        janela->Mira->EyTop(),        janela->Mira->Ex->pos(),
            janela->Mira->Ey->pos(),       janela->Mira->Ex->isVisible()};
  }

  // Members are destroyed in reverse order, so the window is closed before the message capture and
  // the temporary folder go away.
  PastaTemporaria pasta;
  MensagensCapturadas mensagens;
  std::unique_ptr<TFConsulta> janela;
};

}  // namespace

TEST_F(Consultas, EscolherUmaEntradaConsultaSeuRegistro) {
  const auto registros = LocalidadesFixture();
  janela->LBLocalidade->setCurrentRow(7);
  const EstadoConsulta& estado = janela->Estado();
  EXPECT_EQ(estado.IndiceLocalidade(), 7);
  EXPECT_EQ(estado.Localidade(), registros[7].Nome);
  EXPECT_EQ(estado.Latitude(), registros[7].Latitude);
  EXPECT_EQ(Texto(janela->PrecLoAux), registros[7].Longitude);
  EXPECT_EQ(janela->MiraX(), LongitudeParaX(DMSParaGraus(registros[7].Longitude)));
  EXPECT_EQ(janela->Mira->ExLeft(), static_cast<int>(janela->MiraX()) + 5);
  EXPECT_EQ(janela->Mira->EyTop(), static_cast<int>(janela->MiraY()) + 8);
  // Slot 48 is a KE slot (48 % 4 = 0), so two decimals are expected.
  EXPECT_EQ(TextoCaixa(*janela, 48), FormatarNumero(estado.Erosividade()[48], 2, kSeparadoresBrasil));
}

TEST_F(Consultas, RegistroForaDoQuadroEhRecusadoENadaMuda) {
  const EstadoConsulta antes = janela->Estado();
  const Vista vistaAntes = Vendo();
  const auto registros = LocalidadesFixture();
  struct Caso {
    int indice;
    std::string mensagem;
  };
  for (const Caso& c :
       std::vector<Caso>{{kIndiceLatitudeFora,
                          "  Latitude " + registros[kIndiceLatitudeFora].Latitude + " n\xE3o definida.  "},
                         {kIndiceLongitudeFora, "  Longitude " + registros[kIndiceLongitudeFora].Longitude +
                                                    " n\xE3o definida.  "}}) {
    // Cleared on every pass so that each case counts only its own message.
    mensagens.lista.clear();
    janela->LBLocalidade->setCurrentRow(c.indice);
    ASSERT_EQ(mensagens.lista.size(), 1u);
    EXPECT_EQ(mensagens.lista[0].tipo, Mensagem::Tipo::Erro);
    EXPECT_EQ(mensagens.lista[0].texto, c.mensagem);
    // Not even the name and the index of the rejected entry stay behind.
    EXPECT_EQ(janela->Estado(), antes);
    EXPECT_EQ(Vendo(), vistaAntes);
  }
}

TEST_F(Consultas, CelulaSemDadoDaZerosEACaixaDeAltitudeMostraZero) {
  janela->LBLocalidade->setCurrentRow(kIndiceSemDados);
  ASSERT_TRUE(mensagens.lista.empty());
  // The stored altitude keeps -9999 while the box shows 0.
  EXPECT_EQ(janela->Estado().AltitudeM(), -9999);
  EXPECT_EQ(janela->Estado().Altitude(), "-9999");
  EXPECT_EQ(janela->spbAlt->value(), 0);
  for (size_t slot : {0u, 1u, 2u, 3u, 50u, 51u})
    EXPECT_EQ(TextoCaixa(*janela, slot), slot % 4 < 2 ? "0,00" : "0");
}

TEST_F(Consultas, CoordenadasDigitadasMostradasComoDigitadasECalculadasNaFormaNormal) {
  // A longitude of 54 degrees 75 minutes normalises to 55 degrees 15 minutes because 75 minutes
  // equal one degree and 15 minutes; the crosshair uses 55 + 15/60 = 55.25.
  const std::string lat = DMS(29, 35, 0), lon = DMS(54, 75, 0);
  const int indice = janela->Estado().IndiceLocalidade();
  Calcular(lat, lon, 300);
  ASSERT_TRUE(mensagens.lista.empty()) << mensagens.lista[0].texto;
  const EstadoConsulta& estado = janela->Estado();
  // The normal form keeps the typed second (29°35'00" once became 29°34'59").
  EXPECT_EQ(estado.Latitude(), DMS(29, 35, 0));
  EXPECT_EQ(estado.Longitude(), DMS(55, 15, 0));
  EXPECT_EQ(estado.LatitudeRelat(), lat);
  EXPECT_EQ(estado.LongitudeRelat(), lon);
  EXPECT_EQ(Texto(janela->Mira->PanelLat), lat);
  EXPECT_EQ(Texto(janela->Mira->PanelLon), lon);
  EXPECT_EQ(estado.AltitudeM(), 300);
  EXPECT_EQ(estado.Altitude(), "300");
  // Typing a point keeps the previous name and index but clears the list's selection.
  EXPECT_EQ(estado.Localidade(), kNomeOeste);
  EXPECT_EQ(estado.IndiceLocalidade(), indice);
  EXPECT_EQ(janela->LBLocalidade->selectedItems().size(), 0);
  EXPECT_EQ(janela->MiraX(), LongitudeParaX(55.25));

  TabelaErosividade esperada;
  // The expected table is computed separately from the normalised text, with the same networks and
  // a default TConsulta, so it checks that the window computes from the normal form and not from
  // the typed one.
  CalcularErosividadeRede(DMS(29, 35, 0), DMS(55, 15, 0), 300, janela->Redes().Redes, TConsulta(), esperada);
  EXPECT_EQ(estado.Erosividade(), esperada);
  // Slot 2 is an EI slot (2 % 4 = 2), so no decimals are expected.
  EXPECT_EQ(TextoCaixa(*janela, 2), FormatarNumero(esperada[2], 0, kSeparadoresBrasil));
}

TEST_F(Consultas, OTextoInicialFalhaNaLatitude) {
  const EstadoConsulta antes = janela->Estado();
  Calcular(kZero, kZero, 0);
  ASSERT_EQ(mensagens.lista.size(), 1u);
  EXPECT_EQ(mensagens.lista[0].texto, std::string("  Latitude ") + kZero + " n\xE3o definida.  ");
  EXPECT_EQ(janela->Estado(), antes);
  EXPECT_TRUE(janela->Mira->Ex->isVisible());
}

TEST_F(Consultas, PosicaoEmBrancoEhErroDeConversao) {
  Calcular("29\xB0  '00\"", DMS(55, 0, 0), 0);
  ASSERT_EQ(mensagens.lista.size(), 1u);
  // The message quotes the two blanks left in the minutes field.
  EXPECT_EQ(mensagens.lista[0].texto, "'  ' is not a valid floating point value.");
}

// The window shows one point: the previous one, its crosshair included, not
// its values without their mark.
TEST_F(Consultas, ForaDoEstadoGuardaAConsultaAnteriorInteiraComSuaMira) {
  // Crosshair coordinates are kept as doubles so the check below can compare them exactly.
  const EstadoConsulta antes = janela->Estado();
  const Vista vistaAntes = Vendo();
  const double miraX = janela->MiraX(), miraY = janela->MiraY();
  // Inside the frame, outside the state square.
  Calcular(DMS(33, 0, 0), DMS(57, 0, 0), 100);
  ASSERT_EQ(mensagens.lista.size(), 1u);
  EXPECT_EQ(mensagens.lista[0].tipo, Mensagem::Tipo::Erro);
  EXPECT_EQ(mensagens.lista[0].texto, "  Coordenada n\xE3o definida.  ");
  EXPECT_TRUE(janela->Mira->Ex->isVisible());
  EXPECT_TRUE(janela->Mira->Ey->isVisible());
  EXPECT_TRUE(janela->Mira->PanelLat->isVisible());
  EXPECT_TRUE(janela->Mira->PanelLon->isVisible());
  EXPECT_EQ(TextoCaixa(*janela, 0), vistaAntes.caixa0);
  // What was typed stays in the boxes, to be mended.
  EXPECT_EQ(Texto(janela->PrecLaAux), DMS(33, 0, 0));
  // A report made now shows the previous point, marked where it was.
  EXPECT_EQ(janela->Estado(), antes);
  EXPECT_EQ(janela->MiraX(), miraX);
  EXPECT_EQ(janela->MiraY(), miraY);
  EXPECT_EQ(janela->Mira->ExLeft(), vistaAntes.exLeft);
  EXPECT_EQ(janela->Mira->EyTop(), vistaAntes.eyTop);
  EXPECT_EQ(janela->Mira->Ex->pos(), vistaAntes.ex);
  EXPECT_EQ(Texto(janela->Mira->PanelLat), vistaAntes.rotuloLat);
}

// The previous query's name would put the point in a municipality it is
// not in (the lagoon: see test_consulta_lagoa).
TEST_F(Consultas, PontoForaDeMunicipioNaoTemNome) {
  // Asserted first so that the empty name expected below shows a real change.
  ASSERT_FALSE(janela->Estado().Localidade().empty());
  Calcular(DMS(30, 0, 0), DMS(53, 0, 0), 50);
  ASSERT_TRUE(mensagens.lista.empty());
  EXPECT_EQ(janela->Estado().Localidade(), "");
  // A second point inside a municipality gets that municipality's name, so the name comes from the
  // new point.
  Calcular(DMS(29, 0, 0), DMS(50, 30, 0), 50);
  EXPECT_EQ(janela->Estado().Localidade(), kNomeLeste);
}

TEST_F(Consultas, ACaixaDeAltitudeNuncaMostraNegativo) {
  // A negative value set in code is raised to 0.
  janela->spbAlt->setValue(-5);
  EXPECT_EQ(janela->spbAlt->value(), 0);
  janela->spbAlt->setFocus();
  janela->spbAlt->findChild<QLineEdit*>()->selectAll();
  // Typing over the whole text also ends at 0, and the text shows "0", not "-5".
  Digitar(janela->spbAlt, "-5");
  EXPECT_EQ(janela->spbAlt->value(), 0);
  EXPECT_EQ(janela->spbAlt->text(), "0");
}
