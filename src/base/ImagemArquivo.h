// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reads and writes: a file is read into memory in one go and
// parsed there; a file is written from one buffer, atomically. Failures
// raise EEntradaSaida carrying the system's error code.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Erros.h"

namespace tormalis {

// The largest file read whole unless the caller says otherwise.
inline constexpr std::uintmax_t kMaximoImagemArquivo = std::uintmax_t{256} << 20;

// A file that is no regular file (a device, a pipe, a folder) or is larger
// than a file of its kind can plausibly be: reading it would hang or fill
// the memory. Motivo() says which, in Portuguese.
class EArquivoImproprio : public EEntradaSaida {
 public:
  // codigo: the system's code that fits (EISDIR for a folder).
  EArquivoImproprio(const std::string& caminho, const std::string& motivo, int codigo);
  const std::string& Motivo() const { return motivo_; }

 private:
  std::string motivo_;
};

// Raises EArquivoImproprio when the file exists and is no regular file or
// holds more than maximo bytes; a missing file passes (its reader says so).
void VerificarArquivoComum(const std::string& caminho, std::uintmax_t maximo);

// The bytes of the file. "Cannot open file ..." / "Cannot read file ...";
// EArquivoImproprio for what VerificarArquivoComum refuses. Nothing blocks:
// a pipe is refused before it is read.
std::string LerImagemArquivo(const std::string& caminho, std::uintmax_t maximo = kMaximoImagemArquivo);

}  // namespace tormalis
