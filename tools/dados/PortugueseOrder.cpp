#include "dados/PortugueseOrder.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace tormalis::dados {
namespace {

// Accent classes, in the order in which otherwise equal names sort.
enum Accent : uint8_t { None, Acute, Grave, Circumflex, Caron, Ring, Diaeresis, Tilde, Cedilla, Stroke };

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

// A letter of the code page above 0x7F: its base letter(s) and accent.
struct AccentedLetter {
  uint8_t byte;
  const char* base;
  Accent accent;
  bool upper;
};

constexpr AccentedLetter kAccented[] = {
    {0x8A, "s", Caron, true},       {0x8C, "oe", None, true},       {0x8E, "z", Caron, true},
    {0x9A, "s", Caron, false},      {0x9C, "oe", None, false},      {0x9E, "z", Caron, false},
    {0x9F, "y", Diaeresis, true},   {0xC0, "a", Grave, true},       {0xC1, "a", Acute, true},
    {0xC2, "a", Circumflex, true},  {0xC3, "a", Tilde, true},       {0xC4, "a", Diaeresis, true},
    {0xC5, "a", Ring, true},        {0xC6, "ae", None, true},       {0xC7, "c", Cedilla, true},
    {0xC8, "e", Grave, true},       {0xC9, "e", Acute, true},       {0xCA, "e", Circumflex, true},
    {0xCB, "e", Diaeresis, true},   {0xCC, "i", Grave, true},       {0xCD, "i", Acute, true},
    {0xCE, "i", Circumflex, true},  {0xCF, "i", Diaeresis, true},   {0xD0, "d", Stroke, true},
    {0xD1, "n", Tilde, true},       {0xD2, "o", Grave, true},       {0xD3, "o", Acute, true},
    {0xD4, "o", Circumflex, true},  {0xD5, "o", Tilde, true},       {0xD6, "o", Diaeresis, true},
    {0xD8, "o", Stroke, true},      {0xD9, "u", Grave, true},       {0xDA, "u", Acute, true},
    {0xDB, "u", Circumflex, true},  {0xDC, "u", Diaeresis, true},   {0xDD, "y", Acute, true},
    {0xDE, "th", None, true},       {0xDF, "ss", None, false},      {0xE0, "a", Grave, false},
    {0xE1, "a", Acute, false},      {0xE2, "a", Circumflex, false}, {0xE3, "a", Tilde, false},
    {0xE4, "a", Diaeresis, false},  {0xE5, "a", Ring, false},       {0xE6, "ae", None, false},
    {0xE7, "c", Cedilla, false},    {0xE8, "e", Grave, false},      {0xE9, "e", Acute, false},
    {0xEA, "e", Circumflex, false}, {0xEB, "e", Diaeresis, false},  {0xEC, "i", Grave, false},
    {0xED, "i", Acute, false},      {0xEE, "i", Circumflex, false}, {0xEF, "i", Diaeresis, false},
    {0xF0, "d", Stroke, false},     {0xF1, "n", Tilde, false},      {0xF2, "o", Grave, false},
    {0xF3, "o", Acute, false},      {0xF4, "o", Circumflex, false}, {0xF5, "o", Tilde, false},
    {0xF6, "o", Diaeresis, false},  {0xF8, "o", Stroke, false},     {0xF9, "u", Grave, false},
    {0xFA, "u", Acute, false},      {0xFB, "u", Circumflex, false}, {0xFC, "u", Diaeresis, false},
    {0xFD, "y", Acute, false},      {0xFE, "th", None, false},      {0xFF, "y", Diaeresis, false},
};

void Append(std::vector<Element>& out, unsigned char c) {
  if (c < 0x20 || c == 0x7F) return;  // control characters are ignored
  if (c >= 'a' && c <= 'z') {
    out.push_back({Letter(static_cast<char>(c)), None, 0});
    return;
  }
  if (c >= 'A' && c <= 'Z') {
    out.push_back({Letter(static_cast<char>(c - 'A' + 'a')), None, 1});
    return;
  }
  if (c >= '0' && c <= '9') {
    out.push_back({static_cast<uint16_t>(kDigits + (c - '0')), None, 0});
    return;
  }
  if (const size_t p = kPunctuation.find(static_cast<char>(c)); p != std::string_view::npos) {
    out.push_back({static_cast<uint16_t>(1 + p), None, 0});
    return;
  }
  for (const auto& letter : kAccented) {
    if (letter.byte != c) continue;
    for (const char* b = letter.base; *b; ++b)
      out.push_back({Letter(*b), letter.accent, static_cast<uint8_t>(letter.upper)});
    return;
  }
  out.push_back({static_cast<uint16_t>(kSymbols + c), None, 0});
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
