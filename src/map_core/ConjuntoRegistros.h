// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records a shape search found, read one at a time.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tormalis {

class ConjuntoDados;

class ConjuntoRegistros {
 public:
  // An empty set: already at its end.
  ConjuntoRegistros() = default;
  ConjuntoRegistros(std::shared_ptr<const ConjuntoDados> conjunto, std::vector<std::size_t> formas);

  // True when there is no current record.
  bool Fim() const { return posicao_ >= formas_.size(); }
  // The current record's field, by name, as Windows-1252 text. Raises Erro
  // at the end of the set or for a field the dataset does not have.
  std::string ValorTexto(const std::string& campo) const;
  void Proximo();

 private:
  std::shared_ptr<const ConjuntoDados> conjunto_;
  std::vector<std::size_t> formas_;
  std::size_t posicao_ = 0;
};

}  // namespace tormalis
