// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Contornos.h"

#include <algorithm>

#include "base/Erros.h"

namespace tormalis {

void Contornos::Adicionar(const std::string& nome, const std::vector<double>& xy,
                          const std::vector<std::size_t>& inicios) {
  const std::size_t pontos = xy.size() / 2;
  // Ring starts must begin at 0, not decrease, and lie before the last point. With 8 values (4
  // points), {0, 2} passes and {0, 4} raises.
  if (xy.size() % 2 != 0 || inicios.empty() || inicios.front() != 0 ||
      !std::is_sorted(inicios.begin(), inicios.end()) || inicios.back() >= std::max<std::size_t>(pontos, 1))
    throw Erro("Contorno inv\xE1lido: " + nome);
  // The bounding box starts at the first point. The appended end makes each ring k run from
  // inicios[k] to inicios[k+1].
  Forma forma{nome, xy, inicios, xy[0], xy[0], xy[1], xy[1]};
  forma.inicios.push_back(pontos);
  for (std::size_t i = 0; i < pontos; ++i) {
    forma.xMin = std::min(forma.xMin, xy[2 * i]);
    forma.xMax = std::max(forma.xMax, xy[2 * i]);
    forma.yMin = std::min(forma.yMin, xy[2 * i + 1]);
    forma.yMax = std::max(forma.yMax, xy[2 * i + 1]);
  }
  formas_.push_back(std::move(forma));
}

bool Contornos::Contem(const Forma& f, double x, double y) {
  // A point outside the bounding box cannot be inside, so the edge walk is skipped.
  if (x < f.xMin || x > f.xMax || y < f.yMin || y > f.yMax) return false;
  bool dentro = false;
  for (std::size_t anel = 0; anel + 1 < f.inicios.size(); ++anel) {
    const std::size_t inicio = f.inicios[anel], fim = f.inicios[anel + 1];
    // Each edge from point j to point i, the ring closed on itself.
    for (std::size_t i = inicio, j = fim - 1; i < fim; j = i++) {
      const double xi = f.xy[2 * i], yi = f.xy[2 * i + 1];
      const double xj = f.xy[2 * j], yj = f.xy[2 * j + 1];
      // An edge counts when it straddles the horizontal line through y and meets it right of x.
      // Straddling means yi differs from yj, so the division never divides by zero. One flag spans
      // all rings, so a point inside a hole flips back to outside.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) dentro = !dentro;
    }
  }
  return dentro;
}

int Contornos::FormaQueContem(double x, double y) const {
  // Shapes are tried in the order added; when shapes overlap, the earliest wins.
  for (std::size_t i = 0; i < formas_.size(); ++i)
    if (Contem(formas_[i], x, y)) return static_cast<int>(i);
  return -1;
}

}  // namespace tormalis
