// SPDX-License-Identifier: GPL-3.0-or-later
// No value that is not finite or beyond what the outputs carry ever leaves
// the model as a number; the per-point and the packed evaluations agree on
// every network the loader accepts, maxt = mint included.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "model/AvaliadorCompilado.h"
#include "model/TabelaErosividade.h"
#include "model/uConsulta.h"
#include "tests/support/FixtureRedes.h"

namespace tormalis {
namespace {

constexpr const char* kLat =
    "30\xB0"
    "00'00\"";
constexpr const char* kLon =
    "55\xB0"
    "00'00\"";

std::string Mensagem(const std::vector<TRedeNeura>& redes) {
  TabelaErosividade tabela{};
  try {
    CalcularErosividadeRede(kLat, kLon, 100, redes, TConsulta{}, tabela);
  } catch (const EPontoFlutuante& e) {
    return e.what();
  }
  return "";
}

TEST(ValoresDeSaida, ForaDoAlcanceOuNaoFinitoEhErroNomeandoARede) {
  struct Caso {
    const char* nome;
    int rede;
    double mint, maxt, b3;
    const char* mensagem;
  } casos[] = {
      // Finite, but beyond Float32: "ponto" printed a 300-digit number.
      {"Enorme", 5, 0.0, 1e308, 0.0, "Rede 5 (fevereiro, KE>25 (W&M)): valor "},
      // Scaled past the largest double: the platform's overflow, named.
      {"Infinito", 12, 0.0, 1e308, 10.0, "Rede 12 (abril, KE>25 (F)): Floating point overflow"},
  };
  for (const Caso& c : casos) {
    auto redes = teste::RedesFixture();
    redes[static_cast<std::size_t>(c.rede)].mint().Elementos = {{c.mint}};
    redes[static_cast<std::size_t>(c.rede)].maxt().Elementos = {{c.maxt}};
    redes[static_cast<std::size_t>(c.rede)].b3().Elementos = {{c.b3}};
    EXPECT_EQ(Mensagem(redes).rfind(c.mensagem, 0), 0u) << c.nome << ": " << Mensagem(redes);
  }
}

TEST(ValoresDeSaida, SomaAnualQuePassaDoAlcanceEhErro) {
  // Each month just fits Float32; twelve of them do not.
  auto redes = teste::RedesFixture();
  for (int mes = 0; mes < 12; ++mes) {
    TRedeNeura& r = redes[static_cast<std::size_t>(4 * mes + 2)];
    r.mint().Elementos = {{3e38}};
    r.maxt().Elementos = {{3e38}};
  }
  EXPECT_EQ(Mensagem(redes).rfind("Soma anual de EI30 (F): valor ", 0), 0u) << Mensagem(redes);
}

TEST(ValoresDeSaida, ValorDeSaidaSoDeixaPassarNumerosQueCabem) {
  EXPECT_EQ(ValorDeSaida(-12.5, ""), -12.5);
  EXPECT_EQ(ValorDeSaida(kMaximoValor, ""), kMaximoValor);
  const double inf = std::numeric_limits<double>::infinity();
  for (double ruim : {std::nextafter(kMaximoValor, inf), -1e39, inf, std::nan("")})
    EXPECT_THROW(ValorDeSaida(ruim, "x: "), EPontoFlutuante) << ruim;
}

// maxt = mint: the per-point scaling multiplies by the zero range and gives
// mint; the packed networks used to divide and fail.
TEST(ValoresDeSaida, LimitesDeSaidaIguaisDaoMintNosDoisCaminhos) {
  auto redes = teste::RedesFixture();
  for (TRedeNeura& r : redes) r.maxt().Elementos = r.mint().Elementos;
  const AvaliadorCompilado compilado(redes);
  const TConsulta consulta;
  const TMatriz e = EntradaRede(kLat, kLon, 100);
  for (int rede = 0; rede < kNumRedes; ++rede) {
    const double mint = redes[static_cast<std::size_t>(rede)].mint().Elementos[0][0];
    EXPECT_EQ(consulta.Avaliar(kLat, kLon, 100, redes[static_cast<std::size_t>(rede)]), mint) << rede;
    EXPECT_EQ(compilado.Avaliar(rede, e.Elementos[0][0], e.Elementos[1][0], e.Elementos[2][0]), mint) << rede;
  }
}

}  // namespace
}  // namespace tormalis
