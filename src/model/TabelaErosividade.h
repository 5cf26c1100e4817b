#pragma once
// The 52-value erosivity table of one point: index 4 x month + quantity for
// months 0..11, annual sums of the four quantities at 48..51.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/UnRedeNeura.h"
#include "model/uConsulta.h"

namespace tormalis {

using TabelaErosividade = std::array<double, 52>;

// Altitude that marks a point without erosivity (the lagoon, a void cell).
inline constexpr int32_t kAltitudeSemDados = -9999;

// Fills tabela: zeros first; nothing more for kAltitudeSemDados; otherwise
// entry i = network i's output, then the annual sums, January first. An
// error leaves the months computed so far, zeros elsewhere, and goes to the
// caller; a misfit network's message names it ("Rede 12 (mês 3, grandeza 0): ...").
void CalcularErosividadeRede(const std::string& latitude, const std::string& longitude,
                             int32_t altitude, const std::vector<TRedeNeura>& redes,
                             const TConsulta& avaliador, TabelaErosividade& tabela);

}  // namespace tormalis
