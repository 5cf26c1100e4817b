// SPDX-License-Identifier: GPL-3.0-or-later
#include "dados/PortugueseOrder.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "leitura/SemAcentos.h"

namespace tormalis::dados {
namespace {

struct Element {
  uint16_t primary;
  uint8_t secondary;
  uint8_t tertiary;  // 0 lower case or no case, 1 upper case
};

// Blanks and punctuation sort before everything else, in this order.
constexpr std::string_view kPunctuation = " _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$";
constexpr uint16_t kSymbols = 100;  // other symbols, by byte value
constexpr uint16_t kDigits = 500;
constexpr uint16_t kLetters = 600;

uint16_t Letter(char base) { return static_cast<uint16_t>(kLetters + (base - 'a')); }

void Append(std::vector<Element>& out, unsigned char c) {
  if (c < 0x20 || c == 0x7F) return;  // control characters are ignored
  if (c >= '0' && c <= '9') {
    out.push_back({static_cast<uint16_t>(kDigits + (c - '0')), 0, 0});
    return;
  }
  if (const size_t p = kPunctuation.find(static_cast<char>(c)); p != std::string_view::npos) {
    out.push_back({static_cast<uint16_t>(1 + p), 0, 0});
    return;
  }
  // Letters, accented or not, from the shared table of the code page.
  if (const auto letter = LetraCp1252(c)) {
    for (const char* b = letter->base; *b; ++b)
      out.push_back(
          {Letter(*b), static_cast<uint8_t>(letter->acento), static_cast<uint8_t>(letter->maiuscula)});
    return;
  }
  out.push_back({static_cast<uint16_t>(kSymbols + c), 0, 0});
}

std::vector<Element> Elements(std::string_view text) {
  std::vector<Element> out;
  for (char c : text) Append(out, static_cast<unsigned char>(c));
  return out;
}

template <typename Field>
int CompareLevel(const std::vector<Element>& a, const std::vector<Element>& b, Field field) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int x = field(a[i]);
    const int y = field(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}

}  // namespace

int ComparePortuguese(std::string_view a, std::string_view b) {
  const auto ea = Elements(a);
  const auto eb = Elements(b);
  if (int r = CompareLevel(ea, eb, [](const Element& e) { return int{e.primary}; })) return r;
  if (int r = CompareLevel(ea, eb, [](const Element& e) { return int{e.secondary}; })) return r;
  if (int r = CompareLevel(ea, eb, [](const Element& e) { return int{e.tertiary}; })) return r;
  // Equal at every level (only ignored characters differ): the bytes decide.
  if (a == b) return 0;
  return std::string(a) < std::string(b) ? -1 : 1;
}

}  // namespace tormalis::dados
