// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <functional>

#include "terminal/Argumentos.h"

namespace tormalis {

// Runs a data tool's body and turns what it throws into the terminal's
// message under the tool's name: exit 2 for a misuse, 1 for any other error.
int RodarFerramenta(const char* nome, const std::function<int()>& corpo);

// The same for a tool with an option table: "--help" prints the help; fewer
// operands than `minOperandos` print it on the error stream (exit 2);
// otherwise the body runs on the arguments read.
int RodarFerramenta(const char* nome, const DefinicaoComando& tabela, std::size_t minOperandos, int argc,
                    char** argv, const std::function<int(const Argumentos&)>& corpo);

}  // namespace tormalis
