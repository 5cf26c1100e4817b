// SPDX-License-Identifier: GPL-3.0-or-later
// PontoNoEstado as every pointer move over the map makes it: one
// pixel-to-point conversion and one search of the rs_lim layer. Target:
// median under 200 us per call on an outline of at least 10,000 vertices.
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <vector>

#include <benchmark/benchmark.h>

#include "map_core/CamadasMapa.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

// A star of 20,000 vertices around the middle of the state.
std::string EstrelaWkt() {
  constexpr int kVertices = 20000;
  std::ostringstream wkt;
  wkt.precision(12);
  wkt << "POLYGON((";
  for (int i = 0; i <= kVertices; ++i) {
    const double angulo = 2 * std::numbers::pi * (i % kVertices) / kVertices;
    const double raio = (i % 2 == 0) ? 3.0 : 2.2;
    wkt << (i ? "," : "") << -53.5 + raio * std::cos(angulo) << ' ' << -30.4 + raio * std::sin(angulo);
  }
  wkt << "))";
  return wkt.str();
}

// Pixels spread over the whole window, inside and outside the state.
std::vector<std::pair<float, float>> PixelsDoPonteiro() {
  std::vector<std::pair<float, float>> pixels;
  for (int y = 3; y < 450; y += 29)
    for (int x = 5; x < 450; x += 31) pixels.emplace_back(x, y);
  return pixels;
}

void MedirPontoNoEstado(benchmark::State& estado, const std::string& pastaDados) {
  Mapa mapa;
  if (!ConectaMapa(mapa, pastaDados)) {
    estado.SkipWithError("the data folder did not open");
    return;
  }
  const auto pixels = PixelsDoPonteiro();
  std::size_t i = 0;
  for (auto _ : estado) {
    const auto [x, y] = pixels[i++ % pixels.size()];
    benchmark::DoNotOptimize(PontoNoEstado(mapa, mapa.PontoDoPixel(x, y)));
  }
}

void BM_PontoNoEstadoEstrela(benchmark::State& estado) {
  teste::PastaTemporaria pasta;
  teste::EscreverShapefile(pasta.Caminho(), "rs_lim", {EstrelaWkt()});
  MedirPontoNoEstado(estado, pasta.Caminho().string());
}
BENCHMARK(BM_PontoNoEstadoEstrela)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The real outline, once the data folder holds it.
const bool kComDados = [] {
  const std::filesystem::path dados = std::filesystem::path(TORMALIS_FONTE) / "Dados";
  if (std::filesystem::exists(dados / "rs_lim.shp"))
    benchmark::RegisterBenchmark(
        "BM_PontoNoEstadoDados",
        [dados](benchmark::State& estado) { MedirPontoNoEstado(estado, dados.string()); })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  return true;
}();

}  // namespace
}  // namespace tormalis
