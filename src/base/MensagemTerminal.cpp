// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/MensagemTerminal.h"

#include "base/Cp1252.h"
#include "base/Plataforma.h"
#include "base/Texto.h"

namespace tormalis {

// The full stop is added before trimming, and only spaces are trimmed: a message ending in a space
// gets no full stop but loses the space.
std::string MensagemTerminal(const std::string& cp1252) {
  return Cp1252ParaUtf8(Aparar(TextoRelatorioErro(cp1252), " "));
}

// what() is taken as Windows-1252 text.
std::string MensagemTerminal(const std::exception& erro) { return MensagemTerminal(erro.what()); }

}  // namespace tormalis
