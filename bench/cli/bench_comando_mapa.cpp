// SPDX-License-Identifier: GPL-3.0-or-later
// `tormalis mapa --todos` as the user runs it: the whole process, from start
// to exit, on the delivered data folder and on a synthetic folder whose
// altitude grid is twice as fine each way (4x the cells), generated here
// from the delivered one. Each run's wall time and peak memory are taken
// from the child process itself.
//
// Targets: the delivered grid in at most 1.0 s on two idle cores and under
// 150 MB; the 4x grid under 1 GB, its time growing no faster than its cells.
// Counters: "melhor_s" (fastest run), "pico_MB" (largest peak resident
// memory), "cpu_s" (user + system time of the fastest run).
#include <chrono>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/ArquivoMatriz.h"
#include "model/CarregarRedes.h"

namespace {

namespace fs = std::filesystem;
using namespace tormalis;

const fs::path kDados = fs::path(TORMALIS_FONTE) / "Dados";
const fs::path kTrabalho = fs::path(TORMALIS_BUILD) / "bench" / "comando_mapa";

// The delivered folder with each grid cell split into 2 x 2 cells of its
// altitude; built once per run of the benchmark.
fs::path PastaFina(std::string& erro) {
  static std::string falha;
  static const fs::path pasta = [] {
    const fs::path destino = kTrabalho / "Dados_4x";
    fs::create_directories(destino);
    for (const auto& entrada : fs::directory_iterator(kDados))
      if (entrada.path().filename() != "rs_alt.txt")
        fs::copy_file(entrada.path(), destino / entrada.path().filename(),
                      fs::copy_options::overwrite_existing);
    const ConjuntoRedes redes = CarregarRedes(kDados.string() + "/");
    const TMatriz& grade = redes.GradeAltitude;
    if (grade.NumLinhas() == 0) {
      falha = "the delivered altitude grid did not load";
      return destino;
    }
    TMatriz fina;
    fina.DefinirTamanho(grade.NumLinhas() * 2, grade.NumColunas() * 2);
    for (int32_t r = 0; r < fina.NumLinhas(); ++r)
      for (int32_t c = 0; c < fina.NumColunas(); ++c)
        fina.Elementos[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
            grade.Elementos[static_cast<std::size_t>(r / 2)][static_cast<std::size_t>(c / 2)];
    EscreverMatrizes((destino / "rs_alt.txt").string(), {&fina});
    return destino;
  }();
  erro = falha;
  return pasta;
}

struct Medida {
  double segundos = 0, cpu = 0, picoMB = 0;
  int situacao = -1;
};

Medida Rodar(const std::vector<std::string>& argumentos) {
  std::vector<char*> argv;
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto inicio = std::chrono::steady_clock::now();
  const pid_t filho = fork();
  if (filho == 0) {
    execv(TORMALIS_PROGRAMA, argv.data());
    _exit(127);
  }
  Medida m;
  int estado = 0;
  rusage uso{};
  if (filho < 0 || wait4(filho, &estado, 0, &uso) != filho) return m;
  m.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  m.cpu = static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
          static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) * 1e-6;
  m.picoMB = static_cast<double>(uso.ru_maxrss) / 1024.0;
  m.situacao = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  return m;
}

void Comando(benchmark::State& estado, const fs::path& dados, const std::string& compressao) {
  fs::create_directories(kTrabalho);
  const std::string saida = (kTrabalho / ("todos_" + compressao + ".tif")).string();
  Medida melhor;
  double pico = 0;
  for (auto _ : estado) {
    const Medida m = Rodar({TORMALIS_PROGRAMA, "mapa", "--todos", "-q", "--compressao", compressao, "--dados",
                            dados.string(), "-o", saida});
    if (m.situacao != 0) return estado.SkipWithError("tormalis mapa --todos failed");
    estado.SetIterationTime(m.segundos);
    if (melhor.situacao != 0 || m.segundos < melhor.segundos) melhor = m;
    pico = std::max(pico, m.picoMB);
  }
  estado.counters["melhor_s"] = melhor.segundos;
  estado.counters["cpu_s"] = melhor.cpu;
  estado.counters["pico_MB"] = pico;
  estado.counters["MB_arquivo"] = static_cast<double>(fs::file_size(saida)) / 1e6;
  fs::remove(saida);
}

void BM_MapaTodos(benchmark::State& estado, std::string compressao) { Comando(estado, kDados, compressao); }

void BM_MapaTodosGrade4x(benchmark::State& estado) {
  std::string erro;
  const fs::path pasta = PastaFina(erro);
  if (!erro.empty()) return estado.SkipWithError(erro.c_str());
  Comando(estado, pasta, "deflate");
}

BENCHMARK_CAPTURE(BM_MapaTodos, deflate, std::string("deflate"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_MapaTodos, zstd, std::string("zstd"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_MapaTodos, nenhuma, std::string("nenhuma"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(BM_MapaTodosGrade4x)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

}  // namespace
