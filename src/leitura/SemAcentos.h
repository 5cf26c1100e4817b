// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letters of Windows-1252 as a Portuguese reader sees them: a base letter
// (or two, for æ, œ, ß, þ), an accent and a case. One table serves the
// search by name (case and accents ignored), the alphabetical order of the
// municipality list and the help's keyword search.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tormalis {

// Accent classes, in the order in which otherwise equal names sort.
enum class Acento : uint8_t { Nenhum, Agudo, Grave, Circunflexo, Caron, Anel, Trema, Til, Cedilha, Barra };

struct Letra {
  const char* base;  // lower case, without accent: "a", "ae"
  Acento acento;
  bool maiuscula;
};

// The letter a byte stands for; nothing for digits, blanks, punctuation and
// other symbols.
std::optional<Letra> LetraCp1252(unsigned char byte);

// Letters in lower case without accents (ç is c, æ is ae); every other byte
// as it is.
std::string SemAcentos(std::string_view cp1252);

}  // namespace tormalis
