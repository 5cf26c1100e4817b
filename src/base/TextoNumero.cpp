// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/TextoNumero.h"

#include <system_error>

#include "base/ConversaoReal.h"
#include "base/Erros.h"

namespace tormalis {

std::string TextoCurto(double valor) {
  char texto[32];
  const auto resultado = EscreverReal(texto, texto + sizeof texto, valor);
  return std::string(texto, resultado.ptr);
}

std::string TextoFixo(double valor, int casas) {
  // Room for the largest double's 309 integer digits and the decimals.
  char texto[512];
  const auto resultado = EscreverRealFixo(texto, texto + sizeof texto, valor, casas);
  if (resultado.ec != std::errc()) throw Erro("TextoFixo: too many decimals");
  return std::string(texto, resultado.ptr);
}

}  // namespace tormalis
