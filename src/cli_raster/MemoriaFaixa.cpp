// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_raster/MemoriaFaixa.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <sys/mman.h>

#include "base/Erros.h"

namespace tormalis {
namespace {

constexpr std::size_t kPaginaGrande = std::size_t{2} << 20;

}  // namespace

MemoriaFaixa::MemoriaFaixa(std::size_t n, float inicial) : tamanho_(n) {
  // Whole huge pages, so the kernel can back all of it with them.
  bytes_ = std::max<std::size_t>((n * sizeof(float) + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande,
                                 kPaginaGrande);
  // One page more, to start on a huge page's boundary.
  bytes_ += kPaginaGrande;
  void* p = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED)
    throw Erro("Mem\xF3ria insuficiente para o mapa (" + std::to_string(bytes_ >> 20) + " MB).");
  mapeado_ = p;
  const auto endereco = reinterpret_cast<std::uintptr_t>(p);
  auto* inicio = reinterpret_cast<char*>((endereco + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande);
  // Only advice: without huge pages the buffer works the same, more slowly.
  madvise(inicio, bytes_ - kPaginaGrande, MADV_HUGEPAGE);
  dados_ = reinterpret_cast<float*>(inicio);
  std::fill(dados_, dados_ + n, inicial);
}

MemoriaFaixa::~MemoriaFaixa() { munmap(mapeado_, bytes_); }

}  // namespace tormalis
