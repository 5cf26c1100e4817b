// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace tormalis {

// The shortest decimal text that reads back to the same double ("." as the
// decimal point, no grouping), for files other programs read.
std::string TextoCurto(double valor);

// The value rounded to `casas` decimals ("." as the decimal point, no
// grouping), as printf's "%.*f" writes it, whatever the locale.
std::string TextoFixo(double valor, int casas);

}  // namespace tormalis
