// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/NomeArquivo.h"

#include <array>
#include <cstdint>

#include "base/Cp1252.h"

namespace tormalis {
namespace {

// Characters that end up as "_": controls (C0, DEL, C1), separators and
// what Windows refuses, blanks, and the invisible format characters that
// could make a name look like another (direction overrides included).
bool Substituido(char32_t c) {
  // C0 controls, DEL and the C1 controls 0x7F to 0x9F.
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  switch (c) {
    case '/':
    case '\\':
    case '<':
    case '>':
    case ':':
    case '"':
    case '|':
    case '?':
    case '*':
    case ' ':
    // The no-break space counts as a blank like the space.
    case 0xA0: return true;
    default: break;
  }
  // Unicode spaces, zero-width characters, direction marks and overrides, line and paragraph
  // separators, the word joiner and invisible operators, the ideographic space, the byte order
  // mark and the interlinear annotation characters.
  return (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) ||
         c == 0x3000 || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

// Only ASCII letters change, so names differing only in the case of accented letters still count
// as different.
std::string Minusculas(std::string texto) {
  for (char& c : texto)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return texto;
}

// Names Windows keeps for devices, with any extension.
bool NomeDeDispositivo(const std::string& nome) {
  // The root ends at the first dot, so "CON.tar.gz" is a device name too; a name without a dot is
  // its own root.
  const std::string raiz = Minusculas(nome.substr(0, nome.find('.')));
  for (const char* d : {"con", "prn", "aux", "nul"})
    if (raiz == d) return true;
  // COM1 to COM9 and LPT1 to LPT9; COM0 does not match.
  return raiz.size() == 4 && (raiz.starts_with("com") || raiz.starts_with("lpt")) && raiz[3] >= '1' &&
         raiz[3] <= '9';
}

}  // namespace

std::string NomeArquivoSeguro(std::string_view texto) {
  // The whole text is read one way: valid UTF-8 as it is, otherwise all of it as Windows-1252.
  const std::string utf8 = Utf8Valido(texto) ? std::string(texto) : Cp1252ParaUtf8(texto);
  std::string nome;
  bool trocar = false;
  char32_t ponto;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t n = SequenciaUtf8(utf8, i, ponto);
    // A replaced character or a leading dot only marks a pending "_" once something has been kept,
    // so leading runs vanish and a run inside gives one "_". Example: "  a / b" gives "a_b".
    if (Substituido(ponto) || (ponto == '.' && nome.empty())) {
      trocar = !nome.empty();
    } else {
      // The "_" is added only if it and the next character fit, and a character that would pass
      // 120 bytes ends the name, so no multibyte character is cut; a trailing run leaves its "_"
      // unwritten.
      if (trocar && nome.size() + 1 + n <= kMaximoNomeArquivo) nome += '_';
      trocar = false;
      if (nome.size() + n > kMaximoNomeArquivo) break;
      nome.append(utf8, i, n);
    }
    i += n;
  }
  while (!nome.empty() && nome.back() == '.') nome.pop_back();
  // Trailing dots are gone by now, so "con." becomes "con" and then "con_"; "NUL.txt" becomes
  // "NUL.txt_".
  if (!nome.empty() && NomeDeDispositivo(nome)) nome += '_';
  return nome;
}

std::string NomesUnicos::Reservar(const std::string& base, const std::string& extensao) {
  // An empty base, as NomeArquivoSeguro gives for a text with nothing left, becomes "ponto".
  const std::string raiz = base.empty() ? std::string("ponto") : base;
  std::string nome = raiz + extensao;
  // insert fails when the lowercased name was already handed out, so "A" then "a" with ".png" give
  // "A.png" and "a_2.png"; a numbered name taken earlier pushes on to "_3".
  for (int n = 2; !usados_.insert(Minusculas(nome)).second; ++n)
    nome = raiz + "_" + std::to_string(n) + extensao;
  return nome;
}

}  // namespace tormalis
