// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state map as a GeoTIFF: one Float32 band per value computed, in
// SIRGAS 2000 geographic degrees (EPSG:4674) on the altitude grid's own
// geotransform; no data outside the state, on the lagoon and on cells
// without an altitude.
//
// The file is written a strip of tiles at a time from one reused buffer,
// each tile handed to GDAL whole and compressed on all cores, so memory
// stays at one strip of every band however large the grid.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/GravacaoAtomica.h"
#include "cli_raster/GradeEstado.h"
#include "cli_raster/MapaErosividade.h"

namespace tormalis {

inline constexpr float kSemDadosMapa = -9999.0f;

enum class CompressaoMapa {
  Deflate,  // DEFLATE with the floating-point predictor: read everywhere
  Zstd,     // ZSTD with the predictor: faster, read by GDAL 2.3+ and QGIS
  Nenhuma,
};

struct OpcoesGeoTiff {
  CompressaoMapa compressao = CompressaoMapa::Deflate;
  // Threads compressing tiles (0: one per core).
  unsigned threads = 0;
  // The file's own metadata items (name, UTF-8 value), after the program's;
  // an empty value leaves its item out.
  std::vector<std::pair<std::string, std::string>> metadados;
  // Each band's own items beyond its description, by table index (the
  // intervals of the set that computed it); none for an index not there.
  std::function<std::vector<std::pair<std::string, std::string>>(int indice)> metadadosBanda;
  // Added to each band's name ("_superior" for a map of upper bounds).
  std::string sufixoBanda;
};

// Fills rows linhaInicio..linhaFim - 1 of every band the file holds into
// faixa, as CalcularFaixa lays them out (band b from faixa + b * passoBanda).
// Cells without a value must be left as they are.
using ProdutorFaixa =
    std::function<void(int32_t linhaInicio, int32_t linhaFim, float* faixa, std::size_t passoBanda)>;

// progresso(linhas escritas, linhas).
using ProgressoGeoTiff = std::function<void(std::size_t, std::size_t)>;

// Bands are table indices (CalcularMapa's). Each band carries its name
// (ke25_f_jan ...) as description, its unit, the quantity and month as
// metadata, and its statistics over the cells with data. Raises Erro when
// the file cannot be written, and whatever produzir raises.
void EscreverGeoTiff(const std::string& caminho, const GradeEstado& grade, const std::vector<int>& bandas,
                     const ProdutorFaixa& produzir, const OpcoesGeoTiff& opcoes = {},
                     const ProgressoGeoTiff& progresso = {});

// The bands already computed.
void EscreverGeoTiff(const std::string& caminho, const GradeEstado& grade, const ValoresMapa& valores,
                     const OpcoesGeoTiff& opcoes = {}, const ProgressoGeoTiff& progresso = {});

// EscreverGeoTiff into the temporary file of arquivo, then Concluir: the
// GeoTIFF takes its name only when whole. Messages name arquivo's target.
void EscreverGeoTiffAtomico(ArquivoAtomico& arquivo, const GradeEstado& grade, const std::vector<int>& bandas,
                            const ProdutorFaixa& produzir, const OpcoesGeoTiff& opcoes = {},
                            const ProgressoGeoTiff& progresso = {});
void EscreverGeoTiffAtomico(ArquivoAtomico& arquivo, const GradeEstado& grade, const ValoresMapa& valores,
                            const OpcoesGeoTiff& opcoes = {}, const ProgressoGeoTiff& progresso = {});

}  // namespace tormalis
