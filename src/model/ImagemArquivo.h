// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reads and writes: a file is read into memory in one go and
// parsed there; a file is written from one buffer, atomically. Failures
// raise EEntradaSaida carrying the system's error code.
#include <string>
#include <string_view>

namespace tormalis {

// The bytes of the file. "Cannot open file ..." / "Cannot read file ...".
std::string LerImagemArquivo(const std::string& caminho);

// Replaces the file by the given bytes, whole or not at all
// (GravarArquivoAtomico).
void GravarImagemArquivo(const std::string& caminho, std::string_view bytes);

}  // namespace tormalis
