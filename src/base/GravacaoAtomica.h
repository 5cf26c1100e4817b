// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files written whole or not at all. The content goes into a temporary file
// in the target's own folder (unnamed where the file system allows it, so a
// killed run leaves nothing behind), is flushed to the disk, and only then
// takes the target's name in one rename. A run killed midway, a full disk or
// any failed write leaves the previous file, or no file, under the target's
// name; two runs writing the same target at once leave one complete file.
//
// A target that exists and is no regular file (a terminal, a pipe,
// /dev/null) cannot be replaced: it is written directly, each write checked.
#include <string>
#include <string_view>

namespace tormalis {

class ArquivoAtomico {
 public:
  // Opens the temporary file beside destino. Raises EEntradaSaida with
  // "Não foi possível escrever "<destino>": <motivo>." when it cannot.
  explicit ArquivoAtomico(const std::string& destino);
  // Without Concluir the temporary file is removed and the target untouched.
  ~ArquivoAtomico();
  ArquivoAtomico(const ArquivoAtomico&) = delete;
  ArquivoAtomico& operator=(const ArquivoAtomico&) = delete;

  const std::string& Destino() const { return destino_; }
  // A path where another library (GDAL, Qt) may open the temporary file and
  // write the content itself, truncating it first; it must have closed it
  // before Concluir.
  const std::string& CaminhoEscrita() const { return escrita_; }

  // Appends bytes; every write is checked.
  void Escrever(std::string_view bytes);
  // Flushes the content to the disk and puts it under the target's name.
  // Raises EEntradaSaida on any failure, leaving the target as it was.
  void Concluir();

 private:
  [[noreturn]] void Falhar(int codigo);
  void Descartar() noexcept;

  std::string destino_;  // the target, symbolic links followed
  std::string dado_;     // the target as given, for messages
  std::string pasta_;    // its folder
  std::string escrita_;  // where the content is written
  std::string nomeado_;  // the temporary file's name, when it has one
  int fd_ = -1;
  unsigned modo_ = 0;     // the replaced file's permissions
  bool existia_ = false;  // the target existed
  bool semNome_ = false;  // unnamed temporary file (O_TMPFILE)
  bool direto_ = false;   // written directly: no regular file
  bool concluido_ = false;
};

// Replaces the file's content by bytes, atomically as above.
void GravarArquivoAtomico(const std::string& caminho, std::string_view bytes);

// The message of a failed write: "Não foi possível escrever "<caminho>":
// <motivo>." (Windows-1252; caminho in the system's encoding, UTF-8).
std::string MensagemFalhaEscrita(const std::string& caminho, int codigo);

}  // namespace tormalis
