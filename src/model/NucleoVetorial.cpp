// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled with floating-point contraction on (see CMakeLists.txt): a * b + c
// becomes one fused multiply-add where the instruction set has it.
#include "model/NucleoVetorial.h"

#include <cstdint>

namespace tormalis {
namespace vetorial {
namespace {

#if defined(__x86_64__) || defined(__i386__)
#define TORMALIS_X86 1
#endif

// W doubles per vector, with GCC's and Clang's vector extensions: the same
// source gives SSE2, AVX2 or AVX-512 code by the function it is inlined in.
template <int W>
struct Vetor {
  typedef double D __attribute__((vector_size(8 * W)));
  typedef int64_t I __attribute__((vector_size(8 * W)));
  typedef uint64_t U __attribute__((vector_size(8 * W)));
};

// Lanes where m is set take a, the others b.
template <int W>
[[gnu::always_inline]] inline void Escolher(typename Vetor<W>::D& x, const typename Vetor<W>::I& m,
                                            const typename Vetor<W>::D& a) {
  using I = typename Vetor<W>::I;
  using D = typename Vetor<W>::D;
  x = (D)(((I)a & m) | ((I)x & ~m));
}

// e^x in place, to within one unit in the last place. x is first held to
// [-708, 708], inside which e^x is a normal double: tansig takes 2 / (1 + e^x)
// - 1, which for |x| > 708 is -1 or 1 either way. NaN stays NaN.
template <int W>
[[gnu::always_inline]] inline void Exp(typename Vetor<W>::D& x) {
  using D = typename Vetor<W>::D;
  using U = typename Vetor<W>::U;
  const D menor = D{} - 708.0, maior = D{} + 708.0;
  Escolher<W>(x, x < menor, menor);
  Escolher<W>(x, x > maior, maior);
  // n = round(x / ln 2), by the addition of 1.5 * 2^52, which leaves n in
  // the low bits of t.
  constexpr double kDesloca = 6755399441055744.0;
  const D t = x * 1.4426950408889634 + kDesloca;
  const D n = t - kDesloca;
  // r = x - n ln 2, with ln 2 in two parts so that n * kLn2Alto is exact.
  D r = x - n * 6.93147180369123816490e-01;
  r = r - n * 1.90821492927058770002e-10;
  // e^r for |r| <= ln 2 / 2: Taylor to degree 13, whose remainder is below
  // 5e-18.
  D p = r * (1.0 / 6227020800.0) + 1.0 / 479001600.0;
  p = p * r + 1.0 / 39916800.0;
  p = p * r + 1.0 / 3628800.0;
  p = p * r + 1.0 / 362880.0;
  p = p * r + 1.0 / 40320.0;
  p = p * r + 1.0 / 5040.0;
  p = p * r + 1.0 / 720.0;
  p = p * r + 1.0 / 120.0;
  p = p * r + 1.0 / 24.0;
  p = p * r + 1.0 / 6.0;
  p = p * r + 0.5;
  p = p * r + 1.0;
  p = p * r + 1.0;
  // 2^n built in the exponent field: |n| <= 1022 keeps it a normal double.
  const U escala = ((U)t << 52) + (U{} + (uint64_t{1023} << 52));
  x = p * (D)escala;
}

// tansig in place: 2 / (1 + e^(-2 n)) - 1, as the per-point path computes it.
template <int W>
[[gnu::always_inline]] inline void Tansig(typename Vetor<W>::D& n) {
  n = n * -2.0;
  Exp<W>(n);
  n = 2.0 / (1.0 + n) - 1.0;
}

template <int W>
[[gnu::always_inline]] inline void Carregar(typename Vetor<W>::D& v, const double* p) {
  __builtin_memcpy(&v, p, sizeof v);
}

template <int W>
[[gnu::always_inline]] inline void Guardar(double* p, const typename Vetor<W>::D& v) {
  __builtin_memcpy(p, &v, sizeof v);
}

// K vectors of W points at once, so that the long exponentials of separate
// vectors overlap. `soma` gathers z * 0 of every hidden sum z and of every
// output: it stays 0 unless one of them was infinite or NaN. (Cheaper than
// comparisons, whose masks cost more than the multiply-adds.)
template <int W, int K>
[[gnu::always_inline]] inline void Passo(const RedeVetorial& r, const double* lat, const double* lon,
                                         const double* alt, double* saida, typename Vetor<W>::D& soma) {
  using D = typename Vetor<W>::D;
  D x0[K], x1[K], x2[K];
  for (int u = 0; u < K; ++u) {
    Carregar<W>(x0[u], lat + u * W);
    Carregar<W>(x1[u], lon + u * W);
    Carregar<W>(x2[u], alt + u * W);
    x0[u] = x0[u] - r.centro[0];
    x1[u] = x1[u] - r.centro[1];
    x2[u] = x2[u] - r.centro[2];
  }
  D a1[kMaxNeuronios][K];
  for (int j = 0; j < r.s1; ++j) {
    const double* w = r.w1 + 3 * j;
    for (int u = 0; u < K; ++u) {
      D z = x0[u] * w[0];
      z = x1[u] * w[1] + z;
      z = x2[u] * w[2] + z;
      z = z + r.b1[j];
      soma = z * 0.0 + soma;
      Tansig<W>(z);
      a1[j][u] = z;
    }
  }
  D a2[kMaxNeuronios][K];
  for (int j = 0; j < r.s2; ++j) {
    const double* w = r.w2 + static_cast<std::size_t>(r.s1) * static_cast<std::size_t>(j);
    for (int u = 0; u < K; ++u) {
      D z = a1[0][u] * w[0];
      for (int k = 1; k < r.s1; ++k) z = a1[k][u] * w[k] + z;
      z = z + r.b2[j];
      soma = z * 0.0 + soma;
      Tansig<W>(z);
      a2[j][u] = z;
    }
  }
  for (int u = 0; u < K; ++u) {
    D y = a2[0][u] * r.w3[0];
    for (int k = 1; k < r.s2; ++k) y = a2[k][u] * r.w3[k] + y;
    // The linear output, scaled back as postmnmx does.
    y = ((y + r.b3) + 1.0) * 0.5 * r.faixat + r.mint;
    soma = y * 0.0 + soma;
    Guardar<W>(saida + u * W, y);
  }
}

template <int W, int K>
[[gnu::always_inline]] inline bool Avaliar(const RedeVetorial& r, const double* lat, const double* lon,
                                           const double* alt, double* saida, std::size_t n) {
  using D = typename Vetor<W>::D;
  constexpr std::size_t kPasso = static_cast<std::size_t>(W) * K;
  D soma{};
  std::size_t i = 0;
  for (; i + kPasso <= n; i += kPasso) Passo<W, K>(r, lat + i, lon + i, alt + i, saida + i, soma);
  if (i < n) {
    // The last points padded with the middle of the limits. A padding lane
    // that fails only sends the block to the checked path, which finds no
    // error there.
    double la[kPasso], lo[kPasso], al[kPasso], sa[kPasso];
    for (std::size_t p = 0; p < kPasso; ++p) {
      const bool real = i + p < n;
      la[p] = real ? lat[i + p] : r.centro[0];
      lo[p] = real ? lon[i + p] : r.centro[1];
      al[p] = real ? alt[i + p] : r.centro[2];
    }
    Passo<W, K>(r, la, lo, al, sa, soma);
    for (std::size_t p = 0; i + p < n; ++p) saida[i + p] = sa[p];
  }
  for (int p = 0; p < W; ++p)
    if (soma[p] != 0.0) return false;
  return true;
}

#ifdef TORMALIS_X86
[[gnu::target("avx512f,fma")]] bool AvaliarAvx512(const RedeVetorial& r, const double* lat, const double* lon,
                                                  const double* alt, double* saida, std::size_t n) {
  return Avaliar<8, 4>(r, lat, lon, alt, saida, n);
}

[[gnu::target("avx2,fma")]] bool AvaliarAvx2(const RedeVetorial& r, const double* lat, const double* lon,
                                             const double* alt, double* saida, std::size_t n) {
  return Avaliar<4, 8>(r, lat, lon, alt, saida, n);
}
#endif

bool AvaliarVetor2(const RedeVetorial& r, const double* lat, const double* lon, const double* alt,
                   double* saida, std::size_t n) {
  return Avaliar<2, 4>(r, lat, lon, alt, saida, n);
}

bool Suporta(Nucleo nucleo) {
  switch (nucleo) {
    case Nucleo::Escalar:
    case Nucleo::Vetor2: return true;
#ifdef TORMALIS_X86
    case Nucleo::Avx2:
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    case Nucleo::Avx512:
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("fma");
#else
    case Nucleo::Avx2:
    case Nucleo::Avx512: return false;
#endif
  }
  return false;
}

}  // namespace

FuncaoNucleo FuncaoDoNucleo(Nucleo nucleo) {
  if (!Suporta(nucleo)) return nullptr;
  switch (nucleo) {
    case Nucleo::Escalar: return nullptr;
    case Nucleo::Vetor2: return AvaliarVetor2;
#ifdef TORMALIS_X86
    case Nucleo::Avx2: return AvaliarAvx2;
    case Nucleo::Avx512: return AvaliarAvx512;
#else
    default: return nullptr;
#endif
  }
  return nullptr;
}

}  // namespace vetorial

const char* NomeNucleo(Nucleo nucleo) {
  switch (nucleo) {
    case Nucleo::Escalar: return "escalar";
    case Nucleo::Vetor2: return "vetor2";
    case Nucleo::Avx2: return "avx2";
    case Nucleo::Avx512: return "avx512";
  }
  return "?";
}

std::vector<Nucleo> NucleosDisponiveis() {
  std::vector<Nucleo> nucleos;
  for (Nucleo n : {Nucleo::Escalar, Nucleo::Vetor2, Nucleo::Avx2, Nucleo::Avx512})
    if (n == Nucleo::Escalar || vetorial::FuncaoDoNucleo(n)) nucleos.push_back(n);
  return nucleos;
}

Nucleo MelhorNucleo() {
  static const Nucleo melhor = NucleosDisponiveis().back();
  return melhor;
}

}  // namespace tormalis
