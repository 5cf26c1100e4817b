// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "model/Erros.h"
#include "model/uConsulta.h"
#include "tests/model/AjudaMatriz.h"
#include "tests/support/FixtureRedes.h"

using namespace tormalis;
using tormalis::teste::M;

namespace {

// DMS text as the coordinate fields give it (Windows-1252 degree sign).
std::string Dms(const char* graus, const char* minutos, const char* segundos) {
  return std::string(graus) + "\xB0" + minutos + "'" + segundos + "\"";
}

// A network whose weights are all zero: its output is postmnmx of b3.
TRedeNeura RedeNula(int s3 = 1) {
  TRedeNeura r;
  r.W1() = M({{0, 0, 0}, {0, 0, 0}});
  r.W2() = M({{0, 0}});
  r.W3().DefinirTamanho(s3, 1);
  r.b1() = M({{0}, {0}});
  r.b2() = M({{0}});
  r.b3().DefinirTamanho(s3, 1);
  r.minp() = M({{-34}, {-58}, {0}});
  r.maxp() = M({{-27}, {-49}, {1200}});
  r.mint().DefinirTamanho(s3, 1);
  r.maxt().DefinirTamanho(s3, 1);
  r.mint().Elementos[0][0] = 100;
  r.maxt().Elementos[0][0] = 300;
  return r;
}

}  // namespace

TEST(EntradaRede, LeParesComoGrausNegativosNaOrdemDada) {
  const TMatriz p = EntradaRede(Dms("27", "05", "00"), Dms("53", "30", "36"), 350);
  EXPECT_EQ(p.Elementos[0][0], -27.0 + -5.0 / 60.0 + -0.0 / 3600.0);
  EXPECT_EQ(p.Elementos[1][0], -53.0 + -30.0 / 60.0 + -36.0 / 3600.0);
  EXPECT_NEAR(p.Elementos[0][0], -27.0833333333, 1e-9);
  EXPECT_NEAR(p.Elementos[1][0], -53.51, 1e-12);
  EXPECT_EQ(p.Elementos[2][0], 350.0);

  const TMatriz zero = EntradaRede(Dms("00", "00", "00"), Dms("5 ", "3 ", "00"), -9999);
  EXPECT_EQ(zero.Elementos[0][0], 0.0);
  EXPECT_TRUE(std::signbit(zero.Elementos[0][0]));
  EXPECT_EQ(zero.Elementos[1][0], -5.0 + -3.0 / 60.0);  // a digit followed by a blank
  EXPECT_EQ(zero.Elementos[2][0], -9999.0);
}

TEST(EntradaRede, ParesQueNaoSaoNumerosFalhamComOTextoConvertido) {
  struct Caso {
    std::string latitude, longitude, convertido;
  };
  const Caso casos[] = {
      {Dms("2a", "00", "00"), Dms("53", "00", "00"), "-2a"},
      {Dms("29", " 5", "00"), Dms("53", "00", "00"), "- 5"},
      {Dms("29", "05", "00"), Dms("53", "00", "  "), "-  "},
      {"29", Dms("53", "00", "00"), "-"},
      {Dms("29", "05", "00"),
       "53\xB0"
       "0",
       "-"},  // a cut text is never read past its end
  };
  for (const auto& c : casos) {
    try {
      EntradaRede(c.latitude, c.longitude, 0);
      ADD_FAILURE() << c.convertido;
    } catch (const EConversao& e) {
      EXPECT_EQ(e.what(), "'" + c.convertido + "' is not a valid floating point value");
    }
  }
}

TEST(Avaliar, PesosZeroDaoPostmnmxDeB3EmQualquerPonto) {
  const TConsulta consulta;
  const TRedeNeura rede = RedeNula();
  for (int32_t altitude : {0, 350, 1200, -9999})
    EXPECT_EQ(consulta.Avaliar(Dms("27", "05", "00"), Dms("53", "30", "36"), altitude, rede), 200.0);
  EXPECT_EQ(consulta.Avaliar(Dms("33", "45", "00"), Dms("49", "41", "30"), 10, rede), 200.0);
}

TEST(Avaliar, SoAPrimeiraSaidaVolta) {
  TRedeNeura rede = RedeNula(2);
  rede.mint().Elementos[1][0] = 5000;
  rede.maxt().Elementos[1][0] = 9000;
  EXPECT_EQ(TConsulta().Avaliar(Dms("30", "00", "00"), Dms("53", "00", "00"), 100, rede), 200.0);
}

TEST(Avaliar, LimitesIguaisDeEntradaFalhamNaEscala) {
  TRedeNeura rede = RedeNula();
  rede.maxp().Elementos[2][0] = 0;  // altitude limits 0 and 0
  try {
    TConsulta().Avaliar(Dms("30", "00", "00"), Dms("53", "00", "00"), 100, rede);
    ADD_FAILURE();
  } catch (const EPontoFlutuante& e) {
    EXPECT_STREQ(e.what(), "Floating point division by zero");
  }
}

TEST(Avaliar, RedesDesencaixadasSaoNomeadasNaoAvaliadas) {
  using Ajuste = std::function<void(TRedeNeura&)>;
  struct Caso {
    const char* mensagem;
    Ajuste ajuste;
  };
  const Caso casos[] = {
      {"W1 est\xE1 vazia, esperado S1 \xD7 3.", [](TRedeNeura& r) { r.W1() = TMatriz(); }},
      {"W1 tem 4 \xD7 2, esperado 4 \xD7 3.", [](TRedeNeura& r) { r.W1().DefinirTamanho(4, 2); }},
      {"W2 tem 3 \xD7 5, esperado 3 \xD7 4.", [](TRedeNeura& r) { r.W2().DefinirTamanho(3, 5); }},
      {"W3 est\xE1 vazia, esperado S3 \xD7 3.", [](TRedeNeura& r) { r.W3() = TMatriz(); }},
      {"b1 tem 4 \xD7 2, esperado 4 \xD7 1.", [](TRedeNeura& r) { r.b1().DefinirTamanho(4, 2); }},
      {"b2 tem 2 \xD7 1, esperado 3 \xD7 1.", [](TRedeNeura& r) { r.b2().DefinirTamanho(2, 1); }},
      {"b3 est\xE1 vazia, esperado 1 \xD7 1.", [](TRedeNeura& r) { r.b3() = TMatriz(); }},
      {"minp tem 2 \xD7 1, esperado 3 \xD7 1.", [](TRedeNeura& r) { r.minp().DefinirTamanho(2, 1); }},
      {"maxp tem 3 \xD7 0, esperado 3 \xD7 1.", [](TRedeNeura& r) { r.maxp().DefinirTamanho(3, 0); }},
      {"mint est\xE1 vazia, esperado 1 \xD7 1.", [](TRedeNeura& r) { r.mint() = TMatriz(); }},
      {"maxt est\xE1 vazia, esperado 1 \xD7 1.", [](TRedeNeura& r) { r.maxt() = TMatriz(); }},
      {"W3 tem linhas de comprimentos diferentes.", [](TRedeNeura& r) { r.W3().Elementos.push_back({1.0}); }},
  };
  const TConsulta consulta;
  for (const auto& c : casos) {
    TRedeNeura rede = teste::RedesFixture(4, 3).front();
    c.ajuste(rede);
    try {
      consulta.Avaliar(Dms("29", "00", "00"), Dms("53", "00", "00"), 100, rede);
      ADD_FAILURE() << c.mensagem;
    } catch (const ERedeMalFormada& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
  }
}

TEST(Avaliar, MatrizesDeLimiteMaioresSaoAceitas) {
  TRedeNeura rede = RedeNula();
  rede.minp().DefinirTamanho(4, 2);
  rede.maxp().DefinirTamanho(4, 2);
  rede.maxp().Elementos = {{-27, 0}, {-49, 0}, {1200, 0}, {1, 1}};
  EXPECT_EQ(TConsulta().Avaliar(Dms("30", "00", "00"), Dms("53", "00", "00"), 100, rede), 200.0);
}
