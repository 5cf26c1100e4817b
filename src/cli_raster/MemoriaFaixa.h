// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The buffer a map is assembled in, strip by strip: large, reused, and
// mapped with huge pages where the system allows, because touching tens of
// megabytes in 4 KiB pages costs more than computing the values in them.
#include <cstddef>

namespace tormalis {

class MemoriaFaixa {
 public:
  // n floats, each set to inicial. Raises Erro when the memory is refused.
  MemoriaFaixa(std::size_t n, float inicial);
  ~MemoriaFaixa();
  MemoriaFaixa(const MemoriaFaixa&) = delete;
  MemoriaFaixa& operator=(const MemoriaFaixa&) = delete;

  float* Dados() { return dados_; }
  std::size_t Tamanho() const { return tamanho_; }

 private:
  void* mapeado_ = nullptr;
  float* dados_ = nullptr;
  std::size_t tamanho_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace tormalis
