// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Values of the erosivity table over the state's grid cells, computed in
// blocks over the machine's cores with the packed networks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "cli_raster/GradeEstado.h"
#include "model/AvaliadorCompilado.h"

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
// Holds every band over the whole grid at once: for a few bands (a picture,
// a range); the whole table goes through CalcularFaixa.
ValoresMapa CalcularMapa(const GradeEstado& grade, const AvaliadorCompilado& avaliador,
                         const std::vector<int>& bandas, const ProgressoMapa& progresso = {},
                         unsigned linhas = 0);

// The bands at the cells of rows linhaInicio..linhaFim - 1 only, written into
// a strip of the grid: band b's value at row r, column c goes to
//   faixa[b * passoBanda + (r - linhaInicio) * grade.Colunas + c].
// Cells without a value are left as they are. passoBanda must hold the
// strip's rows. Raises as CalcularMapa.
void CalcularFaixa(const GradeEstado& grade, const AvaliadorCompilado& avaliador,
                   const std::vector<int>& bandas, int32_t linhaInicio, int32_t linhaFim, float* faixa,
                   std::size_t passoBanda, unsigned linhas = 0);

}  // namespace tormalis
