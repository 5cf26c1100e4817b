// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/SaidaAtomica.h"

namespace tormalis {

SaidaAtomica::Buffer::Buffer(ArquivoAtomico& arquivo) : arquivo_(arquivo) {}

// Only the first exception is kept; every later delivery is refused without writing.
bool SaidaAtomica::Buffer::Entregar(std::string_view bytes) {
  if (falha) return false;
  try {
    arquivo_.Escrever(bytes);
  } catch (...) {
    falha = std::current_exception();
    return false;
  }
  return true;
}

SaidaAtomica::SaidaAtomica(const std::string& destino)
    : std::ostream(nullptr), arquivo_(destino), buffer_(arquivo_) {
  rdbuf(&buffer_);
}

void SaidaAtomica::Concluir() {
  flush();
  // A stored failure is raised before the rename, so the target stays as it was.
  if (buffer_.falha) std::rethrow_exception(buffer_.falha);
  arquivo_.Concluir();
}

}  // namespace tormalis
