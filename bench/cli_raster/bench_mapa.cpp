// The whole-state map of `tormalis mapa --todos` (52 values at every cell of
// the altitude grid inside the state) through the packed networks, against
// the per-point table of the query window (48 Avaliar calls per point) on a
// sample of the same cells, on the delivered data folder. Target: the packed
// path at least 20 times faster per cell. Counters: cells x networks per
// second, and the ratio of the two rates.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "model/AvaliadorCompilado.h"
#include "map_core/CamadasMapa.h"
#include "model/CarregarRedes.h"
#include "cli_raster/GradeEstado.h"
#include "location/Graus.h"
#include "map_core/Mapa.h"
#include "cli_raster/MapaErosividade.h"
#include "model/TabelaErosividade.h"

namespace {

using namespace tormalis;
using Relogio = std::chrono::steady_clock;

constexpr std::size_t kAmostra = 2000;

struct Dados {
  ConjuntoRedes redes;
  Mapa mapa;
  std::unique_ptr<GradeEstado> grade;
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
    if (dados.erro.empty())
      dados.grade = std::make_unique<GradeEstado>(MontarGradeEstado(dados.redes.GradeAltitude, dados.mapa));
    return true;
  }();
  (void)carregados;
  return dados;
}

// Seconds per cell of the packed path, for the ratio.
double segundosPorCelulaCompilado = 0.0;

void BM_MapaTodasAsCamadas(benchmark::State& estado) {
  Dados& dados = Carregar();
  if (!dados.erro.empty()) return estado.SkipWithError(dados.erro.c_str());
  const AvaliadorCompilado avaliador(dados.redes.Redes);
  std::vector<int> bandas(52);
  for (int b = 0; b < 52; ++b) bandas[b] = b;
  const double celulas = static_cast<double>(dados.grade->Celulas.size());
  double segundos = 0.0;
  for (auto _ : estado) {
    const auto inicio = Relogio::now();
    ValoresMapa valores = CalcularMapa(*dados.grade, avaliador, bandas);
    segundos += std::chrono::duration<double>(Relogio::now() - inicio).count();
    benchmark::DoNotOptimize(valores.Valores.data());
  }
  segundosPorCelulaCompilado = segundos / (celulas * static_cast<double>(estado.iterations()));
  estado.counters["celulas"] = celulas;
  estado.counters["celulas_x_redes/s"] =
      benchmark::Counter(celulas * kNumRedes * static_cast<double>(estado.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MapaTodasAsCamadas)->Unit(benchmark::kMillisecond)->UseRealTime();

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
  const double celulas = static_cast<double>(amostra.size()) * static_cast<double>(estado.iterations());
  estado.counters["celulas"] = static_cast<double>(amostra.size());
  estado.counters["celulas_x_redes/s"] =
      benchmark::Counter(celulas * kNumRedes, benchmark::Counter::kIsRate);
  if (segundosPorCelulaCompilado > 0.0)
    estado.counters["vezes_mais_lento"] = (segundos / celulas) / segundosPorCelulaCompilado;
}
BENCHMARK(BM_AvaliarPontoAPonto)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
