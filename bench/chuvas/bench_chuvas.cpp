// SPDX-License-Identifier: GPL-3.0-or-later
// `tormalis chuvas` as the user runs it, on ten years of 1-minute records
// (5.26 million rows, about 100 MB) generated here: the whole process, from
// start to exit, its wall time and peak memory taken from the child itself.
// The series is read as a stream, so memory does not grow with its length.
//
// Target: under 3 s and 200 MB on this two-core machine.
// Counters: "melhor_s" (fastest run), "pico_MB" (largest peak resident
// memory), "cpu_s", "linhas" and "MB_entrada".
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "chuvas/DataHora.h"

namespace {

namespace fs = std::filesystem;
using namespace tormalis;

const fs::path kTrabalho = fs::path(TORMALIS_BUILD) / "bench" / "chuvas";
constexpr int kAnos = 10;

// Ten years from 2010 at one row a minute: dry minutes, and a storm about
// every three days whose intensity rises and falls, from a fixed generator.
fs::path Serie(std::size_t& linhas) {
  static std::size_t n = 0;
  static const fs::path caminho = [] {
    fs::create_directories(kTrabalho);
    const fs::path destino = kTrabalho / "dez_anos_1min.csv";
    std::ofstream saida(destino, std::ios::binary);
    saida << "data_hora,mm\n";
    const Minuto inicio = MinutoDe({2010, 1, 1, 0, 0});
    const Minuto fim = MinutoDe({2010 + kAnos, 1, 1, 0, 0});
    uint32_t semente = 12345;
    auto aleatorio = [&] {
      semente = semente * 1664525u + 1013904223u;
      return (semente >> 8) / 16777216.0;
    };
    Minuto proxima = inicio + 600;
    std::string texto;
    for (Minuto t = inicio + 1; t <= fim; ++t) {
      double mm = 0.0;
      if (t >= proxima) {
        const Minuto duracao = 30 + static_cast<Minuto>(aleatorio() * 300);
        const double pico = 0.05 + aleatorio() * 2.0;
        const Minuto dentro = t - proxima;
        if (dentro < duracao) {
          const double x = static_cast<double>(dentro) / static_cast<double>(duracao);
          mm = pico * 4.0 * x * (1.0 - x);
        } else {
          proxima = t + 1440 + static_cast<Minuto>(aleatorio() * 5760);
        }
        semente ^= static_cast<uint32_t>(dentro);
      }
      char linha[48];
      const DataCivil d = DataDe(t);
      const int tamanho = mm > 0.0 ? std::snprintf(linha, sizeof linha, "%04d-%02d-%02d %02d:%02d,%.1f\n",
                                                   d.ano, d.mes, d.dia, d.hora, d.minuto, mm)
                                   : std::snprintf(linha, sizeof linha, "%04d-%02d-%02d %02d:%02d,0\n", d.ano,
                                                   d.mes, d.dia, d.hora, d.minuto);
      texto.append(linha, static_cast<std::size_t>(tamanho));
      if (texto.size() > (1 << 20)) {
        saida << texto;
        texto.clear();
      }
      ++n;
    }
    saida << texto;
    return destino;
  }();
  linhas = n;
  return caminho;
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

void BM_ChuvasDezAnosUmMinuto(benchmark::State& estado) {
  std::size_t linhas = 0;
  const fs::path serie = Serie(linhas);
  const fs::path pasta = kTrabalho / "saida";
  Medida melhor;
  double pico = 0;
  for (auto _ : estado) {
    const Medida m = Rodar({TORMALIS_PROGRAMA, "chuvas", serie.string(), "-o", pasta.string(), "-q"});
    if (m.situacao != 0) return estado.SkipWithError("tormalis chuvas failed");
    estado.SetIterationTime(m.segundos);
    if (melhor.situacao != 0 || m.segundos < melhor.segundos) melhor = m;
    pico = std::max(pico, m.picoMB);
  }
  estado.counters["melhor_s"] = melhor.segundos;
  estado.counters["cpu_s"] = melhor.cpu;
  estado.counters["pico_MB"] = pico;
  estado.counters["linhas"] = static_cast<double>(linhas);
  estado.counters["MB_entrada"] = static_cast<double>(fs::file_size(serie)) / 1e6;
}

BENCHMARK(BM_ChuvasDezAnosUmMinuto)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
