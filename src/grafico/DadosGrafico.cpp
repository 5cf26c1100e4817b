// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico/DadosGrafico.h"

#include "query_core/EstadoConsulta.h"

namespace tormalis {

// Only the query's values are filled. medida and origemMedida stay empty, so the chart shows the
// networks' values alone.
DadosGrafico DadosDaConsulta(const EstadoConsulta& estado, const std::string& redes,
                             const IncertezaRedes& incerteza) {
  DadosGrafico dados;
  dados.tabela = estado.Erosividade();
  dados.local = estado.Localidade();
  dados.latitude = estado.LatitudeRelat();
  dados.longitude = estado.LongitudeRelat();
  dados.altitude = estado.AltitudeM();
  dados.redes = redes;
  dados.incerteza = incerteza;
  return dados;
}

std::optional<std::array<double, 12>> ParticipacoesMensais(const TabelaErosividade& tabela, int grandeza) {
  // Month m of a quantity is at 4 × m + quantity, the year at 48 + quantity. For quantity 2, March
  // is 10 and the year is 50.
  const double anual = tabela[static_cast<std::size_t>(48 + grandeza)];
  // The negated test also turns away NaN.
  if (!(anual > 0.0)) return std::nullopt;
  std::array<double, 12> partes{};
  for (std::size_t mes = 0; mes < 12; ++mes) {
    const double valor = tabela[4 * mes + static_cast<std::size_t>(grandeza)];
    if (valor < 0.0) return std::nullopt;
    // A month of 150 in a year of 1200 gives 12.5.
    partes[mes] = 100.0 * valor / anual;
  }
  return partes;
}

}  // namespace tormalis
