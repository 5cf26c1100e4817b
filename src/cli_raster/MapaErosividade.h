#pragma once
// Values of the erosivity table over the state's grid cells, computed in
// blocks over the machine's cores with the packed networks.
#include <cstddef>
#include <functional>
#include <vector>

#include "model/AvaliadorCompilado.h"
#include "cli_raster/GradeEstado.h"

namespace tormalis {

// Bands are table indices: 4 x month + quantity, annual sums at 48..51.
struct ValoresMapa {
  std::vector<int> Bandas;
  // Valores[b][i]: band Bandas[b] at cell GradeEstado::Celulas[i]. A month is
  // a network's output, an annual value its twelve months summed January
  // first in double precision, as the table sums them; both then stored as
  // Float32.
  std::vector<std::vector<float>> Valores;
};

using ProgressoMapa = std::function<void(std::size_t feitos, std::size_t total)>;

// Raises Erro for a band outside 0..51 and whatever an evaluation raises.
ValoresMapa CalcularMapa(const GradeEstado& grade, const AvaliadorCompilado& avaliador,
                         const std::vector<int>& bandas, const ProgressoMapa& progresso = {},
                         unsigned linhas = 0);

}  // namespace tormalis
