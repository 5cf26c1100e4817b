// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Texto.h"

#include <algorithm>

namespace tormalis {

std::string_view Aparar(std::string_view texto, std::string_view brancos) {
  const auto inicio = texto.find_first_not_of(brancos);
  // An empty or all-blank text gives an empty view.
  if (inicio == std::string_view::npos) return {};
  // Example: "  ab \n" gives "ab".
  return texto.substr(inicio, texto.find_last_not_of(brancos) - inicio + 1);
}

// The default blanks include CR and LF, so a line end alone counts as blank.
bool EmBranco(std::string_view texto) { return Aparar(texto).empty(); }

bool SoDigitos(std::string_view texto) {
  return !texto.empty() && std::all_of(texto.begin(), texto.end(), EhDigito);
}

// Blanks are not accepted anywhere; the digits on both sides of the mark add up, so ".5" and "5."
// pass while "." alone does not.
bool SintaxeNumero(std::string_view t, std::string_view marcas) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digitos = 0;
  while (i < t.size() && EhDigito(t[i])) ++i, ++digitos;
  if (i < t.size() && marcas.find(t[i]) != std::string_view::npos) {
    ++i;
    while (i < t.size() && EhDigito(t[i])) ++i, ++digitos;
  }
  if (digitos == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t expoente = 0;
    while (i < t.size() && EhDigito(t[i])) ++i, ++expoente;
    // "1e" and "1e+" fail: an exponent needs a digit.
    if (expoente == 0) return false;
  }
  return i == t.size();
}

std::vector<std::string_view> DividirLinhas(std::string_view texto) {
  std::vector<std::string_view> linhas;
  while (!texto.empty()) {
    const std::size_t fim = texto.find_first_of("\r\n");
    linhas.push_back(texto.substr(0, fim));
    if (fim == std::string_view::npos) break;
    // A CR counts as CR LF only when an LF follows, so "a\r\rb" gives "a", "" and "b"; the loop
    // stops on an empty rest, so "a\n" gives only "a" and an empty text no line.
    const bool crlf = texto[fim] == '\r' && fim + 1 < texto.size() && texto[fim + 1] == '\n';
    texto.remove_prefix(fim + (crlf ? 2 : 1));
  }
  return linhas;
}

}  // namespace tormalis
