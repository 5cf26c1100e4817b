// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the ten network files and the 800 x 954 altitude grid, against a
// plain stream reader of the same grid. Target: the whole load at least ten
// times faster than the stream reader's grid alone.
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "base/ImagemArquivo.h"
#include "model/ArquivoMatriz.h"
#include "model/CarregarRedes.h"
#include "tests/support/FixtureRedes.h"
#include "tests/support/PastaTemporaria.h"

namespace {

using namespace tormalis;

// One data folder for the whole run, written on first use.
const teste::PastaTemporaria& Pasta() {
  static const teste::PastaTemporaria pasta;
  static const bool escrita = [] {
    teste::EscreverRedesFixture(pasta.Caminho(), 10, 8);
    teste::EscreverGradeFixture(pasta.Caminho());
    return true;
  }();
  (void)escrita;
  return pasta;
}

void BM_CarregarRedes(benchmark::State& estado) {
  const std::string pasta = Pasta().Texto();
  for (auto _ : estado) {
    ConjuntoRedes c = CarregarRedes(pasta);
    if (!c.Falhas.empty()) estado.SkipWithError("loading failed");
    benchmark::DoNotOptimize(c.GradeAltitude.Elementos.data());
  }
}
BENCHMARK(BM_CarregarRedes)->Unit(benchmark::kMillisecond);

void BM_LerGrade(benchmark::State& estado) {
  const std::string arquivo = Pasta().Texto() + "rs_alt.txt";
  for (auto _ : estado) {
    ArquivoMatriz leitor(LerImagemArquivo(arquivo));
    TMatriz grade;
    leitor.LerMatriz(grade);
    benchmark::DoNotOptimize(grade.Elementos.data());
  }
}
BENCHMARK(BM_LerGrade)->Unit(benchmark::kMillisecond);

// The baseline: std::ifstream >> double over the same grid.
void BM_LerGradeIfstream(benchmark::State& estado) {
  const std::string arquivo = Pasta().Texto() + "rs_alt.txt";
  for (auto _ : estado) {
    std::ifstream f(arquivo);
    double linhas = 0, colunas = 0;
    f >> linhas >> colunas;
    std::string resto;
    std::getline(f, resto);
    TMatriz grade;
    grade.DefinirTamanho(static_cast<int32_t>(linhas), static_cast<int32_t>(colunas));
    for (auto& linha : grade.Elementos)
      for (double& v : linha) f >> v;
    if (!f) estado.SkipWithError("stream reader failed");
    benchmark::DoNotOptimize(grade.Elementos.data());
  }
}
BENCHMARK(BM_LerGradeIfstream)->Unit(benchmark::kMillisecond);

}  // namespace
