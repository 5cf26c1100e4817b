// SPDX-License-Identifier: GPL-3.0-or-later
// The packed networks against the per-point evaluation they replace.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "location/Graus.h"
#include "location/Quadro.h"
#include "model/AvaliadorCompilado.h"
#include "model/Erros.h"
#include "model/NucleoVetorial.h"
#include "model/UnMatlab.h"
#include "model/UnRedeNeura.h"
#include "model/uConsulta.h"
#include "tests/support/FixturePastaDados.h"
#include "tests/support/FixtureRedes.h"

namespace tormalis {
namespace {

struct Ponto {
  std::string latitude, longitude;
  int32_t altitude;
};

std::string NomeDoNucleo(const testing::TestParamInfo<Nucleo>& info) { return NomeNucleo(info.param); }

// Every kernel is instantiated; those this processor lacks are skipped, saying
// so, rather than left out of the listing.
bool SemNucleo(Nucleo nucleo) {
  const std::vector<Nucleo> nucleos = NucleosDisponiveis();
  return std::find(nucleos.begin(), nucleos.end(), nucleo) == nucleos.end();
}
#define PULAR_SEM_NUCLEO(nucleo)                                \
  if (SemNucleo(nucleo))                                        \
  GTEST_SKIP() << "este processador n\xC3\xA3o tem o n\xC3\xBA" \
                  "cleo "                                       \
               << NomeNucleo(nucleo)

// Both paths for every network and point; relative difference at most 1e-12.
void CompararComAvaliar(const std::vector<TRedeNeura>& redes, const std::vector<Ponto>& pontos,
                        Nucleo nucleo) {
  const AvaliadorCompilado compilado(redes, nucleo);
  ASSERT_EQ(compilado.NucleoEmUso(), nucleo);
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

struct CasoTamanho {
  int s1, s2;
  Nucleo nucleo;
};

class TamanhosRede : public testing::TestWithParam<CasoTamanho> {
 protected:
  void SetUp() override { PULAR_SEM_NUCLEO(GetParam().nucleo); }
};

// Larger than the kernels take: those networks go through the plain loops.
constexpr int kAlemDoNucleo = vetorial::kMaxNeuronios + 1;

TEST_P(TamanhosRede, IgualAoAvaliarPontoAPonto) {
  CompararComAvaliar(teste::RedesFixture(GetParam().s1, GetParam().s2, 3), PontosAleatorios(300),
                     GetParam().nucleo);
}

std::vector<CasoTamanho> CasosTamanho() {
  std::vector<CasoTamanho> casos;
  for (Nucleo nucleo : kTodosNucleos)
    for (auto [s1, s2] :
         {std::pair{1, 1}, std::pair{3, 2}, std::pair{4, 3}, std::pair{12, 9}, std::pair{kAlemDoNucleo, 2}})
      casos.push_back({s1, s2, nucleo});
  return casos;
}

INSTANTIATE_TEST_SUITE_P(Casos, TamanhosRede, testing::ValuesIn(CasosTamanho()),
                         [](const testing::TestParamInfo<CasoTamanho>& info) {
                           return std::string(NomeNucleo(info.param.nucleo)) + "_S1_" +
                                  std::to_string(info.param.s1) + "_S2_" + std::to_string(info.param.s2);
                         });

class PorNucleo : public testing::TestWithParam<Nucleo> {
 protected:
  void SetUp() override { PULAR_SEM_NUCLEO(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Casos, PorNucleo, testing::ValuesIn(kTodosNucleos), NomeDoNucleo);

TEST_P(PorNucleo, IgualNasSedesDaPastaDeDadosFixture) {
  std::vector<Ponto> sedes;
  for (const TLocalidade& l : teste::LocalidadesFixture()) sedes.push_back({l.Latitude, l.Longitude, 240});
  CompararComAvaliar(teste::RedesFixture(), sedes, GetParam());
}

// Blocks of every length up to a few vectors of the widest kernel, so that
// the points left after the last whole vector are covered: each point's
// value is its own, whatever block it comes in.
TEST_P(PorNucleo, CadaPontoIgualEmBlocosDeQualquerTamanho) {
  const AvaliadorCompilado compilado(teste::RedesFixture(), GetParam());
  std::vector<double> lat, lon, alt;
  for (const Ponto& p : PontosAleatorios(70)) {
    const TMatriz e = EntradaRede(p.latitude, p.longitude, p.altitude);
    lat.push_back(e.Elementos[0][0]);
    lon.push_back(e.Elementos[1][0]);
    alt.push_back(e.Elementos[2][0]);
  }
  for (std::size_t n = 1; n <= lat.size(); ++n) {
    std::vector<double> saida(n + 1, -1.0);
    compilado.AvaliarBloco(5, {{lat.data(), n}, {lon.data(), n}, {alt.data(), n}}, saida);
    for (std::size_t i = 0; i < n; ++i)
      ASSERT_EQ(saida[i], compilado.Avaliar(5, lat[i], lon[i], alt[i])) << n << " " << i;
    ASSERT_EQ(saida[n], -1.0) << "escreveu depois do bloco de " << n;
  }
}

// tansig's exponential over its whole range: sums from -900 to 900, where
// e^(-2 n) leaves the doubles, and around 0, where tansig is steepest. One
// hidden neuron reads the latitude alone; the second layer passes it on
// unchanged through a tiny weight that keeps tansig near linear.
TEST_P(PorNucleo, TansigEmTodaAFaixa) {
  auto redes = teste::RedesFixture(1, 1, 5);
  TRedeNeura& r = redes[0];
  for (int k = 0; k < 3; ++k) {
    r.minp().Elementos[k][0] = -1.0;
    r.maxp().Elementos[k][0] = 1.0;
  }
  r.W1().Elementos[0] = {1.0, 0.0, 0.0};
  r.b1().Elementos[0][0] = 0.0;
  r.W2().Elementos[0][0] = 1e-3;
  r.b2().Elementos[0][0] = 0.0;
  r.W3().Elementos[0][0] = 500.0;
  const AvaliadorCompilado compilado(redes, GetParam());
  std::vector<double> x;
  for (double v = -900.0; v <= 900.0; v += 0.37) x.push_back(v);
  for (double v = -1e-3; v <= 1e-3; v += 1.7e-5) x.push_back(v);
  for (double v : {0.0, -0.0, 354.0, 355.0, 709.0, -354.0, -355.0, -709.0}) x.push_back(v);
  const std::vector<double> zeros(x.size(), 0.0);
  std::vector<double> saida(x.size());
  compilado.AvaliarBloco(0, {x, zeros, zeros}, saida);
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double esperado =
        ((0.0 + 500.0 * TansigElemento(1e-3 * TansigElemento(x[i])) + r.b3().Elementos[0][0]) + 1.0) * 0.5 *
            (r.maxt().Elementos[0][0] - r.mint().Elementos[0][0]) +
        r.mint().Elementos[0][0];
    ASSERT_LE(std::fabs(saida[i] - esperado), 1e-12 * std::fabs(esperado)) << x[i];
  }
}

TEST_P(PorNucleo, ResultadoNaoFinitoEhErro) {
  auto redes = teste::RedesFixture();
  // The output layer far beyond its -1..1 range, scaled to near the largest double.
  redes[0].b3().Elementos[0][0] = 10.0;
  redes[0].mint().Elementos[0][0] = 0.0;
  redes[0].maxt().Elementos[0][0] = 1e308;
  const AvaliadorCompilado compilado(redes, GetParam());
  EXPECT_THROW(compilado.Avaliar(0, -30.0, -53.0, 100.0), EPontoFlutuante);
  std::vector<double> lat(40, -30.0), lon(40, -53.0), alt(40, 100.0), saida(40);
  try {
    compilado.AvaliarBloco(0, {lat, lon, alt}, saida);
    FAIL();
  } catch (const EPontoFlutuante& e) {
    EXPECT_STREQ(e.what(), "Floating point overflow");
  }
}

// A hidden sum that overflows saturates tansig and would leave a finite
// output; the per-point path raises on the sum, and so must every kernel.
TEST_P(PorNucleo, SomaOcultaQueTransbordaEhErroComoNoAvaliar) {
  auto redes = teste::RedesFixture();
  redes[3].W2().Elementos[0][0] = 1e308;
  redes[3].W2().Elementos[0][1] = 1e308;
  redes[3].W1().Elementos[0] = {0.0, 0.0, 0.0};
  redes[3].W1().Elementos[1] = {0.0, 0.0, 0.0};
  redes[3].b1().Elementos[0][0] = 5.0;
  redes[3].b1().Elementos[1][0] = 5.0;
  std::string esperado;
  try {
    TConsulta{}.Avaliar(
        "30\xB0"
        "00'00\"",
        "53\xB0"
        "00'00\"",
        100, redes[3]);
  } catch (const EPontoFlutuante& e) {
    esperado = e.what();
  }
  ASSERT_EQ(esperado, "Floating point overflow");
  const AvaliadorCompilado compilado(redes, GetParam());
  try {
    compilado.Avaliar(3, -30.0, -53.0, 100.0);
    FAIL();
  } catch (const EPontoFlutuante& e) {
    EXPECT_EQ(e.what(), esperado);
  }
}

TEST(AvaliadorCompilado, BlocoVazioNaoFazNada) {
  const AvaliadorCompilado compilado(teste::RedesFixture());
  // Nothing past the (empty) block is written.
  std::vector<double> saida(4, 7.5);
  compilado.AvaliarBloco(0, {}, saida);
  EXPECT_EQ(saida, std::vector<double>(4, 7.5));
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

TEST(AvaliadorCompilado, NucleoPadraoEhOMaisLargoDisponivel) {
  const std::vector<Nucleo> nucleos = NucleosDisponiveis();
  ASSERT_FALSE(nucleos.empty());
  EXPECT_EQ(nucleos.front(), Nucleo::Escalar);
  EXPECT_EQ(AvaliadorCompilado(teste::RedesFixture()).NucleoEmUso(), nucleos.back());
}

TEST(AvaliadorCompilado, BlocoDeTamanhosDiferentesEhErro) {
  const AvaliadorCompilado compilado(teste::RedesFixture());
  std::vector<double> a(3), b(2), saida(3);
  EXPECT_THROW(compilado.AvaliarBloco(0, {a, b, a}, saida), Erro);
}

}  // namespace
}  // namespace tormalis
