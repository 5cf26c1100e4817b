// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TabelaErosividade.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Plataforma.h"
#include "model/Erros.h"

namespace tormalis {
namespace {

constexpr size_t kRedes = kNumRedes;
constexpr size_t kGrandezas = 4;

// As the user meets them in the window's tabs and the tool's columns.
constexpr const char* kMeses[] = {"janeiro", "fevereiro", "mar\xE7o", "abril",   "maio",     "junho",
                                  "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
constexpr const char* kTitulosGrandezas[] = {"KE>25 (F)", "KE>25 (W&M)", "EI30 (F)", "EI30 (W&M)"};

}  // namespace

// The month comes from i / 4 and the quantity from i % 4: i = 47 gives dezembro and EI30 (W&M).
// The % 12 keeps a larger i inside kMeses.
std::string NomeRedeTabela(std::size_t i) {
  return "Rede " + std::to_string(i) + " (" + kMeses[(i / kGrandezas) % 12] + ", " +
         kTitulosGrandezas[i % kGrandezas] + "): ";
}

std::string NomeSomaAnual(std::size_t grandeza) {
  return std::string("Soma anual de ") + kTitulosGrandezas[grandeza % kGrandezas] + ": ";
}

double ValorDeSaida(double valor, const std::string& quem) {
  if (std::isfinite(valor) && std::fabs(valor) <= kMaximoValor) return valor;
  char texto[32];
  std::snprintf(texto, sizeof texto, "%g", valor);
  for (char* c = texto; *c; ++c)
    if (*c == '.') *c = ',';
  throw EPontoFlutuante(quem + "valor " + texto +
                        " fora do alcance das sa\xED"
                        "das (finito, at\xE9 3,4e+38 em m\xF3"
                        "dulo)");
}

void CalcularErosividadeRede(const std::string& latitude, const std::string& longitude, int32_t altitude,
                             const std::vector<TRedeNeura>& redes, const TConsulta& avaliador,
                             TabelaErosividade& tabela) {
  // Zeroing first is what leaves zeros after an early return, or in the entries not reached before
  // an error.
  tabela.fill(0.0);
  if (altitude == kAltitudeSemDados) return;
  // Only too few networks are refused; any beyond the first 48 go unused.
  if (redes.size() < kRedes)
    throw ERedeMalFormada("Conjunto de " + std::to_string(redes.size()) + " redes, esperado " +
                          std::to_string(kRedes) + ".");

  for (size_t i = 0; i < kRedes; ++i) {
    try {
      // quem is empty because the catches below put the network's name in front and keep the
      // exception's type. Other exception types pass through without the name.
      tabela[i] = ValorDeSaida(avaliador.Avaliar(latitude, longitude, altitude, redes[i]), "");
    } catch (const ERedeMalFormada& e) {
      throw ERedeMalFormada(NomeRedeTabela(i) + e.what());
    } catch (const EPontoFlutuante& e) {
      throw EPontoFlutuante(NomeRedeTabela(i) + e.what());
    }
  }
  // Summed aside so that an overflow leaves the annual entries at zero.
  std::array<double, kGrandezas> anual{};
  // Quantity q collects entries q, q+4, ..., q+44, January first. Each partial sum is checked, so
  // an overflow halfway through is raised under the annual sum's name.
  for (size_t i = 0; i < kRedes; ++i)
    anual[i % kGrandezas] = ValorDeSaida(anual[i % kGrandezas] + tabela[i], NomeSomaAnual(i % kGrandezas));
  // Only reached when all four sums passed; they go to entries 48..51.
  std::copy(anual.begin(), anual.end(), tabela.begin() + kRedes);
}

}  // namespace tormalis
