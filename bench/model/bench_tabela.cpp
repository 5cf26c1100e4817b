// SPDX-License-Identifier: GPL-3.0-or-later
// One 52-value table: 48 evaluations through Avaliar. Target: under 100 us.
#include <benchmark/benchmark.h>

#include "model/TabelaErosividade.h"
#include "tests/support/FixtureRedes.h"

namespace {

using namespace tormalis;

void BM_CalcularErosividadeRede(benchmark::State& estado) {
  const auto redes =
      teste::RedesFixture(static_cast<int>(estado.range(0)), static_cast<int>(estado.range(1)));
  const TConsulta consulta;
  TabelaErosividade tabela;
  for (auto _ : estado) {
    CalcularErosividadeRede(
        "29\xB0"
        "41'17\"",
        "53\xB0"
        "30'36\"",
        350, redes, consulta, tabela);
    benchmark::DoNotOptimize(tabela.data());
  }
}
BENCHMARK(BM_CalcularErosividadeRede)
    ->Args({4, 3})
    ->Args({10, 8})
    ->Args({20, 15})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
