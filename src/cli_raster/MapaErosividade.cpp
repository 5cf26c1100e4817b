// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_raster/MapaErosividade.h"

#include <array>
#include <cmath>
#include <string>

#include "base/Plataforma.h"
#include "cli_raster/Paralelo.h"
#include "model/Erros.h"
#include "model/TabelaErosividade.h"

namespace tormalis {
namespace {

// Bands below kNumRedes are one network's output. Bands from kNumRedes up to kBandas - 1 are a
// quantity's sum over the twelve months.
constexpr int kGrandezas = 4;
constexpr int kMeses = 12;
constexpr int kBandas = 52;
// Large enough to keep the inner loops long, small enough for the cache.
constexpr std::size_t kTamanhoBloco = 2048;

// Raises the error of a value the GeoTIFF cannot store, naming the network
// (or sum) and the cell. Kept out of line, away from the loops.
[[noreturn, gnu::noinline, gnu::cold]] void ValorForaDoFloat32(double valor, const GradeEstado& grade,
                                                               std::size_t indice, int banda) {
  // The label names the network for a monthly band and the annual sum otherwise.
  const std::string quem = banda < kNumRedes ? NomeRedeTabela(static_cast<std::size_t>(banda))
                                             : NomeSomaAnual(static_cast<std::size_t>(banda - kNumRedes));
  const uint32_t celula = grade.Celulas[indice];
  const auto colunas = static_cast<uint32_t>(grade.Colunas);
  // Row and column come from the row-major index. With 100 columns, cell 250 is row 2, column 50.
  ValorDeSaida(valor, quem + "c\xE9lula da linha " + std::to_string(celula / colunas) + ", coluna " +
                          std::to_string(celula % colunas) + ": ");
  throw EPontoFlutuante(quem + "valor fora do Float32.");
}

// A value as the GeoTIFF stores it; one that is not finite or does not fit
// Float32 stops the map.
inline float Float32(double valor, const GradeEstado& grade, std::size_t indice, int banda) {
  // Written as a negated <= so that NaN, for which every comparison is false, also stops the map,
  // as does infinity or anything beyond kMaximoValor.
  if (!(std::fabs(valor) <= kMaximoValor)) [[unlikely]]
    ValorForaDoFloat32(valor, grade, indice, banda);
  return static_cast<float>(valor);
}

// The networks the bands need: a month's own, or all twelve of an annual sum.
std::array<bool, kNumRedes> RedesNecessarias(const AvaliadorCompilado& avaliador,
                                             const std::vector<int>& bandas) {
  // Fewer networks than kNumRedes is rejected; more are accepted.
  if (avaliador.Quantidade() < kNumRedes)
    throw ERedeMalFormada("Conjunto de " + std::to_string(avaliador.Quantidade()) + " redes, esperado " +
                          std::to_string(kNumRedes) + ".");
  std::array<bool, kNumRedes> necessaria{};
  for (int banda : bandas) {
    if (banda < 0 || banda >= kBandas) throw Erro("Banda " + std::to_string(banda) + " inexistente.");
    if (banda < kNumRedes) {
      necessaria[static_cast<std::size_t>(banda)] = true;
    } else {
      // An annual band kNumRedes + q needs networks q, q + 4, …, q + 44. For example, q = 2 needs
      // 2, 6, 10, …, 46.
      for (int m = 0; m < kMeses; ++m)
        necessaria[static_cast<std::size_t>(m * kGrandezas + banda - kNumRedes)] = true;
    }
  }
  return necessaria;
}

// Cells primeira..ultima - 1 of the grid's cell list, in blocks over the
// cores; destino(b, i) is where band b's value at cell i goes.
template <typename Destino>
void Calcular(const GradeEstado& grade, const AvaliadorCompilado& avaliador, const std::vector<int>& bandas,
              std::size_t primeira, std::size_t ultima, Destino destino, const ProgressoMapa& progresso,
              unsigned linhas) {
  const std::array<bool, kNumRedes> necessaria = RedesNecessarias(avaliador, bandas);
  // de and ate are offsets from primeira into the block's slice of the cell list.
  auto bloco = [&](std::size_t de, std::size_t ate) {
    const std::size_t inicio = primeira + de;
    const std::size_t tamanho = ate - de;
    // Reused by each thread from block to block and map to map.
    thread_local std::vector<double> lat, lon, saidas;
    lat.resize(tamanho);
    lon.resize(tamanho);
    const auto colunas = static_cast<uint32_t>(grade.Colunas);
    for (std::size_t i = 0; i < tamanho; ++i) {
      const uint32_t celula = grade.Celulas[inicio + i];
      lat[i] = grade.LatitudeRede[celula / colunas];
      lon[i] = grade.LongitudeRede[celula % colunas];
    }
    // The altitudes are passed in place, since Altitude runs parallel to Celulas.
    const EntradasBloco entradas{
        {lat.data(), tamanho}, {lon.data(), tamanho}, {grade.Altitude.data() + inicio, tamanho}};

    // One slice of tamanho per network. Slices of unneeded networks are left stale, and no band
    // reads them.
    saidas.resize(static_cast<std::size_t>(kNumRedes) * tamanho);
    for (int rede = 0; rede < kNumRedes; ++rede) {
      // Each needed network is evaluated once per block, even when several bands share it.
      if (!necessaria[static_cast<std::size_t>(rede)]) continue;
      try {
        avaliador.AvaliarBloco(rede, entradas,
                               {saidas.data() + static_cast<std::size_t>(rede) * tamanho, tamanho});
      } catch (const EPontoFlutuante& e) {
        // The network's name is prefixed to the message.
        throw EPontoFlutuante(NomeRedeTabela(static_cast<std::size_t>(rede)) + e.what());
      }
    }

    for (std::size_t b = 0; b < bandas.size(); ++b) {
      const int banda = bandas[b];
      if (banda < kNumRedes) {
        const double* origem = saidas.data() + static_cast<std::size_t>(banda) * tamanho;
        for (std::size_t i = 0; i < tamanho; ++i)
          destino(b, inicio + i) = Float32(origem[i], grade, inicio + i, banda);
        continue;
      }
      // The twelve months are summed in double, and only the sum is checked against Float32.
      for (std::size_t i = 0; i < tamanho; ++i) {
        double soma = 0.0;
        for (int m = 0; m < kMeses; ++m)
          soma += saidas[static_cast<std::size_t>(m * kGrandezas + banda - kNumRedes) * tamanho + i];
        destino(b, inicio + i) = Float32(soma, grade, inicio + i, banda);
      }
    }
  };
  // The cell count is split into blocks of kTamanhoBloco, with progresso and linhas passed through
  // to ParaCadaBloco.
  ParaCadaBloco(ultima - primeira, kTamanhoBloco, bloco, progresso, linhas);
}

}  // namespace

ValoresMapa CalcularMapa(const GradeEstado& grade, const AvaliadorCompilado& avaliador,
                         const std::vector<int>& bandas, const ProgressoMapa& progresso, unsigned linhas) {
  // Validating first means a bad band or network set throws before bands × cells floats are
  // allocated.
  RedesNecessarias(avaliador, bandas);
  ValoresMapa valores;
  valores.Bandas = bandas;
  // One vector per band, indexed like Celulas.
  valores.Valores.assign(bandas.size(), std::vector<float>(grade.Celulas.size()));
  Calcular(
      grade, avaliador, bandas, 0, grade.Celulas.size(),
      [&](std::size_t b, std::size_t i) -> float& { return valores.Valores[b][i]; }, progresso, linhas);
  return valores;
}

void CalcularFaixa(const GradeEstado& grade, const AvaliadorCompilado& avaliador,
                   const std::vector<int>& bandas, int32_t linhaInicio, int32_t linhaFim, float* faixa,
                   std::size_t passoBanda, unsigned linhas) {
  // Rows must lie within the grid, and the strip's rows × columns must fit passoBanda. For
  // example, 256 rows of 1000 columns need at least 256000.
  if (linhaInicio < 0 || linhaFim > grade.Linhas || linhaInicio > linhaFim ||
      static_cast<std::size_t>(linhaFim - linhaInicio) * static_cast<std::size_t>(grade.Colunas) > passoBanda)
    throw Erro("Faixa de linhas " + std::to_string(linhaInicio) + " a " + std::to_string(linhaFim) +
               " fora da grade.");
  // Subtracting base turns a grid index into an offset within the strip. With 1000 columns and
  // linhaInicio 256, base is 256000, and cell 256123 goes to offset 123 of each band's slice.
  const std::size_t base = static_cast<std::size_t>(linhaInicio) * static_cast<std::size_t>(grade.Colunas);
  // Only cells of these rows are written, so whatever the caller left in the other positions
  // stays. No progress is reported.
  Calcular(
      grade, avaliador, bandas, grade.InicioLinha[static_cast<std::size_t>(linhaInicio)],
      grade.InicioLinha[static_cast<std::size_t>(linhaFim)],
      [&](std::size_t b, std::size_t i) -> float& { return faixa[b * passoBanda + grade.Celulas[i] - base]; },
      {}, linhas);
}

}  // namespace tormalis
