// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One dataset of the data folder held in memory: its shapes with their
// envelopes and its attribute values as Windows-1252 texts. The map reads it
// once; drawing and every lookup then work without touching the files.
#include <cstddef>
#include <string>
#include <vector>

#include <ogr_geometry.h>

class OGRLayer;

namespace tormalis {

class ConjuntoDados {
 public:
  // Reads every shape and attribute of the layer.
  explicit ConjuntoDados(OGRLayer& camada);
  ConjuntoDados(const ConjuntoDados&) = delete;
  ConjuntoDados& operator=(const ConjuntoDados&) = delete;

  const std::string& Nome() const { return nome_; }
  std::size_t Quantidade() const { return formas_.size(); }
  // The shape's geometry; null for a record without one.
  const OGRGeometry* Geometria(std::size_t forma) const;

  // The shapes whose interior holds the point (x east, y north, as in the
  // data), in record order.
  std::vector<std::size_t> FormasQueContem(double x, double y) const;

  // Field index by name, ignoring case; -1 when there is no such field.
  int IndiceCampo(const std::string& nome) const;
  // A field's value as Windows-1252 text.
  const std::string& Valor(std::size_t forma, int campo) const;

  // GDAL's messages while the dataset was read (a cut or damaged file); empty
  // for a sound one.
  const std::vector<std::string>& Avisos() const { return avisos_; }

 private:
  struct Forma {
    OGRGeometryUniquePtr geometria;
    OGREnvelope envelope;
    // Prepared on the first search that reaches the shape.
    mutable OGRPreparedGeometryUniquePtr preparada;
    std::vector<std::string> valores;
  };

  bool Contem(const Forma& forma, OGRPoint& ponto) const;

  std::string nome_;
  std::vector<std::string> campos_;
  std::vector<Forma> formas_;
  std::vector<std::string> avisos_;
};

}  // namespace tormalis
