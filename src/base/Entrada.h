// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading an input file whole, within a limit: the programs parse an input
// in memory, so its size is capped before it is read (a device or standard
// input has no size to check: it is read up to the cap).
#include <cstddef>
#include <string>

namespace tormalis {

// The bytes of the file, or of standard input for "-". More than maximo
// bytes raises Erro "A entrada "<arquivo>" passa de <N> MiB."; a file that
// cannot be read raises Erro naming it with the system's reason.
std::string LerEntrada(const std::string& caminho, std::size_t maximo);

}  // namespace tormalis
