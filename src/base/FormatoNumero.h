// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the program shows and writes them: the value rounded to a
// number of decimals, thousands grouped, with the separators the caller
// gives. There is no program-wide format: the window and the command line
// pass the same Brazilian separators.
#include <string>

namespace tormalis {

struct SeparadoresNumero {
  char decimal;
  char milhar;
};

// Decimal comma and thousands point.
inline constexpr SeparadoresNumero kSeparadoresBrasil{',', '.'};

// "#,##0.00" with casas = 2, "#,##0" with casas = 0: the value rounded to that
// many decimals, at least one integer digit, thousands grouped in threes, a
// leading "-" for a negative value that does not round to zero.
std::string FormatarNumero(double valor, int casas, SeparadoresNumero separadores);

}  // namespace tormalis
