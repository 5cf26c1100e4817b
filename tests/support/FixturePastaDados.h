// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole data folder for the query window: the fixture networks, the
// altitude grid, the map's shapefiles and a locality file whose entry 306
// lies in the fixture state's west municipality.
#include <filesystem>
#include <vector>

#include "location/uBD.h"

namespace tormalis::teste {

// The entry the window queries at start-up.
inline constexpr int kIndiceInicial = 306;
// Entries with a coordinate outside the state's frame: the latitude, the
// longitude.
inline constexpr int kIndiceLatitudeFora = 307;
inline constexpr int kIndiceLongitudeFora = 308;
// An entry on a grid cell without data (-9999), at the eastern edge.
inline constexpr int kIndiceSemDados = 309;
inline constexpr int kQuantidadeLocalidades = 310;

// Records in ascending name order ("Localidade 000", ...), every one inside
// the fixture state's west municipality except the three above. Entry
// kIndiceInicial is at 30°00'00" S 55°00'00" W.
std::vector<TLocalidade> LocalidadesFixture(int quantidade = kQuantidadeLocalidades);

// Writes <pastaExecutavel>/Dados with everything; the locality file holds
// LocalidadesFixture(quantidade).
void CriarPastaDadosFixture(const std::filesystem::path& pastaExecutavel,
                            int quantidade = kQuantidadeLocalidades);

}  // namespace tormalis::teste
