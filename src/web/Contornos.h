// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map's polygons for the lookups of the page, where there is no GDAL: the
// shapes of one dataset as rings of points (x east, y north, in the data's
// degrees), read once from what the page hands over.
#include <cstddef>
#include <string>
#include <vector>

namespace tormalis {

class Contornos {
 public:
  // One shape: its name (Windows-1252), its points as x, y pairs, and where
  // each ring begins among the points (the first ring begins at 0). The
  // rings of a polygon with holes, or of several polygons, go together.
  // Raises Erro for points or ring starts that do not fit each other.
  void Adicionar(const std::string& nome, const std::vector<double>& xy,
                 const std::vector<std::size_t>& inicios);

  std::size_t Quantidade() const { return formas_.size(); }
  // The first shape whose interior holds the point, by the even-odd rule
  // over its rings; -1 when none does. A point on an edge may fall on
  // either side, as it may under any test of containment.
  int FormaQueContem(double x, double y) const;
  const std::string& Nome(std::size_t forma) const { return formas_.at(forma).nome; }

 private:
  struct Forma {
    std::string nome;
    std::vector<double> xy;
    std::vector<std::size_t> inicios;  // in points, with the end last
    double xMin, xMax, yMin, yMax;
  };
  static bool Contem(const Forma& forma, double x, double y);
  std::vector<Forma> formas_;
};

}  // namespace tormalis
