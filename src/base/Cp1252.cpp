// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Cp1252.h"

#include <array>
#include <cstdint>

namespace tormalis {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kFaixa80 = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// ASCII and 0xA0–0xFF map to themselves. Other code points are searched in kFaixa80, skipping
// U+FFFD, so no code point ever yields one of the undefined bytes. U+0080–U+009F and anything else
// not found become '?'.
char ByteDe(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (size_t i = 0; i < kFaixa80.size(); ++i)
    if (kFaixa80[i] == cp && cp != 0xFFFD) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

// The value is not checked: a code point above 0x10FFFF or a surrogate is encoded as given.
void AnexarUtf8(std::string& saida, char32_t cp) {
  if (cp < 0x80) {
    saida += static_cast<char>(cp);
  } else if (cp < 0x800) {
    saida += static_cast<char>(0xC0 | (cp >> 6));
    saida += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    saida += static_cast<char>(0xE0 | (cp >> 12));
    saida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    saida += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    saida += static_cast<char>(0xF0 | (cp >> 18));
    saida += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    saida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    saida += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t SequenciaUtf8(std::string_view t, std::size_t i, char32_t& ponto) {
  // The caller must pass i < t.size(), because the lead byte is read without a check.
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char c = b(i);
  // Lead byte patterns: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx gives 3 and 11110xxx gives 4.
  // A continuation byte or 0xF8–0xFF gives 0, and a sequence cut short by the end of t is rejected
  // before it is read.
  const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > t.size()) return 0;
  // Keeps only the payload bits of the lead byte; each continuation byte then adds 6 bits.
  ponto = n == 1 ? c : n == 2 ? (c & 0x1Fu) : n == 3 ? (c & 0x0Fu) : (c & 0x07u);
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    ponto = (ponto << 6) | (b(i + k) & 0x3Fu);
  }
  constexpr std::array<char32_t, 5> kMinimo = {0, 0, 0x80, 0x800, 0x10000};
  // kMinimo is indexed by length and rejects overlong forms: "\xC0\xAF" decodes to 0x2F, which is
  // below 0x80.
  if (ponto < kMinimo[n] || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF)) return 0;
  return n;
}

bool Utf8Valido(std::string_view t) {
  char32_t ponto;
  for (std::size_t i = 0; i < t.size();) {
    const std::size_t n = SequenciaUtf8(t, i, ponto);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string Utf8ParaCp1252(std::string_view utf8) {
  std::string saida;
  saida.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    const std::size_t n = SequenciaUtf8(utf8, i, cp);
    // Writes one '?' per bad byte and then tries again at the next byte, so a cut 3-byte sequence
    // gives up to three '?'.
    if (n == 0) {
      saida += '?';
      ++i;
      continue;
    }
    saida += ByteDe(cp);
    i += n;
  }
  return saida;
}

std::string Cp1252ParaUtf8(std::string_view cp1252) {
  std::string saida;
  // Extra room because bytes from 0x80 up grow to 2 or 3 bytes in UTF-8.
  saida.reserve(cp1252.size() + cp1252.size() / 4);
  for (char c : cp1252) {
    auto b = static_cast<uint8_t>(c);
    // Only 0x80–0x9F need the table; every other byte is its own code point.
    char32_t cp = (b >= 0x80 && b < 0xA0) ? kFaixa80[b - 0x80] : b;
    AnexarUtf8(saida, cp);
  }
  return saida;
}

}  // namespace tormalis
