// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A progress bar on one line of standard error, redrawn in place. Silent
// when standard error is no terminal, so that logs and pipes stay clean.
#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace tormalis {

class BarraProgresso {
 public:
  BarraProgresso(std::ostream& erros, bool ativa, std::string rotulo);
  ~BarraProgresso();
  BarraProgresso(const BarraProgresso&) = delete;
  BarraProgresso& operator=(const BarraProgresso&) = delete;

  // Redraws at most a few times a second, and always at the end.
  void Atualizar(std::size_t feitos, std::size_t total);
  // Ends the bar's line.
  void Concluir();

  // The line drawn for that state, without the carriage return.
  static std::string Linha(const std::string& rotulo, std::size_t feitos, std::size_t total);

 private:
  std::ostream& erros_;
  bool ativa_;
  bool desenhada_ = false;
  std::string rotulo_;
  std::chrono::steady_clock::time_point ultima_{};
};

}  // namespace tormalis
