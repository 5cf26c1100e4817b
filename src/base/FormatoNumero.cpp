// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/FormatoNumero.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "base/ConversaoReal.h"

namespace tormalis {

std::string FormatarNumero(double valor, int casas, SeparadoresNumero s) {
  // Non-finite values come out as "NAN", "INF" and "-INF", without separators.
  if (!std::isfinite(valor)) return std::isnan(valor) ? "NAN" : (valor > 0 ? "INF" : "-INF");
  char buffer[400];
  // The absolute value is formatted so the sign is handled once below. 400 bytes hold the 309
  // integer digits of the largest double plus some decimals.
  auto [fim, erro] = EscreverRealFixo(buffer, buffer + sizeof buffer, std::abs(valor), casas);
  if (erro != std::errc()) throw std::runtime_error("number too long to format");
  std::string digitos(buffer, fim);

  std::string inteiro = digitos.substr(0, digitos.find('.'));
  std::string fracao = casas > 0 ? digitos.substr(digitos.find('.') + 1) : "";

  std::string saida;
  for (size_t i = 0; i < inteiro.size(); ++i) {
    // A separator goes before each digit whose count to the end is a multiple of three: "1234567"
    // gives "1.234.567".
    if (i > 0 && (inteiro.size() - i) % 3 == 0) saida += s.milhar;
    saida += inteiro[i];
  }
  if (casas > 0) saida += s.decimal + fracao;

  // When every rounded digit is zero, no '-' is added: -0.004 with casas 2 gives "0,00".
  bool zero = digitos.find_first_not_of("0.") == std::string::npos;
  if (valor < 0 && !zero) saida.insert(saida.begin(), '-');
  return saida;
}

}  // namespace tormalis
