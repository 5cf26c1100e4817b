// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Alphabetical order of Windows-1252 names as a Portuguese reader expects it:
// letters first without accents and case ("Água Santa" among the A's), then
// accents, then case. Blanks and punctuation count and sort before digits and
// letters, so "Entre Rios do Sul" precedes "Entre-Ijuís". The order is fixed in
// code so that it does not depend on the locales installed on the machine.
#include <string>
#include <string_view>
#include <vector>

namespace tormalis::dados {

// Negative, zero or positive as `a` sorts before, with or after `b`; zero only
// for equal bytes.
int ComparePortuguese(std::string_view a, std::string_view b);

inline bool PrecedesInPortuguese(std::string_view a, std::string_view b) {
  return ComparePortuguese(a, b) < 0;
}

}  // namespace tormalis::dados
