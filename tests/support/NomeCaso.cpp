// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/NomeCaso.h"

namespace tormalis::teste {

// For example, "-29.5 graus": the '-' before '2' with nome empty gives "menos" with no '_', "29"
// follows, '.' marks a separator, then "_5", then ' ' and "_graus", giving "menos29_5_graus".
// Bytes outside ASCII letters and digits, accented ones included, count as separators.
std::string NomeDeCaso(std::string_view texto) {
  std::string nome;
  bool separar = false;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    const bool digito = c >= '0' && c <= '9';
    const bool letra = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // A '-' not followed by a digit falls through and acts as a separator.
    if (c == '-' && i + 1 < texto.size() && texto[i + 1] >= '0' && texto[i + 1] <= '9') {
      if (!nome.empty()) nome += '_';
      nome += "menos";
      separar = false;
      continue;
    }
    if (!digito && !letra) {
      // A separator before anything is kept leaves separar false, so no leading '_'; a trailing
      // one is never written, since '_' is only added before a kept character.
      separar = !nome.empty();
      continue;
    }
    if (separar) nome += '_';
    separar = false;
    nome += static_cast<char>(c);
  }
  // Empty text, or text made only of separators, still gets a non-empty name.
  return nome.empty() ? "vazio" : nome;
}

}  // namespace tormalis::teste
