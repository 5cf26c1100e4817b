// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/TextoNumero.h"

#include "base/ConversaoReal.h"

namespace tormalis {

std::string TextoCurto(double valor) {
  char texto[32];
  const auto resultado = EscreverReal(texto, texto + sizeof texto, valor);
  return std::string(texto, resultado.ptr);
}

}  // namespace tormalis
