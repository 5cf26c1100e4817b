// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/LimiteArquivo.h"

#include <csignal>

namespace tormalis::teste {

// SIGXFSZ is ignored before the limit drops, so an oversized write fails instead of killing the
// process. Only the soft limit changes, and the hard one stays so the old limit can be restored.
LimiteArquivo::LimiteArquivo(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &antes_);
  sinal_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = antes_;
  limite.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limite);
}

// The old limit comes back before the old handler, so no write meets the low limit under the
// default handler.
LimiteArquivo::~LimiteArquivo() {
  setrlimit(RLIMIT_FSIZE, &antes_);
  std::signal(SIGXFSZ, sinal_);
}

}  // namespace tormalis::teste
