// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rectangle of latitude and longitude that encloses the state, and the
// extents of the altitude grid laid over it. Degrees are positive magnitudes:
// latitudes south, longitudes west.
#include <cstdint>

#include "base/Erros.h"

namespace tormalis {

inline constexpr double LatMin = 27.0833341605026;   // northern edge
inline constexpr double LatMax = 33.750001174863;    // southern edge
inline constexpr double LonMin = 49.69166506035222;  // eastern edge
inline constexpr double LonMax = 57.641665474977;    // western edge

// Extents used by the pointer lookup (LinhaGrade, ColunaGrade).
inline constexpr double LinhasGrade = 800.0;
inline constexpr double ColunasGrade = 954.0;
inline constexpr int32_t MargemLinha1 = 0;
inline constexpr int32_t MargemLinha2 = 0;
inline constexpr int32_t MargemColuna1 = 0;
inline constexpr int32_t MargemColuna2 = 1;

// A coordinate outside the frame.
class ECoordNaoExiste : public Erro {
 public:
  using Erro::Erro;
};

}  // namespace tormalis
