// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/BarraProgresso.h"

namespace tormalis {
namespace {

constexpr int kLargura = 30;
constexpr auto kIntervalo = std::chrono::milliseconds(200);

}  // namespace

BarraProgresso::BarraProgresso(std::ostream& erros, bool ativa, std::string rotulo)
    : erros_(erros), ativa_(ativa), rotulo_(std::move(rotulo)) {}

BarraProgresso::~BarraProgresso() {
  // An error ends the run: its message must start on a line of its own.
  if (ativa_ && desenhada_) erros_ << '\n' << std::flush;
}

std::string BarraProgresso::Linha(const std::string& rotulo, std::size_t feitos, std::size_t total) {
  // A total of 0 shows as complete. For 7 of 20 the fraction is 0.35, so int(10.5) gives 10 "#"
  // and 20 blanks, and the line reads "35% (7/20)".
  const double fracao = total ? static_cast<double>(feitos) / static_cast<double>(total) : 1.0;
  const int cheios = static_cast<int>(fracao * kLargura);
  return rotulo + " [" + std::string(static_cast<std::size_t>(cheios), '#') +
         std::string(static_cast<std::size_t>(kLargura - cheios), ' ') + "] " +
         std::to_string(static_cast<int>(fracao * 100)) + "% (" + std::to_string(feitos) + "/" +
         std::to_string(total) + ")";
}

void BarraProgresso::Atualizar(std::size_t feitos, std::size_t total) {
  if (!ativa_) return;
  const auto agora = std::chrono::steady_clock::now();
  // Redraws are skipped when a line is already drawn, work remains and less than 200 ms have
  // passed. The first call and any call with feitos at or past total always draw.
  if (desenhada_ && feitos < total && agora - ultima_ < kIntervalo) return;
  ultima_ = agora;
  desenhada_ = true;
  // The carriage return moves back to the line's start, so the new line is written over the old
  // one.
  erros_ << '\r' << Linha(rotulo_, feitos, total) << std::flush;
}

void BarraProgresso::Concluir() {
  if (ativa_ && desenhada_) erros_ << '\n' << std::flush;
  // Clearing the flag keeps the destructor from writing a second line break and lets the next
  // Atualizar draw at once.
  desenhada_ = false;
}

}  // namespace tormalis
