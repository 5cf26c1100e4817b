// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

namespace tormalis {

// Runs a data tool's body and turns what it throws into the terminal's
// message under the tool's name: exit 2 for a misuse, 1 for any other error.
int RodarFerramenta(const char* nome, const std::function<int()>& corpo);

}  // namespace tormalis
