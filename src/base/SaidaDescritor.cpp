// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/SaidaDescritor.h"

#include <cerrno>
#include <unistd.h>

#include "base/MotivoSistema.h"

namespace tormalis {

SaidaDescritor::Buffer::Buffer(int fd) : fd_(fd) {}

bool SaidaDescritor::Buffer::Entregar(std::string_view bytes) {
  const char* p = bytes.data();
  const char* const fim = p + bytes.size();
  // Partial writes continue from where they stopped, EINTR retries, and a write returning 0 is
  // recorded as EIO so the loop cannot spin.
  while (codigo == 0 && p < fim) {
    const ssize_t escritos = ::write(fd_, p, static_cast<std::size_t>(fim - p));
    if (escritos < 0 && errno == EINTR) continue;
    if (escritos <= 0)
      codigo = escritos < 0 ? errno : EIO;
    else
      p += escritos;
  }
  // Once codigo is set every later delivery fails at once, so the first errno is the one reported.
  return codigo == 0;
}

SaidaDescritor::SaidaDescritor(int fd, std::string nome)
    : std::ostream(nullptr), buffer_(fd), nome_(std::move(nome)) {
  rdbuf(&buffer_);
}

std::string SaidaDescritor::Concluir() {
  flush();
  if (buffer_.codigo == 0) return {};
  // Built from nome and MotivoSistema's Portuguese text, all Windows-1252; ENOSPC ends in "não há
  // espaço livre no disco.".
  return "N\xE3o foi poss\xEDvel escrever " + nome_ + ": " + MotivoSistema(buffer_.codigo) + ".";
}

}  // namespace tormalis
