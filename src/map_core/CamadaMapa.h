// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A layer of the map: a dataset drawn with one symbol, and the shape search
// the lookups use.
#include <cstdint>
#include <memory>
#include <string>

#include "map_core/ConjuntoRegistros.h"
#include "map_core/PontoMapa.h"

namespace tormalis {

class ConjuntoDados;

// Shape search relation: the shapes that contain the point.
inline constexpr int RelacaoContem = 12;

// Colours are 0x00BBGGRR.
inline constexpr uint32_t CorPadraoCamada = 0x00D8EFF2;  // a light sand

enum class EstiloCamada {
  Preenchida,  // filled in the layer's colour with thin grey outlines
  Contorno,    // outlines only, in the layer's colour
};

class CamadaMapa {
 public:
  CamadaMapa() = default;
  explicit CamadaMapa(std::shared_ptr<const ConjuntoDados> conjunto);

  // The dataset may be null (a dataset missing from the folder): such a layer
  // draws nothing and its searches find nothing.
  const std::shared_ptr<const ConjuntoDados>& Conjunto() const { return conjunto_; }
  // The dataset's name; empty without a dataset.
  std::string Nome() const;

  // The shapes related to the point; only RelacaoContem is known. An empty or
  // blank expression filters nothing; other expressions are not supported.
  // Both raise Erro.
  ConjuntoRegistros ProcurarForma(const PontoMapa& ponto, int relacao, const std::string& expressao) const;

  uint32_t Cor = CorPadraoCamada;
  EstiloCamada Estilo = EstiloCamada::Preenchida;

 private:
  std::shared_ptr<const ConjuntoDados> conjunto_;
};

}  // namespace tormalis
