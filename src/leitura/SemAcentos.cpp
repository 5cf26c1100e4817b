// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitura/SemAcentos.h"

#include <array>

namespace tormalis {
namespace {

// One entry of the table below: a byte paired with the letter it stands for.
struct LetraAcentuada {
  uint8_t byte;
  Letra letra;
};

using enum Acento;

// One entry per Windows-1252 byte above 0x7F that is taken as a letter, in ascending byte order;
// LetraCp1252 scans it linearly, and any byte absent from it is not a letter. An entry whose base
// has two letters carries Nenhum as its accent. Upper- and lower-case forms are separate entries
// that share a base and an accent, so comparisons that ignore case and accents reduce to comparing
// bases.
constexpr LetraAcentuada kAcentuadas[] = {
    {0x8A, {"s", Caron, true}},        {0x8C, {"oe", Nenhum, true}},      {0x8E, {"z", Caron, true}},
    {0x9A, {"s", Caron, false}},       {0x9C, {"oe", Nenhum, false}},     {0x9E, {"z", Caron, false}},
    {0x9F, {"y", Trema, true}},        {0xC0, {"a", Grave, true}},        {0xC1, {"a", Agudo, true}},
    {0xC2, {"a", Circunflexo, true}},  {0xC3, {"a", Til, true}},          {0xC4, {"a", Trema, true}},
    {0xC5, {"a", Anel, true}},         {0xC6, {"ae", Nenhum, true}},      {0xC7, {"c", Cedilha, true}},
    {0xC8, {"e", Grave, true}},        {0xC9, {"e", Agudo, true}},        {0xCA, {"e", Circunflexo, true}},
    {0xCB, {"e", Trema, true}},        {0xCC, {"i", Grave, true}},        {0xCD, {"i", Agudo, true}},
    {0xCE, {"i", Circunflexo, true}},  {0xCF, {"i", Trema, true}},        {0xD0, {"d", Barra, true}},
    {0xD1, {"n", Til, true}},          {0xD2, {"o", Grave, true}},        {0xD3, {"o", Agudo, true}},
    {0xD4, {"o", Circunflexo, true}},  {0xD5, {"o", Til, true}},          {0xD6, {"o", Trema, true}},
    {0xD8, {"o", Barra, true}},        {0xD9, {"u", Grave, true}},        {0xDA, {"u", Agudo, true}},
    {0xDB, {"u", Circunflexo, true}},  {0xDC, {"u", Trema, true}},        {0xDD, {"y", Agudo, true}},
    {0xDE, {"th", Nenhum, true}},      {0xDF, {"ss", Nenhum, false}},     {0xE0, {"a", Grave, false}},
    {0xE1, {"a", Agudo, false}},       {0xE2, {"a", Circunflexo, false}}, {0xE3, {"a", Til, false}},
    {0xE4, {"a", Trema, false}},       {0xE5, {"a", Anel, false}},        {0xE6, {"ae", Nenhum, false}},
    {0xE7, {"c", Cedilha, false}},     {0xE8, {"e", Grave, false}},       {0xE9, {"e", Agudo, false}},
    {0xEA, {"e", Circunflexo, false}}, {0xEB, {"e", Trema, false}},       {0xEC, {"i", Grave, false}},
    {0xED, {"i", Agudo, false}},       {0xEE, {"i", Circunflexo, false}}, {0xEF, {"i", Trema, false}},
    {0xF0, {"d", Barra, false}},       {0xF1, {"n", Til, false}},         {0xF2, {"o", Grave, false}},
    {0xF3, {"o", Agudo, false}},       {0xF4, {"o", Circunflexo, false}}, {0xF5, {"o", Til, false}},
    {0xF6, {"o", Trema, false}},       {0xF8, {"o", Barra, false}},       {0xF9, {"u", Grave, false}},
    {0xFA, {"u", Agudo, false}},       {0xFB, {"u", Circunflexo, false}}, {0xFC, {"u", Trema, false}},
    {0xFD, {"y", Agudo, false}},       {0xFE, {"th", Nenhum, false}},     {0xFF, {"y", Trema, false}},
};

// The 26 plain letters, as bases.
constexpr std::array<const char*, 26> kBases = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                "s", "t", "u", "v", "w", "x", "y", "z"};

}  // namespace

// ASCII letters are mapped by arithmetic into kBases, so every base points to a static literal
// that outlives the returned Letra. Example: 'C' (0x43) gives kBases[2], "c", with maiuscula true.
// Other bytes are looked up in the table; digits, blanks and punctuation fall through to nothing.
std::optional<Letra> LetraCp1252(unsigned char byte) {
  if (byte >= 'a' && byte <= 'z') return Letra{kBases[byte - 'a'], Nenhum, false};
  if (byte >= 'A' && byte <= 'Z') return Letra{kBases[byte - 'A'], Nenhum, true};
  for (const LetraAcentuada& l : kAcentuadas)
    if (l.byte == byte) return l.letra;
  return std::nullopt;
}

// Each byte is looked up on its own, so the input must be Windows-1252; a two-letter base makes
// the output longer than the input, so the reserve is only a starting size. Example: "Rio-2"
// becomes "rio-2".
std::string SemAcentos(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  for (char c : texto) {
    if (const auto letra = LetraCp1252(static_cast<unsigned char>(c)))
      saida += letra->base;
    else
      saida += c;
  }
  return saida;
}

}  // namespace tormalis
