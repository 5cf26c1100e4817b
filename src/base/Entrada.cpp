// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Entrada.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "base/MotivoSistema.h"
#include "base/TextoEcoado.h"

namespace tormalis {
namespace {

// Reads are made in steps of at most 64 KiB.
constexpr std::size_t kBloco = std::size_t{1} << 16;

std::string Nome(const std::string& caminho) {
  return caminho == "-" ? std::string("da entrada padr\xE3o")
                        : "\"" + TextoEcoado(Utf8ParaCp1252(caminho)) + "\"";
}

[[noreturn]] void Falha(const std::string& caminho, int codigo) {
  // Raises EEntradaSaida carrying the system code, with the reason text taken from that code.
  throw EEntradaSaida("N\xE3o foi poss\xEDvel ler " + Nome(caminho) + ": " + MotivoSistema(codigo) + ".",
                      codigo);
}

[[noreturn]] void Grande(const std::string& caminho, std::size_t maximo) {
  throw Erro((caminho == "-" ? std::string("A entrada padr\xE3o") : "A entrada " + Nome(caminho)) +
             " passa de " + std::to_string(maximo >> 20) + " MiB; divida-a em partes menores.");
}

// Closes the descriptor it was given, unless it is standard input.
struct Descritor {
  int fd;
  ~Descritor() {
    // Standard input (0) is left open, and a failed open (-1) is never closed.
    if (fd > STDIN_FILENO) close(fd);
  }
};

}  // namespace

std::string LerEntrada(const std::string& caminho, std::size_t maximo) {
  const Descritor d{caminho == "-" ? STDIN_FILENO : open(caminho.c_str(), O_RDONLY | O_CLOEXEC)};
  if (d.fd < 0) Falha(caminho, errno);
  struct stat info {};
  if (fstat(d.fd, &info) != 0) Falha(caminho, errno);
  // A directory opens for reading, so it is refused here with EISDIR before any read.
  if (S_ISDIR(info.st_mode)) Falha(caminho, EISDIR);
  // A regular file is checked by its size before reading; a pipe or device is checked only while
  // it is read.
  if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) > maximo) Grande(caminho, maximo);

  std::string bytes;
  if (S_ISREG(info.st_mode)) bytes.reserve(static_cast<std::size_t>(info.st_size));
  for (;;) {
    const std::size_t usado = bytes.size();
    // One byte past the cap tells a file of exactly maximo bytes from a longer one.
    const std::size_t bloco = std::min(kBloco, maximo + 1 - usado);
    bytes.resize(usado + bloco);
    const ssize_t lidos = read(d.fd, bytes.data() + usado, bloco);
    if (lidos < 0) {
      // Shrinks back to the bytes actually read before a retry on EINTR or a failure.
      bytes.resize(usado);
      if (errno == EINTR) continue;
      Falha(caminho, errno);
    }
    bytes.resize(usado + static_cast<std::size_t>(lidos));
    // A read of 0 bytes means end of file.
    if (lidos == 0) break;
    // With maximo 10, an 11th byte makes the size 11 and raises the size error.
    if (bytes.size() > maximo) Grande(caminho, maximo);
  }
  return bytes;
}

}  // namespace tormalis
