// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_raster/GradeEstado.h"

#include "base/Erros.h"
#include "location/Grade.h"
#include "location/Graus.h"
#include "location/Quadro.h"
#include "model/TabelaErosividade.h"
#include "model/uConsulta.h"

namespace tormalis {

// Rows count from LatMin. With linhas = 4, row 0's centre lies an eighth of the span past LatMin,
// and row 3's lies seven eighths past it.
double LatitudeCentro(int32_t linhas, int32_t r) { return LatMin + (r + 0.5) * (LatMax - LatMin) / linhas; }

// Columns count down from LonMax, so column 0 is the westernmost, half a cell short of LonMax.
double LongitudeCentro(int32_t colunas, int32_t c) {
  return LonMax - (c + 0.5) * (LonMax - LonMin) / colunas;
}

Geotransformacao GeotransformacaoGrade(int32_t linhas, int32_t colunas) {
  // Degrees south and west are positive here, so they are negated for the geotransform. The origin
  // is (-LonMax, -LatMin), and the negative pixel height makes rows go south.
  return {-LonMax, (LonMax - LonMin) / colunas, 0.0, -LatMin, 0.0, -(LatMax - LatMin) / linhas};
}

GradeEstado MontarGradeEstado(const TMatriz& grade, Mapa& mapa) {
  if (grade.NumLinhas() == 0 || grade.NumColunas() == 0 || !grade.Retangular())
    throw Erro("A grade de altitudes n\xE3o foi carregada.");
  GradeEstado g;
  g.Linhas = grade.NumLinhas();
  g.Colunas = grade.NumColunas();
  g.Transformacao = GeotransformacaoGrade(g.Linhas, g.Colunas);

  // The same reading of the DMS text as a query's; the altitude plays no part.
  const std::string zero = GrausParaDMS(LatMin);
  for (int32_t r = 0; r < g.Linhas; ++r)
    g.LatitudeRede.push_back(EntradaRede(GrausParaDMS(LatitudeCentro(g.Linhas, r)), zero, 0).Elementos[0][0]);
  for (int32_t c = 0; c < g.Colunas; ++c)
    g.LongitudeRede.push_back(
        EntradaRede(zero, GrausParaDMS(LongitudeCentro(g.Colunas, c)), 0).Elementos[1][0]);

  const std::vector<uint8_t> mascara = MascaraEstado(mapa, g.Linhas, g.Colunas, g.Transformacao);
  // InicioLinha gets linhas + 1 entries, so the last row also has an end bound.
  g.InicioLinha.reserve(static_cast<std::size_t>(g.Linhas) + 1);
  for (int32_t r = 0; r < g.Linhas; ++r) {
    g.InicioLinha.push_back(g.Celulas.size());
    const uint8_t* dentro =
        mascara.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(g.Colunas);
    for (int32_t c = 0; c < g.Colunas; ++c) {
      // Cells are skipped both outside the mask and at the no-data altitude. Because the loop is
      // row-major, Celulas stays ascending and parallel to Altitude.
      if (!dentro[c]) continue;
      const int32_t altitude = AltitudeGrade(grade, r, c);
      if (altitude == kAltitudeSemDados) continue;
      g.Celulas.push_back(static_cast<uint32_t>(r) * static_cast<uint32_t>(g.Colunas) +
                          static_cast<uint32_t>(c));
      g.Altitude.push_back(altitude);
    }
  }
  g.InicioLinha.push_back(g.Celulas.size());
  return g;
}

}  // namespace tormalis
