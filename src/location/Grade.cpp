// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/Grade.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Plataforma.h"
#include "location/Quadro.h"

namespace tormalis {
namespace {

// Round to a 32-bit index; a value no such index can hold is an invalid operation.
int32_t Arredondar(double valor) {
  // A rounded value outside the 32-bit range raises EPontoFlutuante(kOperacaoInvalida) instead of
  // being narrowed.
  const int64_t r = Round(valor);
  if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
    throw EPontoFlutuante(kOperacaoInvalida);
  return static_cast<int32_t>(r);
}

// Clamps into [0, tamanho - 1] in 64 bits so that the subtraction cannot wrap: Limitar(-3, 10) is
// 0 and Limitar(12, 10) is 9. For tamanho 0 it would give -1, so callers check for emptiness
// first.
int32_t Limitar(int32_t indice, size_t tamanho) {
  return static_cast<int32_t>(std::clamp<int64_t>(indice, 0, static_cast<int64_t>(tamanho) - 1));
}

}  // namespace

EGradeVazia::EGradeVazia() : Erro("  A grade de altitudes n\xE3o foi carregada.  ") {}

int32_t LinhaGrade(double latitude) {
  // The latitude's offset from LatMin is scaled onto the rows left between the two margins.
  return Arredondar(((latitude - LatMin) - 0.005) * (LinhasGrade - MargemLinha1 - MargemLinha2) /
                    (LatMax - LatMin));
}

int32_t ColunaGrade(double longitude) {
  // Columns are counted from the LonMax edge: the offset and the span are both taken from LonMax,
  // so their ratio grows toward LonMin.
  return Arredondar((longitude - LonMax) * (ColunasGrade - MargemColuna1 - MargemColuna2) /
                    (LonMin - LonMax));
}

// The grid's own size is used, not the fixed constants: row 0 is LatMin and the last row is
// LatMax. Example: with 101 rows, a latitude midway between them gives row 100 * 0.5 = 50.
Celula CelulaLocalidade(const TMatriz& grade, double latitude, double longitude) {
  const double linhas = grade.NumLinhas();
  const double colunas = grade.NumColunas();
  return {Arredondar((linhas - 1) * (latitude - LatMin) / (LatMax - LatMin)),
          Arredondar(std::fabs(longitude - LonMax) * (colunas - 1) / std::fabs(LonMin - LonMax))};
}

// The row and the column are clamped on their own, the column to that row's own length, so rows of
// unequal length are read safely and an outside position reads the nearest edge value.
int32_t AltitudeGrade(const TMatriz& grade, int32_t linha, int32_t coluna) {
  // Clamp against the stored rows themselves, so nothing outside them is read.
  const auto& elementos = grade.Elementos;
  // An empty grid or an empty row means nothing was loaded, and it raises EGradeVazia instead of
  // clamping to -1.
  if (elementos.empty()) throw EGradeVazia();
  const auto& fila = elementos[static_cast<size_t>(Limitar(linha, elementos.size()))];
  if (fila.empty()) throw EGradeVazia();
  return Arredondar(fila[static_cast<size_t>(Limitar(coluna, fila.size()))]);
}

}  // namespace tormalis
