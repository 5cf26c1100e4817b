// SPDX-License-Identifier: GPL-3.0-or-later
// The query flows' outcome, read by the caller rather than off the user
// interface, on the fixture data folder: the three ways of choosing a point,
// the lagoon and the points in no municipality.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "location/Graus.h"
#include "map_core/CamadasMapa.h"
#include "map_core/QuadroMapa.h"
#include "query_core/FluxosConsulta.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/FixturePastaDados.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

using teste::kIndiceInicial;

// Drives FluxosConsulta through InterfaceGravada, a recording implementation of InterfaceConsulta,
// over one fixture data folder that is built once per suite. Each test gets a freshly connected
// map, networks and ERRS.bin, and a first list query that leaves a named municipality as the
// current result. A point is then chosen in one of three ways: by list index with
// ConsultarLocalidade, by typed text through Digitar, or by pointer move and release through
// Escolher. The test reads the outcome's type and state, compares its table with a direct
// CalcularErosividadeRede call, and checks what reached the recorded window. Dms pads each part to
// two digits, so Dms(29, 0, 0) yields "29", a marker byte, then "00'00\"".
std::string Dms(int graus, int minutos, int segundos) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d\xB0%02d'%02d\"", graus, minutos, segundos);
  return texto;
}

// The window's part, recorded.
class InterfaceGravada : public InterfaceConsulta {
 public:
  int indice = kIndiceInicial;
  std::string latitude, longitude;
  int32_t altitude = 0;
  int avisosLagoa = 0;
  bool miraVisivel = false;
  // An optional table, so that a test can tell a window never sent any table (nullopt) apart from
  // one sent the all-zero table.
  std::optional<TabelaErosividade> tabela;
  CursorAplicacao cursor = CursorAplicacao::Normal;

  int IndiceSelecionado() const override { return indice; }
  // -1 stands for an empty selection. IndiceSelecionado returns it as is.
  void LimparSelecao() override { indice = -1; }
  std::string TextoLatitude() const override { return latitude; }
  std::string TextoLongitude() const override { return longitude; }
  void DefinirTextoLatitude(const std::string& dms) override { latitude = dms; }
  void DefinirTextoLongitude(const std::string& dms) override { longitude = dms; }
  int32_t ValorAltitude() const override { return altitude; }
  // Clamped as a spin box would be: -9999 is recorded as 0, so a stored altitude is never
  // negative.
  void DefinirValorAltitude(int32_t metros) override { altitude = metros < 0 ? 0 : metros; }
  void DefinirRotuloLatitude(const std::string&) override {}
  void DefinirRotuloLongitude(const std::string&) override {}
  // Only visibility is recorded. The crosshair's position is checked through MiraX on the flows
  // instead.
  void PosicionaMira(int32_t, int32_t) override { miraVisivel = true; }
  void EscondeMira() override { miraVisivel = false; }
  void AtualizaErosividade(const TabelaErosividade& t) override { tabela = t; }
  // Counts notices, so a lagoon reached twice must show two of them, not one.
  void MostrarLagoa() override { ++avisosLagoa; }
  CursorAplicacao Cursor() const override { return cursor; }
  void DefinirCursor(CursorAplicacao c) override { cursor = c; }
};

// One data folder for the whole suite.
class FluxosConsultaTeste : public testing::Test {
 protected:
  // Raw static pointer: the folder lives from the first test to the last and is deleted and nulled
  // in TearDownTestSuite.
  static void SetUpTestSuite() {
    pasta_ = new teste::PastaTemporaria;
    teste::CriarPastaDadosFixture(pasta_->Caminho());
  }
  static void TearDownTestSuite() {
    delete pasta_;
    pasta_ = nullptr;
  }

  // The map, networks and ERRS.bin are reloaded for each test from the same folder, so no test's
  // query leaks into the next.
  void SetUp() override {
    const PastaDados dados = PastaDados::AoLadoDe(pasta_->Texto());
    ASSERT_TRUE(ConectaMapa(mapa_, dados.Caminho()));
    fluxos_.CarregarRedes(dados);
    fluxos_.BD().LerArquivo(dados.Arquivo("ERRS.bin"));
    // A municipality first: its name must not stick to a later point.
    ASSERT_EQ(Municipio().Localidade(), "Localidade 306");
    // Cleared so that the start-up query's table does not count as shown by the test that follows.
    ui_.tabela.reset();
  }

  // The start-up's municipality picked in the list again.
  EstadoConsulta Municipio() {
    // Resets the index first, since a test may have changed it or cleared it through
    // LimparSelecao.
    ui_.indice = kIndiceInicial;
    return fluxos_.ConsultarLocalidade().Estado;
  }

  DesfechoConsulta Digitar(const std::string& lat, const std::string& lon, int32_t altitude) {
    ui_.latitude = lat;
    ui_.longitude = lon;
    ui_.altitude = altitude;
    return fluxos_.ConsultarCoordenadas();
  }

  // A move onto the point's pixel, then a release there.
  DesfechoConsulta Escolher(const PontoMapa& ponto) {
    // Both coordinates are negated before conversion to pixels. The pointer move comes first: a
    // release with the cursor left as Cruz and no move chooses nothing, as
    // SolturaSemAMaoNaoEscolheNada shows.
    const float x = static_cast<float>(LongitudeParaX(-ponto.Longitude));
    const float y = static_cast<float>(LatitudeParaY(-ponto.Latitude));
    fluxos_.AcompanharPonteiro(x, y);
    return fluxos_.EscolherPonto(x, y);
  }

  // Expected table computed independently from the loaded networks and a default TConsulta, so the
  // flow is checked against the calculation itself.
  TabelaErosividade TabelaDireta(const EstadoConsulta& e, int32_t altitude) const {
    TabelaErosividade t;
    CalcularErosividadeRede(e.Latitude(), e.Longitude(), altitude, fluxos_.Redes().Redes, TConsulta(), t);
    return t;
  }

  static teste::PastaTemporaria* pasta_;
  Mapa mapa_;
  InterfaceGravada ui_;
  // Declared after ui_ and mapa_, so both exist before the flows take references to them.
  FluxosConsulta fluxos_{ui_, mapa_};
};

teste::PastaTemporaria* FluxosConsultaTeste::pasta_ = nullptr;

TEST_F(FluxosConsultaTeste, MunicipioDaListaEhFeito) {
  // Index 3 is any entry other than the start-up one.
  ui_.indice = 3;
  const DesfechoConsulta d = fluxos_.ConsultarLocalidade();
  EXPECT_EQ(d.Tipo, Desfecho::Feito);
  EXPECT_EQ(d.Estado, fluxos_.Estado());
  EXPECT_EQ(d.Estado.Localidade(), "Localidade 003");
  EXPECT_EQ(d.Estado.Erosividade(), TabelaDireta(d.Estado, d.Estado.AltitudeM()));
  EXPECT_EQ(ui_.tabela, d.Estado.Erosividade());
  EXPECT_EQ(d.MiraX, fluxos_.MiraX());
}

TEST_F(FluxosConsultaTeste, PontoDigitadoNumMunicipioLevaONome) {
  const DesfechoConsulta d = Digitar(Dms(29, 0, 0), Dms(50, 30, 0), 120);
  EXPECT_EQ(d.Tipo, Desfecho::Feito);
  EXPECT_EQ(d.Estado.Localidade(), teste::kNomeLeste);
  EXPECT_EQ(d.Estado.Erosividade(), TabelaDireta(d.Estado, 120));
  EXPECT_EQ(ui_.tabela, d.Estado.Erosividade());
  EXPECT_EQ(ui_.avisosLagoa, 0);
}

// A point in the state but in no municipality: computed, and nameless, so
// that a report does not put it in the municipality queried before.
TEST_F(FluxosConsultaTeste, PontoForaDeTodoMunicipioNaoTemNome) {
  // The current result is still named here, so an empty name afterwards shows the name was cleared
  // rather than never set.
  ASSERT_EQ(fluxos_.Estado().Localidade(), "Localidade 306");
  const DesfechoConsulta digitado = Digitar(Dms(30, 0, 0), Dms(53, 0, 0), 50);
  EXPECT_EQ(digitado.Tipo, Desfecho::Feito);
  EXPECT_EQ(digitado.Estado.Localidade(), "");
  EXPECT_EQ(digitado.Estado.Erosividade(), TabelaDireta(digitado.Estado, 50));

  // Queried again so that the picked point also follows a named result.
  ASSERT_EQ(Municipio().Localidade(), "Localidade 306");
  const DesfechoConsulta escolhido = Escolher(teste::kPontoFaixa);
  EXPECT_EQ(escolhido.Tipo, Desfecho::Feito);
  EXPECT_EQ(escolhido.Estado.Localidade(), "");
}

// Typed or picked, a point on the lagoon ends the same way: one notice, the
// altitude -9999, the all-zero table shown, and no municipality's name.
TEST_F(FluxosConsultaTeste, LagoaDigitadaOuEscolhidaDaOMesmoDesfecho) {
  const DesfechoConsulta digitado = Digitar(Dms(31, 0, 0), Dms(51, 30, 0), 200);
  EXPECT_EQ(ui_.avisosLagoa, 1);
  ASSERT_EQ(Municipio().Localidade(), "Localidade 306");
  // Reset so the final table check sees what the picked point sent, not the typed one's.
  ui_.tabela.reset();
  const DesfechoConsulta escolhido = Escolher(teste::kPontoLagoa);
  EXPECT_EQ(ui_.avisosLagoa, 2);

  // Value-initialised, so every entry is zero.
  const TabelaErosividade zeros{};
  for (const DesfechoConsulta* d : {&digitado, &escolhido}) {
    EXPECT_EQ(d->Tipo, Desfecho::Lagoa);
    EXPECT_EQ(d->Estado.AltitudeM(), kAltitudeSemDados);
    EXPECT_EQ(d->Estado.Altitude(), "-9999");
    EXPECT_EQ(d->Estado.Erosividade(), zeros);
    EXPECT_EQ(d->Estado.Localidade(), "");
  }
  EXPECT_EQ(ui_.tabela, zeros);
  EXPECT_TRUE(ui_.miraVisivel);
}

TEST_F(FluxosConsultaTeste, ForaDoEstadoEscondeAMiraEGuardaAConsultaAnterior) {
  const EstadoConsulta antes = fluxos_.Estado();
  const double miraX = fluxos_.MiraX();
  // This point lies outside the state.
  const DesfechoConsulta d = Digitar(Dms(33, 0, 0), Dms(57, 0, 0), 100);
  EXPECT_EQ(d.Tipo, Desfecho::ForaDoEstado);
  EXPECT_EQ(d.Estado, antes);
  EXPECT_EQ(fluxos_.Estado(), antes);
  EXPECT_EQ(d.MiraX, miraX);
  EXPECT_FALSE(ui_.miraVisivel);
  // SetUp cleared the table, so no value means nothing was sent.
  EXPECT_FALSE(ui_.tabela.has_value());
}

TEST_F(FluxosConsultaTeste, SolturaSemAMaoNaoEscolheNada) {
  const EstadoConsulta antes = fluxos_.Estado();
  ui_.cursor = CursorAplicacao::Cruz;
  const DesfechoConsulta d = fluxos_.EscolherPonto(200.0f, 200.0f);
  EXPECT_EQ(d.Tipo, Desfecho::Nenhum);
  EXPECT_EQ(d.Estado, antes);
  EXPECT_FALSE(ui_.tabela.has_value());
}

TEST_F(FluxosConsultaTeste, ErroDeCoordenadaSobeEGuardaAConsultaAnterior) {
  const EstadoConsulta antes = fluxos_.Estado();
  // A zero latitude makes ConsultarCoordenadas throw ECoordNaoExiste out to the caller, and the
  // previous result stays current.
  EXPECT_THROW(Digitar(Dms(0, 0, 0), Dms(55, 0, 0), 0), ECoordNaoExiste);
  EXPECT_EQ(fluxos_.Estado(), antes);
}

}  // namespace
}  // namespace tormalis
