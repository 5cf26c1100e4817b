// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data folder of plausible, random networks and a smooth altitude grid,
// for tests that need the model loaded without the delivered data.
#include <filesystem>
#include <vector>

#include "model/UnRedeNeura.h"

namespace tormalis::teste {

// 48 networks with hidden layers of S1 and S2 neurons and one output: input
// limits spanning the state (latitude -33.8..-27, longitude -57.7..-49.6,
// altitude 0..1200), outputs always between mint (10..100) and maxt
// (500..1500). The same seed gives the same networks.
std::vector<TRedeNeura> RedesFixture(int S1 = 4, int S2 = 3, unsigned semente = 1);

// Writes RedesFixture(S1, S2, semente) as the ten network files.
void EscreverRedesFixture(const std::filesystem::path& pastaDados, int S1 = 4, int S2 = 3,
                          unsigned semente = 1);

// A smooth altitude field between 0 and 1000 m with one decimal, except
// -9999 (no data) in the last two columns of the southern half.
TMatriz GradeFixture(int linhas = 800, int colunas = 954);

// Writes GradeFixture(linhas, colunas) as "rs_alt.txt".
void EscreverGradeFixture(const std::filesystem::path& pastaDados, int linhas = 800, int colunas = 954);

}  // namespace tormalis::teste
