// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A full disk, as a process meets it: while the limit lives, no file of this
// process grows past the size given, and a write beyond it fails with EFBIG
// instead of ending the process.
#include <sys/resource.h>

namespace tormalis::teste {

class LimiteArquivo {
 public:
  explicit LimiteArquivo(rlim_t bytes);
  ~LimiteArquivo();
  LimiteArquivo(const LimiteArquivo&) = delete;
  LimiteArquivo& operator=(const LimiteArquivo&) = delete;

 private:
  rlimit antes_{};
  void (*sinal_)(int) = nullptr;
};

}  // namespace tormalis::teste
