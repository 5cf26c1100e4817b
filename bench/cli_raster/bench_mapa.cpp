// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation behind `tormalis mapa --todos` on the delivered data folder:
// all 48 networks at every grid cell inside the state, in blocks over all
// cores, through each kernel this processor runs (the plain loops "escalar"
// and the vector kernels), against the per-point table of the query window
// (48 Avaliar calls per point) on a sample of the same cells, all in the
// same run. Then the whole computation of the 52 bands as the command does
// it (kernel, annual sums, Float32 tiles).
//
// Also the state's grid itself (mask, cell list, network inputs), built once
// per map before any evaluation.
//
// Targets: the widest kernel at least 3e8 cells x networks per second on two
// cores; the grid well under 20 ms. Counters: cells x networks per second ("celulas_x_redes/s") and,
// for the per-point path, how many times slower than the widest kernel.
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "cli_raster/GradeEstado.h"
#include "cli_raster/MapaErosividade.h"
#include "cli_raster/Paralelo.h"
#include "location/Graus.h"
#include "map_core/CamadasMapa.h"
#include "map_core/Mapa.h"
#include "model/AvaliadorCompilado.h"
#include "model/CarregarRedes.h"
#include "model/TabelaErosividade.h"

namespace {

using namespace tormalis;
using Relogio = std::chrono::steady_clock;

constexpr std::size_t kAmostra = 2000;
constexpr std::size_t kBloco = 2048;

struct Dados {
  ConjuntoRedes redes;
  Mapa mapa;
  std::unique_ptr<GradeEstado> grade;
  // The network inputs of every cell, as the map computes them.
  std::vector<double> latitude, longitude;
  std::string erro;
};

// The delivered data folder, loaded once for the whole run.
Dados& Carregar() {
  static Dados dados;
  static const bool carregados = [] {
    const std::string pasta = std::string(TORMALIS_FONTE) + "/Dados";
    dados.redes = CarregarRedes(pasta + "/");
    for (const FalhaCarga& f : dados.redes.Falhas)
      if (f.interrompeu) dados.erro = "the delivered networks did not load: " + f.Texto();
    if (dados.erro.empty() && !ConectaMapa(dados.mapa, pasta)) dados.erro = "no map data";
    if (dados.erro.empty()) {
      dados.grade = std::make_unique<GradeEstado>(MontarGradeEstado(dados.redes.GradeAltitude, dados.mapa));
      const GradeEstado& g = *dados.grade;
      for (uint32_t celula : g.Celulas) {
        dados.latitude.push_back(g.LatitudeRede[celula / static_cast<uint32_t>(g.Colunas)]);
        dados.longitude.push_back(g.LongitudeRede[celula % static_cast<uint32_t>(g.Colunas)]);
      }
    }
    return true;
  }();
  (void)carregados;
  return dados;
}

// Seconds per cell x network of the widest kernel, for the ratio.
double segundosMelhorNucleo = 0.0;

void Taxa(benchmark::State& estado, double celulas, double segundos) {
  estado.counters["celulas"] = celulas;
  estado.counters["celulas_x_redes/s"] =
      celulas * kNumRedes * static_cast<double>(estado.iterations()) / segundos;
}

// All 48 networks over every cell, blocks spread over the cores.
void BM_NucleoTodasAsRedes(benchmark::State& estado, Nucleo nucleo) {
  Dados& dados = Carregar();
  if (!dados.erro.empty()) return estado.SkipWithError(dados.erro.c_str());
  const AvaliadorCompilado avaliador(dados.redes.Redes, nucleo);
  const std::size_t n = dados.latitude.size();
  double segundos = 0.0;
  for (auto _ : estado) {
    const auto inicio = Relogio::now();
    ParaCadaBloco(n, kBloco, [&](std::size_t de, std::size_t ate) {
      thread_local std::vector<double> s(kBloco);
      const EntradasBloco e{{dados.latitude.data() + de, ate - de},
                            {dados.longitude.data() + de, ate - de},
                            {dados.grade->Altitude.data() + de, ate - de}};
      for (int rede = 0; rede < kNumRedes; ++rede) avaliador.AvaliarBloco(rede, e, s);
      benchmark::DoNotOptimize(s.data());
    });
    segundos += std::chrono::duration<double>(Relogio::now() - inicio).count();
  }
  Taxa(estado, static_cast<double>(n), segundos);
  if (nucleo == MelhorNucleo())
    segundosMelhorNucleo =
        segundos / (static_cast<double>(n) * kNumRedes * static_cast<double>(estado.iterations()));
}

void RegistrarNucleos() {
  for (Nucleo nucleo : NucleosDisponiveis())
    benchmark::RegisterBenchmark((std::string("BM_NucleoTodasAsRedes/") + NomeNucleo(nucleo)).c_str(),
                                 BM_NucleoTodasAsRedes, nucleo)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}
const bool registrados = (RegistrarNucleos(), true);

void BM_AvaliarPontoAPonto(benchmark::State& estado) {
  Dados& dados = Carregar();
  if (!dados.erro.empty()) return estado.SkipWithError(dados.erro.c_str());
  const GradeEstado& g = *dados.grade;
  // A sample spread over the state; the texts as a typed point's.
  struct Ponto {
    std::string latitude, longitude;
    int32_t altitude;
  };
  std::vector<Ponto> amostra;
  const std::size_t passo = std::max<std::size_t>(1, g.Celulas.size() / kAmostra);
  for (std::size_t i = 0; i < g.Celulas.size() && amostra.size() < kAmostra; i += passo) {
    const auto celula = static_cast<int32_t>(g.Celulas[i]);
    amostra.push_back({GrausParaDMS(LatitudeCentro(g.Linhas, celula / g.Colunas)),
                       GrausParaDMS(LongitudeCentro(g.Colunas, celula % g.Colunas)),
                       static_cast<int32_t>(g.Altitude[i])});
  }
  const TConsulta consulta;
  TabelaErosividade tabela;
  double segundos = 0.0;
  for (auto _ : estado) {
    const auto inicio = Relogio::now();
    for (const Ponto& p : amostra)
      CalcularErosividadeRede(p.latitude, p.longitude, p.altitude, dados.redes.Redes, consulta, tabela);
    segundos += std::chrono::duration<double>(Relogio::now() - inicio).count();
    benchmark::DoNotOptimize(tabela.data());
  }
  Taxa(estado, static_cast<double>(amostra.size()), segundos);
  if (segundosMelhorNucleo > 0.0)
    estado.counters["vezes_mais_lento"] =
        segundos /
        (static_cast<double>(amostra.size()) * kNumRedes * static_cast<double>(estado.iterations())) /
        segundosMelhorNucleo;
}
BENCHMARK(BM_AvaliarPontoAPonto)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MapaTodasAsCamadas(benchmark::State& estado) {
  Dados& dados = Carregar();
  if (!dados.erro.empty()) return estado.SkipWithError(dados.erro.c_str());
  const AvaliadorCompilado avaliador(dados.redes.Redes);
  std::vector<int> bandas(52);
  for (int b = 0; b < 52; ++b) bandas[b] = b;
  double segundos = 0.0;
  for (auto _ : estado) {
    const auto inicio = Relogio::now();
    ValoresMapa valores = CalcularMapa(*dados.grade, avaliador, bandas);
    segundos += std::chrono::duration<double>(Relogio::now() - inicio).count();
    benchmark::DoNotOptimize(valores.Valores.data());
  }
  Taxa(estado, static_cast<double>(dados.grade->Celulas.size()), segundos);
}
BENCHMARK(BM_MapaTodasAsCamadas)->Unit(benchmark::kMillisecond)->UseRealTime();

// The mask burnt from the state's outline and the lagoon, the cells inside
// with their altitudes, and each row's and column's network input.
void BM_GradeEstado(benchmark::State& estado) {
  Dados& dados = Carregar();
  if (!dados.erro.empty()) return estado.SkipWithError(dados.erro.c_str());
  for (auto _ : estado) {
    GradeEstado g = MontarGradeEstado(dados.redes.GradeAltitude, dados.mapa);
    benchmark::DoNotOptimize(g.Celulas.data());
  }
  estado.counters["celulas"] = static_cast<double>(dados.grade->Celulas.size());
}
BENCHMARK(BM_GradeEstado)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
