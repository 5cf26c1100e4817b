// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace tormalis {

// The shortest decimal text that reads back to the same double ("." as the
// decimal point, no grouping), for files other programs read.
std::string TextoCurto(double valor);

}  // namespace tormalis
