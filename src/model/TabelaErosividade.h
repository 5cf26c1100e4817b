// SPDX-License-Identifier: GPL-3.0-or-later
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

// The largest magnitude a value of the table may have: what every output of
// the program can carry, the GeoTIFF's Float32 being the narrowest. A value
// beyond it, or not finite, is an error, never a number shown or written.
inline constexpr double kMaximoValor = 3.4028234663852886e+38;  // FLT_MAX

// "Rede 12 (abril, KE>25 (F)): " for network i (0..47): the month and the
// quantity a user knows it by, the number as in the network files.
std::string NomeRedeTabela(std::size_t i);
// "Soma anual de EI30 (F): " for quantity 0..3.
std::string NomeSomaAnual(std::size_t grandeza);

// The value unchanged when finite and within kMaximoValor; otherwise raises
// EPontoFlutuante "<quem>: valor ... fora do alcance das saídas ...".
double ValorDeSaida(double valor, const std::string& quem);

// Fills tabela: zeros first; nothing more for kAltitudeSemDados; otherwise
// entry i = network i's output, then the annual sums, January first. An
// error leaves the months computed so far, zeros elsewhere, and goes to the
// caller with the network named ("Rede 12 (abril, KE>25 (F)): ..."), of the
// same type: a misfit network, a floating-point error, or a value that is
// not finite or beyond kMaximoValor.
void CalcularErosividadeRede(const std::string& latitude, const std::string& longitude, int32_t altitude,
                             const std::vector<TRedeNeura>& redes, const TConsulta& avaliador,
                             TabelaErosividade& tabela);

}  // namespace tormalis
