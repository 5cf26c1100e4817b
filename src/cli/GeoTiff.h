#pragma once
// The state map as a GeoTIFF: one Float32 band per value computed, DEFLATE
// compressed, in SIRGAS 2000 geographic degrees (EPSG:4674) on the altitude
// grid's own geotransform; no data outside the state, on the lagoon and on
// cells without an altitude.
#include <functional>
#include <string>

#include "cli_raster/GradeEstado.h"
#include "cli_raster/MapaErosividade.h"
#include "model/GravacaoAtomica.h"

namespace tormalis {

inline constexpr float kSemDadosMapa = -9999.0f;

// Each band carries its name (ke25_f_jan ...) as description, its unit, and
// the quantity and month as metadata. Raises Erro when the file cannot be
// written. progresso(bandas escritas, bandas).
void EscreverGeoTiff(const std::string& caminho, const GradeEstado& grade,
                     const ValoresMapa& valores,
                     const std::function<void(std::size_t, std::size_t)>& progresso = {});

// EscreverGeoTiff into the temporary file of arquivo, then Concluir: the
// GeoTIFF takes its name only when whole. Messages name arquivo's target.
void EscreverGeoTiffAtomico(ArquivoAtomico& arquivo, const GradeEstado& grade,
                            const ValoresMapa& valores,
                            const std::function<void(std::size_t, std::size_t)>& progresso = {});

// The band spread over the whole grid, kSemDadosMapa where nothing was computed.
std::vector<float> BandaCompleta(const GradeEstado& grade, const std::vector<float>& valores);

}  // namespace tormalis
