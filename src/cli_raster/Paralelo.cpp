// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_raster/Paralelo.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace tormalis {

void ParaCadaBloco(std::size_t total, std::size_t tamanhoBloco,
                   const std::function<void(std::size_t, std::size_t)>& trabalho,
                   const std::function<void(std::size_t, std::size_t)>& progresso, unsigned linhas) {
  // A block size of zero is raised to one so the count below never divides by zero. For example,
  // total 10 with blocks of 4 gives 3 blocks: 0..4, 4..8 and 8..10.
  tamanhoBloco = std::max<std::size_t>(tamanhoBloco, 1);
  const std::size_t blocos = (total + tamanhoBloco - 1) / tamanhoBloco;
  if (linhas == 0) linhas = std::max(1u, std::thread::hardware_concurrency());
  // No more threads than blocks, and at least one. With total 0 there are no blocks, and the
  // single thread ends at once.
  linhas = static_cast<unsigned>(std::min<std::size_t>(linhas, std::max<std::size_t>(blocos, 1)));

  std::atomic<std::size_t> proximo{0};
  std::atomic<std::size_t> feitos{0};
  std::atomic<bool> parar{false};
  std::mutex trava;
  std::condition_variable mudou;
  std::exception_ptr falha;
  // Threads still running, guarded by trava. The wait below ends when it reaches zero.
  unsigned ativas = linhas;

  auto executar = [&] {
    try {
      // Each thread claims the next block index atomically, so each block runs once. parar is
      // checked before each claim: after a failure, blocks already begun finish but no new one
      // starts.
      for (std::size_t b; !parar && (b = proximo++) < blocos;) {
        const std::size_t inicio = b * tamanhoBloco;
        const std::size_t fim = std::min(total, inicio + tamanhoBloco);
        trabalho(inicio, fim);
        feitos += fim - inicio;
      }
    } catch (...) {
      std::lock_guard<std::mutex> guarda(trava);
      // Only the first exception is kept. Later ones are dropped.
      if (!falha) falha = std::current_exception();
      parar = true;
    }
    std::lock_guard<std::mutex> guarda(trava);
    --ativas;
    mudou.notify_all();
  };

  std::vector<std::jthread> fios;
  fios.reserve(linhas);
  for (unsigned i = 0; i < linhas; ++i) {
    try {
      fios.emplace_back(executar);
    } catch (const std::system_error&) {
      // The system starts no more threads (memory or a limit): the work goes
      // on with those that started, or in this one.
      std::lock_guard<std::mutex> guarda(trava);
      // Threads that never started are taken off the count, or the wait would never reach zero.
      ativas -= linhas - i;
      break;
    }
  }
  // When not even one thread started, the calling thread runs every block itself.
  if (fios.empty()) {
    ativas = 1;
    executar();
  }
  {
    std::unique_lock<std::mutex> espera(trava);
    // Wakes every 100 ms to report progress. The callback runs with the lock released, so
    // finishing threads are not held up by it.
    while (!mudou.wait_for(espera, std::chrono::milliseconds(100), [&] { return ativas == 0; })) {
      if (progresso && !parar) {
        espera.unlock();
        try {
          progresso(feitos.load(), total);
        } catch (...) {
          // Stops new blocks before leaving. Unwinding destroys fios, whose jthreads join, so
          // running blocks finish first.
          parar = true;
          throw;
        }
        espera.lock();
      }
    }
  }
  // Joins every thread before a failure is raised or the final progress is reported.
  fios.clear();
  if (falha) std::rethrow_exception(falha);
  if (progresso) progresso(total, total);
}

}  // namespace tormalis
