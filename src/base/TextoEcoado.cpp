// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/TextoEcoado.h"

#include "base/Cp1252.h"

namespace tormalis {
namespace {

constexpr char kReticencias = '\x85';  // "…" in Windows-1252
// kInicio + kFim + 1 equals kMaximoEcoado, and when the split is uneven the tail gets the extra
// character.
constexpr std::size_t kInicio = (kMaximoEcoado - 1) / 2;
constexpr std::size_t kFim = kMaximoEcoado - 1 - kInicio;

char Visivel(char c) {
  const auto b = static_cast<unsigned char>(c);
  // C0 controls and DEL become "?"; bytes above 0x7F are kept.
  return b < 0x20 || b == 0x7F ? '?' : c;
}

}  // namespace

std::string TextoEcoado(std::string_view texto) {
  std::string saida;
  if (texto.size() <= kMaximoEcoado) {
    saida.reserve(texto.size());
    for (char c : texto) saida += Visivel(c);
    return saida;
  }
  saida.reserve(kMaximoEcoado);
  for (char c : texto.substr(0, kInicio)) saida += Visivel(c);
  saida += kReticencias;
  // The cut counts bytes of single-byte text, so a long text gives exactly kMaximoEcoado bytes.
  for (char c : texto.substr(texto.size() - kFim)) saida += Visivel(c);
  return saida;
}

// The text is converted first, so the cut is made on Windows-1252 bytes.
std::string TextoEcoadoUtf8(std::string_view utf8) { return TextoEcoado(Utf8ParaCp1252(utf8)); }

}  // namespace tormalis
