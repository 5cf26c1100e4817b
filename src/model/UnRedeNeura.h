// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One trained feed-forward network with two hidden layers: weights, biases
// and the limits that scale its inputs and outputs.
#include <array>
#include <cstddef>
#include <string_view>

#include "model/UnMatriz.h"

namespace tormalis {

// One network per month and erosivity quantity.
inline constexpr int kNumRedes = 48;

class TRedeNeura {
 public:
  // The members in the order of the network files.
  static constexpr size_t kNumMembros = 10;
  static constexpr std::array<std::string_view, kNumMembros> kNomesMembros = {
      "W1", "W2", "W3", "b1", "b2", "b3", "minp", "maxp", "mint", "maxt"};

  // Every member starts empty (no rows).
  TMatriz& W1() { return membros_[0]; }
  TMatriz& W2() { return membros_[1]; }
  TMatriz& W3() { return membros_[2]; }
  TMatriz& b1() { return membros_[3]; }
  TMatriz& b2() { return membros_[4]; }
  TMatriz& b3() { return membros_[5]; }
  TMatriz& minp() { return membros_[6]; }
  TMatriz& maxp() { return membros_[7]; }
  TMatriz& mint() { return membros_[8]; }
  TMatriz& maxt() { return membros_[9]; }
  const TMatriz& W1() const { return membros_[0]; }
  const TMatriz& W2() const { return membros_[1]; }
  const TMatriz& W3() const { return membros_[2]; }
  const TMatriz& b1() const { return membros_[3]; }
  const TMatriz& b2() const { return membros_[4]; }
  const TMatriz& b3() const { return membros_[5]; }
  const TMatriz& minp() const { return membros_[6]; }
  const TMatriz& maxp() const { return membros_[7]; }
  const TMatriz& mint() const { return membros_[8]; }
  const TMatriz& maxt() const { return membros_[9]; }

  // Member by its position in kNomesMembros.
  TMatriz& Membro(size_t indice) { return membros_.at(indice); }
  const TMatriz& Membro(size_t indice) const { return membros_.at(indice); }

 private:
  std::array<TMatriz, kNumMembros> membros_;
};

// Checks that the ten members fit together (W1 S1 x 3, W2 S2 x S1, W3 S3 x S2,
// b1 S1 x 1, b2 S2 x 1, b3 S3 x 1, minp and maxp at least 3 x 1, mint and maxt
// at least S3 x 1, every Sn at least 1, every matrix rectangular). Raises
// ERedeMalFormada naming the first misfit, e.g. "W2 tem 3 x 4, esperado 5 x 4."
void ConferirFormatos(const TRedeNeura& rede);

}  // namespace tormalis
