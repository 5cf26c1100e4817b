// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Html.h"

namespace tormalis {
namespace {

// Works byte by byte, so multibyte UTF-8 passes through unchanged; single quotes are never escaped
// and the double quote only when aspas is set. Example: a<b&"c" without aspas gives
// a&lt;b&amp;"c".
std::string Escapar(std::string_view texto, bool aspas) {
  std::string saida;
  saida.reserve(texto.size());
  for (char c : texto) {
    switch (c) {
      case '&': saida += "&amp;"; break;
      case '<': saida += "&lt;"; break;
      case '>': saida += "&gt;"; break;
      case '"': saida += aspas ? "&quot;" : "\""; break;
      default: saida += c;
    }
  }
  return saida;
}

}  // namespace

std::string EscaparHtml(std::string_view texto) { return Escapar(texto, false); }

std::string EscaparAtributoHtml(std::string_view texto) { return Escapar(texto, true); }

}  // namespace tormalis
