// The packed networks against the per-point evaluation they replace.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "model/AvaliadorCompilado.h"
#include "model/Erros.h"
#include "tests/support/FixturePastaDados.h"
#include "tests/support/FixtureRedes.h"
#include "location/Graus.h"
#include "location/Quadro.h"
#include "model/UnRedeNeura.h"
#include "model/uConsulta.h"

namespace tormalis {
namespace {

struct Ponto {
  std::string latitude, longitude;
  int32_t altitude;
};

// Both paths for every network and point; relative difference at most 1e-12.
void CompararComAvaliar(const std::vector<TRedeNeura>& redes, const std::vector<Ponto>& pontos) {
  const AvaliadorCompilado compilado(redes);
  const TConsulta consulta;
  std::vector<double> lat, lon, alt;
  for (const Ponto& p : pontos) {
    const TMatriz e = EntradaRede(p.latitude, p.longitude, p.altitude);
    lat.push_back(e.Elementos[0][0]);
    lon.push_back(e.Elementos[1][0]);
    alt.push_back(e.Elementos[2][0]);
  }
  std::vector<double> saida(pontos.size());
  for (int rede = 0; rede < static_cast<int>(redes.size()); ++rede) {
    compilado.AvaliarBloco(rede, {lat, lon, alt}, saida);
    for (std::size_t i = 0; i < pontos.size(); ++i) {
      const double esperado =
          consulta.Avaliar(pontos[i].latitude, pontos[i].longitude, pontos[i].altitude, redes[rede]);
      ASSERT_LE(std::fabs(saida[i] - esperado), 1e-12 * std::fabs(esperado))
          << "rede " << rede << " ponto " << pontos[i].latitude << " " << pontos[i].longitude;
      ASSERT_EQ(compilado.Avaliar(rede, lat[i], lon[i], alt[i]), saida[i]);
    }
  }
}

std::vector<Ponto> PontosAleatorios(int quantidade) {
  std::mt19937 gerador(7);
  std::uniform_real_distribution<double> lat(LatMin, LatMax), lon(LonMin, LonMax);
  std::uniform_int_distribution<int32_t> alt(-50, 1300);
  std::vector<Ponto> pontos;
  for (int i = 0; i < quantidade; ++i)
    pontos.push_back({GrausParaDMS(lat(gerador)), GrausParaDMS(lon(gerador)), alt(gerador)});
  return pontos;
}

class TamanhosRede : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TamanhosRede, IgualAoAvaliarPontoAPonto) {
  CompararComAvaliar(teste::RedesFixture(GetParam().first, GetParam().second, 3),
                     PontosAleatorios(300));
}

INSTANTIATE_TEST_SUITE_P(Redes, TamanhosRede,
                         testing::Values(std::pair{1, 1}, std::pair{3, 2}, std::pair{4, 3},
                                         std::pair{12, 9}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                           return "S1_" + std::to_string(info.param.first) + "_S2_" +
                                  std::to_string(info.param.second);
                         });

TEST(AvaliadorCompilado, IgualNasSedesDaPastaDeDadosFixture) {
  std::vector<Ponto> sedes;
  for (const TLocalidade& l : teste::LocalidadesFixture())
    sedes.push_back({l.Latitude, l.Longitude, 240});
  CompararComAvaliar(teste::RedesFixture(), sedes);
}

TEST(AvaliadorCompilado, BlocoVazioNaoFazNada) {
  const AvaliadorCompilado compilado(teste::RedesFixture());
  std::vector<double> saida;
  compilado.AvaliarBloco(0, {}, saida);
  EXPECT_EQ(compilado.Quantidade(), kNumRedes);
}

TEST(AvaliadorCompilado, RedeMalFormadaEhNomeada) {
  auto redes = teste::RedesFixture();
  redes[5].W2().DefinirTamanho(2, 2);
  try {
    AvaliadorCompilado compilado(redes);
    FAIL();
  } catch (const ERedeMalFormada& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Rede 5 (fevereiro, KE>25 (W&M)): W2", 0), 0u) << e.what();
  }
}

TEST(AvaliadorCompilado, LimitesIguaisDividiriamPorZero) {
  auto redes = teste::RedesFixture();
  redes[7].maxp().Elementos[2][0] = redes[7].minp().Elementos[2][0];
  EXPECT_THROW(AvaliadorCompilado{redes}, EPontoFlutuante);
}

TEST(AvaliadorCompilado, ResultadoNaoFinitoEhErro) {
  auto redes = teste::RedesFixture();
  // The output layer far beyond its -1..1 range, scaled to near the largest double.
  redes[0].b3().Elementos[0][0] = 10.0;
  redes[0].mint().Elementos[0][0] = 0.0;
  redes[0].maxt().Elementos[0][0] = 1e308;
  const AvaliadorCompilado compilado(redes);
  EXPECT_THROW(compilado.Avaliar(0, -30.0, -53.0, 100.0), EPontoFlutuante);
}

TEST(AvaliadorCompilado, BlocoDeTamanhosDiferentesEhErro) {
  const AvaliadorCompilado compilado(teste::RedesFixture());
  std::vector<double> a(3), b(2), saida(3);
  EXPECT_THROW(compilado.AvaliarBloco(0, {a, b, a}, saida), Erro);
}

}  // namespace
}  // namespace tormalis
