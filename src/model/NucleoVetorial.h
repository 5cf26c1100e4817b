// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vector kernels of the packed evaluator: one network over a block of
// points, several points per instruction, the hidden layers kept in
// registers, with an exponential of our own. One generic kernel compiled for
// each instruction set and chosen at run time by what the processor offers.
#include <cstddef>
#include <vector>

namespace tormalis {

// Escalar: the plain loops of AvaliadorCompilado. Vetor2: two doubles per
// instruction (SSE2 on x86-64, any target GCC or Clang vectorises). Avx2 and
// Avx512: four and eight, x86-64 with FMA.
enum class Nucleo { Escalar, Vetor2, Avx2, Avx512 };

// Every kernel the program has, whether this processor runs it or not.
inline constexpr Nucleo kTodosNucleos[] = {Nucleo::Escalar, Nucleo::Vetor2, Nucleo::Avx2, Nucleo::Avx512};

const char* NomeNucleo(Nucleo nucleo);
// The kernels this processor runs, Escalar first, the widest last.
std::vector<Nucleo> NucleosDisponiveis();
Nucleo MelhorNucleo();

namespace vetorial {

// Networks with more neurons in a hidden layer go through the plain loops.
inline constexpr int kMaxNeuronios = 32;

// One network as the kernels read it. The input scaling of tramnmx is folded
// into the first layer: each input is taken from the middle of its limits,
// and W1's column k is multiplied by 2 / (maxp[k] - minp[k]), so that
// W1' (x - centro) equals W1 tramnmx(x) without the cancellation a folded
// offset would bring.
struct RedeVetorial {
  int s1 = 0, s2 = 0;
  const double* w1 = nullptr;  // s1 x 3, row-major, scaled
  const double* b1 = nullptr;  // s1
  const double* w2 = nullptr;  // s2 x s1, row-major
  const double* b2 = nullptr;  // s2
  const double* w3 = nullptr;  // s2: the first output's row
  double b3 = 0.0;
  double mint = 0.0, faixat = 0.0;
  double centro[3]{};
};

// The network's output for n points into saida. Returns false when a hidden
// layer's sum or an output was not finite: the block must then be evaluated
// again by the checked path, which raises the error.
using FuncaoNucleo = bool (*)(const RedeVetorial& rede, const double* latitude, const double* longitude,
                              const double* altitude, double* saida, std::size_t n);

// The kernel of a vector Nucleo; nullptr for Escalar or one this processor lacks.
FuncaoNucleo FuncaoDoNucleo(Nucleo nucleo);

}  // namespace vetorial
}  // namespace tormalis
