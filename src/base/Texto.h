// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for texts typed by users or read from files.
#include <string_view>
#include <vector>

namespace tormalis {

// Blanks around a typed value or a field.
inline constexpr std::string_view kBrancos = " \t\r\n";

// The text without the given characters at its ends.
std::string_view Aparar(std::string_view texto, std::string_view brancos = kBrancos);

// Only blanks, or nothing.
bool EmBranco(std::string_view texto);

// The ten ASCII digits only: no other script's digits, no signs.
inline bool EhDigito(char c) { return c >= '0' && c <= '9'; }

// At least one character, all of them EhDigito.
bool SoDigitos(std::string_view texto);

// A number as typed: [sign] digits [mark digits] [(E|e) [sign] digits], with
// at least one digit in the mantissa and in the exponent when it has one; the
// decimal mark is any character of marcas ("." for the platform's own syntax,
// ".," for a spreadsheet's).
bool SintaxeNumero(std::string_view texto, std::string_view marcas = ".");

// The lines of a text: LF, CR LF and a CR alone (old spreadsheet exports)
// each end a line; a line end at the very end starts no further line.
std::vector<std::string_view> DividirLinhas(std::string_view texto);

}  // namespace tormalis
