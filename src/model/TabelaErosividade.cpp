#include "model/TabelaErosividade.h"

#include <algorithm>

#include "model/Erros.h"
#include "model/Plataforma.h"

namespace tormalis {
namespace {

constexpr size_t kRedes = kNumRedes;
constexpr size_t kGrandezas = 4;

}  // namespace

void CalcularErosividadeRede(const std::string& latitude, const std::string& longitude,
                             int32_t altitude, const std::vector<TRedeNeura>& redes,
                             const TConsulta& avaliador, TabelaErosividade& tabela) {
  tabela.fill(0.0);
  if (altitude == kAltitudeSemDados) return;
  if (redes.size() < kRedes)
    throw ERedeMalFormada("Conjunto de " + std::to_string(redes.size()) +
                          " redes, esperado " + std::to_string(kRedes) + ".");

  for (size_t i = 0; i < kRedes; ++i) {
    try {
      tabela[i] = avaliador.Avaliar(latitude, longitude, altitude, redes[i]);
    } catch (const ERedeMalFormada& e) {
      throw ERedeMalFormada("Rede " + std::to_string(i) + " (m\xEAs " +
                            std::to_string(i / kGrandezas) + ", grandeza " +
                            std::to_string(i % kGrandezas) + "): " + e.what());
    }
  }
  // Summed aside so that an overflow leaves the annual entries at zero.
  std::array<double, kGrandezas> anual{};
  for (size_t i = 0; i < kRedes; ++i)
    anual[i % kGrandezas] = VerificarResultado(anual[i % kGrandezas] + tabela[i]);
  std::copy(anual.begin(), anual.end(), tabela.begin() + kRedes);
}

}  // namespace tormalis
