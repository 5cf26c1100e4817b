// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FixtureRedes.h"

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "model/ArquivoMatriz.h"

namespace tormalis::teste {
namespace {

// Each element is an independent uniform draw in [de, ate). The shared generator advances with
// every draw, so the order of calls in RedesFixture decides what a seed produces.
TMatriz Aleatoria(int linhas, int colunas, double de, double ate, std::mt19937& gerador) {
  std::uniform_real_distribution<double> valor(de, ate);
  TMatriz m;
  m.DefinirTamanho(linhas, colunas);
  for (auto& linha : m.Elementos)
    for (double& v : linha) v = valor(gerador);
  return m;
}

// A column vector with one row per value, in the list's order.
TMatriz Coluna(std::initializer_list<double> valores) {
  TMatriz m;
  m.DefinirTamanho(static_cast<int32_t>(valores.size()), 1);
  int i = 0;
  for (double v : valores) m.Elementos[i++][0] = v;
  return m;
}

}  // namespace

// All kNumRedes networks draw from one generator in a fixed order, which is why the same seed
// gives the same networks. W1 has 3 columns, one for each of the three inputs bounded by minp and
// maxp.
std::vector<TRedeNeura> RedesFixture(int S1, int S2, unsigned semente) {
  std::mt19937 gerador(semente);
  std::vector<TRedeNeura> redes(kNumRedes);
  for (auto& r : redes) {
    r.W1() = Aleatoria(S1, 3, -1.5, 1.5, gerador);
    r.W2() = Aleatoria(S2, S1, -1.0, 1.0, gerador);
    // |W3 x A2 + b3| stays below 1, so the output stays within its limits.
    r.W3() = Aleatoria(1, S2, -0.8 / S2, 0.8 / S2, gerador);
    r.b1() = Aleatoria(S1, 1, -0.5, 0.5, gerador);
    r.b2() = Aleatoria(S2, 1, -0.5, 0.5, gerador);
    r.b3() = Aleatoria(1, 1, -0.2, 0.2, gerador);
    // Input limits in the order latitude, longitude, altitude, the same for every network.
    r.minp() = Coluna({-33.8, -57.7, 0.0});
    r.maxp() = Coluna({-27.0, -49.6, 1200.0});
    // mint is at most 100 and maxt at least 500, so every network's minimum stays below its
    // maximum.
    r.mint() = Aleatoria(1, 1, 10.0, 100.0, gerador);
    r.maxt() = Aleatoria(1, 1, 500.0, 1500.0, gerador);
  }
  return redes;
}

// Writes one file per member, each holding that member's matrix from every network in network
// order, named from kNomesMembros.
void EscreverRedesFixture(const std::filesystem::path& pastaDados, int S1, int S2, unsigned semente) {
  std::filesystem::create_directories(pastaDados);
  const auto redes = RedesFixture(S1, S2, semente);
  for (size_t membro = 0; membro < TRedeNeura::kNumMembros; ++membro) {
    std::vector<const TMatriz*> matrizes;
    // The pointers point into redes, which lives until the write returns.
    for (const auto& r : redes) matrizes.push_back(&r.Membro(membro));
    EscreverMatrizes((pastaDados / (std::string(TRedeNeura::kNomesMembros[membro]) + ".txt")).string(),
                     matrizes);
  }
}

// The terms are bounded by 500 ± 300 ± 150, so the field stays within 50..950 m before the no-data
// cells.
TMatriz GradeFixture(int linhas, int colunas) {
  using std::numbers::pi;
  TMatriz grade;
  grade.DefinirTamanho(linhas, colunas);
  for (int i = 0; i < linhas; ++i)
    for (int j = 0; j < colunas; ++j) {
      // Row and column are scaled to [0, 1), so the pattern does not depend on the grid's size.
      const double y = double(i) / linhas, x = double(j) / colunas;
      const double relevo =
          500.0 + 300.0 * std::sin(2 * pi * y) * std::cos(3 * pi * x) + 150.0 * std::sin(5 * pi * (x + y));
      // Rounds to one decimal, e.g. 612.345 × 10 = 6123.45, rounded to 6123, giving 612.3.
      grade.Elementos[i][j] = std::round(relevo * 10.0) / 10.0;
      // This overwrites the computed value; with the defaults it covers rows 400..799 in columns
      // 952 and 953.
      if (j >= colunas - 2 && i >= linhas / 2) grade.Elementos[i][j] = -9999.0;
    }
  return grade;
}

void EscreverGradeFixture(const std::filesystem::path& pastaDados, int linhas, int colunas) {
  std::filesystem::create_directories(pastaDados);
  const TMatriz grade = GradeFixture(linhas, colunas);
  EscreverMatrizes((pastaDados / "rs_alt.txt").string(), {&grade});
}

}  // namespace tormalis::teste
