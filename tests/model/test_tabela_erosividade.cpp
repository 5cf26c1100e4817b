// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

#include "model/Erros.h"
#include "model/TabelaErosividade.h"
#include "tests/support/FixtureRedes.h"

using namespace tormalis;

namespace {

// Writes each field as two digits with the degree byte after the degrees; Dms(29, 0, 0) takes 10
// characters plus the terminator, so the 16-byte buffer holds any field value below 100.
std::string Dms(int graus, int minutos, int segundos) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d\xB0%02d'%02d\"", graus, minutos, segundos);
  return texto;
}

// Networks of zero weights whose network i returns valor(i): with equal
// output limits postmnmx gives the limit itself.
std::vector<TRedeNeura> RedesConstantes(const std::function<double(int)>& valor) {
  // One network per month and quantity: index i is month i / 4 and quantity i % 4, and the table's
  // entries 48 to 51 hold the four annual sums.
  std::vector<TRedeNeura> redes(48);
  for (int i = 0; i < 48; ++i) {
    auto& r = redes[i];
    r.W1().DefinirTamanho(1, 3);
    r.W2().DefinirTamanho(1, 1);
    r.W3().DefinirTamanho(1, 1);
    r.b1().DefinirTamanho(1, 1);
    r.b2().DefinirTamanho(1, 1);
    r.b3().DefinirTamanho(1, 1);
    // Input limits for latitude, longitude and altitude; the coordinates are negative because
    // Referencia negates the degree text, as for south and west.
    r.minp().Elementos = {{-34}, {-58}, {0}};
    r.maxp().Elementos = {{-27}, {-49}, {1200}};
    r.mint().Elementos = {{valor(i)}};
    r.maxt().Elementos = {{valor(i)}};
  }
  return redes;
}

// The network written out plainly, in the same order of operations, as the
// reference for the model's evaluation.
double Referencia(int dd1, int mm1, int ss1, int dd2, int mm2, int ss2, int altitude, const TRedeNeura& r) {
  // Negates every part, so 29°00'00" becomes -29.0.
  const double p[3] = {-double(dd1) + -double(mm1) / 60.0 + -double(ss1) / 3600.0,
                       -double(dd2) + -double(mm2) / 60.0 + -double(ss2) / 3600.0, double(altitude)};
  std::vector<double> x(3);
  for (int i = 0; i < 3; ++i) {
    const double mn = r.minp().Elementos[i][0], mx = r.maxp().Elementos[i][0];
    // Scales each input into [-1, 1]; with limits -34 and -27, a latitude of -29 gives 5 * 2 / 7 -
    // 1, about 0.43.
    x[i] = (p[i] - mn) * 2.0 / (mx - mn) - 1.0;
  }
  auto camada = [](const TMatriz& w, const TMatriz& b, const std::vector<double>& entrada, bool tangente) {
    std::vector<double> saida(w.Elementos.size());
    for (size_t i = 0; i < saida.size(); ++i) {
      double soma = 0.0;
      // Adds the product first and the running sum second, in the model's order, so the results
      // match bit for bit and EXPECT_EQ can compare them exactly.
      for (size_t k = 0; k < entrada.size(); ++k) soma = w.Elementos[i][k] * entrada[k] + soma;
      soma = soma + b.Elementos[i][0];
      saida[i] = tangente ? 2.0 / (1.0 + std::exp(-2.0 * soma)) - 1.0 : soma;
    }
    return saida;
  };
  // The two hidden layers use the tangent sigmoid and the output layer is linear.
  const auto a3 =
      camada(r.W3(), r.b3(), camada(r.W2(), r.b2(), camada(r.W1(), r.b1(), x, true), true), false);
  const double mn = r.mint().Elementos[0][0], mx = r.maxt().Elementos[0][0];
  // When mint equals maxt the range is zero, so the result is mn whatever a3 holds;
  // RedesConstantes relies on this.
  return (a3[0] + 1.0) * 0.5 * (mx - mn) + mn;
}

}  // namespace

TEST(CalcularErosividadeRede, AnuaisSomamOsMeses) {
  struct Caso {
    const char* nome;
    std::function<double(int)> valor;
  };
  const Caso casos[] = {
      {"every network gives 1", [](int) { return 1.0; }},
      {"network i gives i", [](int i) { return double(i); }},
  };
  // Quantity q sums networks q, q+4, ..., q+44; for valor(i) = i that is 4 * 66 + 12q, which gives
  // 264, 276, 288 and 300. A constant 1 sums to 12.
  const double anuais[2][4] = {{12, 12, 12, 12}, {264, 276, 288, 300}};
  for (int k = 0; k < 2; ++k) {
    TabelaErosividade tabela;
    CalcularErosividadeRede(Dms(29, 0, 0), Dms(53, 0, 0), 100, RedesConstantes(casos[k].valor), TConsulta(),
                            tabela);
    for (int i = 0; i < 48; ++i) EXPECT_EQ(tabela[i], casos[k].valor(i)) << casos[k].nome << " " << i;
    for (int q = 0; q < 4; ++q) EXPECT_EQ(tabela[48 + q], anuais[k][q]) << casos[k].nome << " " << q;
  }
}

TEST(CalcularErosividadeRede, AltitudeSemDadoDaZerosSemAvaliar) {
  TabelaErosividade tabela;
  // Pre-filling with 5 shows that the call overwrites every one of the 52 entries.
  tabela.fill(5.0);
  // Empty networks would fail if any were evaluated.
  CalcularErosividadeRede(Dms(29, 0, 0), Dms(53, 0, 0), -9999, std::vector<TRedeNeura>(48), TConsulta(),
                          tabela);
  for (double v : tabela) EXPECT_EQ(v, 0.0);
  // Only -9999 marks a missing altitude; -9998 and 0 are evaluated, and the annual sum of quantity
  // 3 is 12 * 2 = 24.
  for (int32_t altitude : {-9998, 0}) {
    CalcularErosividadeRede(Dms(29, 0, 0), Dms(53, 0, 0), altitude, RedesConstantes([](int) { return 2.0; }),
                            TConsulta(), tabela);
    EXPECT_EQ(tabela[51], 24.0) << altitude;
  }
}

TEST(CalcularErosividadeRede, IgualAAvaliacaoSimplesDasMesmasRedes) {
  const auto redes = teste::RedesFixture(6, 5, 11);
  struct Ponto {
    int dd1, mm1, ss1, dd2, mm2, ss2, altitude;
  };
  const Ponto pontos[] = {{27, 5, 0, 53, 30, 36, 350},
                          {33, 45, 0, 57, 38, 30, 5},
                          {29, 41, 17, 49, 41, 30, 1100},
                          {30, 0, 0, 53, 0, 0, -20}};
  TabelaErosividade tabela;
  for (const auto& p : pontos) {
    CalcularErosividadeRede(Dms(p.dd1, p.mm1, p.ss1), Dms(p.dd2, p.mm2, p.ss2), p.altitude, redes,
                            TConsulta(), tabela);
    double anual[4] = {};
    for (int i = 0; i < 48; ++i) {
      const double esperado = Referencia(p.dd1, p.mm1, p.ss1, p.dd2, p.mm2, p.ss2, p.altitude, redes[i]);
      EXPECT_EQ(tabela[i], esperado) << p.dd1 << " " << p.altitude << " network " << i;
      EXPECT_GT(tabela[i], 0.0);
      // Adds the reference value into its quantity's annual sum, in network order, as the model
      // does.
      anual[i % 4] += esperado;
    }
    for (int q = 0; q < 4; ++q) EXPECT_EQ(tabela[48 + q], anual[q]);
  }
}

TEST(CalcularErosividadeRede, FalhaGuardaOsMesesAnterioresEZeraORestante) {
  auto redes = RedesConstantes([](int i) { return double(i + 1); });
  // An empty W2 in network 5 makes that network fail after networks 0 to 4 are done.
  redes[5].W2() = TMatriz();
  TabelaErosividade tabela;
  tabela.fill(9.0);
  try {
    CalcularErosividadeRede(Dms(29, 0, 0), Dms(53, 0, 0), 100, redes, TConsulta(), tabela);
    ADD_FAILURE();
  } catch (const ERedeMalFormada& e) {
    EXPECT_STREQ(e.what(), "Rede 5 (fevereiro, KE>25 (W&M)): W2 est\xE1 vazia, esperado S2 \xD7 1.");
  }
  // Entries 0 to 4 keep i + 1; network 5 onward and the four annual sums are reset to zero.
  for (int i = 0; i < 52; ++i) EXPECT_EQ(tabela[i], i < 5 ? i + 1.0 : 0.0) << i;

  // A bad coordinate text fails at network 0 with the platform's own message.
  try {
    // The message quotes '-2x', which shows that the degree text is converted with a minus sign in
    // front; it fails at network 0, so every entry ends at zero.
    CalcularErosividadeRede(
        "2x\xB0"
        "00'00\"",
        Dms(53, 0, 0), 100, redes, TConsulta(), tabela);
    ADD_FAILURE();
  } catch (const EConversao& e) {
    EXPECT_STREQ(e.what(), "'-2x' is not a valid floating point value");
  }
  for (double v : tabela) EXPECT_EQ(v, 0.0);
}

TEST(CalcularErosividadeRede, ConjuntoComRedesDeMenosEhRecusado) {
  auto redes = RedesConstantes([](int) { return 1.0; });
  // Forty-seven networks, one short of the 48 needed.
  redes.pop_back();
  TabelaErosividade tabela;
  EXPECT_THROW(CalcularErosividadeRede(Dms(29, 0, 0), Dms(53, 0, 0), 100, redes, TConsulta(), tabela),
               ERedeMalFormada);
}
