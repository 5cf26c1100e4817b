// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TextoNumero.h"

#include <charconv>

namespace tormalis {

std::string TextoCurto(double valor) {
  char texto[32];
  // Plain to_chars gives the shortest text that reads back as the same double, so 0.1 gives "0.1".
  const auto resultado = std::to_chars(texto, texto + sizeof texto, valor);
  return std::string(texto, resultado.ptr);
}

}  // namespace tormalis
