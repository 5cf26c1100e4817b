// SPDX-License-Identifier: GPL-3.0-or-later
#include <atomic>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_raster/Paralelo.h"

namespace tormalis {
namespace {

// One run: the number of items, the largest block, and the linhas value passed through to
// ParaCadaBloco.
struct Caso {
  std::size_t total, bloco;
  unsigned linhas;
};

class Blocos : public testing::TestWithParam<Caso> {};

TEST_P(Blocos, CobremTudoUmaVez) {
  const Caso c = GetParam();
  // The counters are atomic because blocks may run at the same time. After the run each item must
  // have been visited exactly once.
  std::vector<std::atomic<int>> vistos(c.total);
  std::size_t ultimoFeitos = 0;
  ParaCadaBloco(
      c.total, c.bloco,
      [&](std::size_t inicio, std::size_t fim) {
        // A block size of 0 is held to blocks of at most one item, as the case {5, 0, 1} checks.
        ASSERT_LE(fim - inicio, std::max<std::size_t>(c.bloco, 1));
        for (std::size_t i = inicio; i < fim; ++i) ++vistos[i];
      },
      [&](std::size_t feitos, std::size_t total) {
        EXPECT_EQ(total, c.total);
        // Progress never goes back, and the last report must equal the total. With total 0 that is
        // the starting value of 0.
        EXPECT_GE(feitos, ultimoFeitos);
        ultimoFeitos = feitos;
      },
      c.linhas);
  for (const auto& v : vistos) EXPECT_EQ(v.load(), 1);
  EXPECT_EQ(ultimoFeitos, c.total);
}

INSTANTIATE_TEST_SUITE_P(Paralelo, Blocos,
                         testing::Values(Caso{0, 10, 2}, Caso{1, 10, 2}, Caso{1000, 7, 3},
                                         Caso{1000, 1000, 0}, Caso{5, 0, 1}, Caso{64, 1, 8}),
                         [](const testing::TestParamInfo<Caso>& info) {
                           // Each case gets a name built only from letters, digits and
                           // underscores, as test names require.
                           return "total" + std::to_string(info.param.total) + "_bloco" +
                                  std::to_string(info.param.bloco) + "_linhas" +
                                  std::to_string(info.param.linhas);
                         });

TEST(Paralelo, PrimeiraFalhaChegaAoChamador) {
  for (unsigned linhas : {1u, 2u, 4u}) {
    std::atomic<int> executados{0};
    auto falhaNoQuarto = [&](std::size_t inicio, std::size_t) {
      ++executados;
      // With a block size of 1, the block that starts at 3 is the fourth one.
      if (inicio == 3) throw std::runtime_error("falhou");
    };
    // The empty progress callback checks that reporting is optional. The loop checks that the
    // block's exception reaches the caller whatever linhas is.
    EXPECT_THROW(ParaCadaBloco(10000, 1, falhaNoQuarto, {}, linhas), std::runtime_error);
    // Alone, nothing begins after the failing block.
    if (linhas == 1) {
      EXPECT_EQ(executados.load(), 4);
    }
  }
}

}  // namespace
}  // namespace tormalis
