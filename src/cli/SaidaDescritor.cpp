// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SaidaDescritor.h"

#include <unistd.h>

#include <cerrno>

#include "base/MotivoSistema.h"

namespace tormalis {
namespace {

// Output is held in blocks of 1 << 16 = 65536 bytes and reaches the descriptor only when a block
// fills or the stream is flushed.
constexpr std::size_t kBloco = std::size_t{1} << 16;

}  // namespace

SaidaDescritor::Buffer::Buffer(int fd) : fd_(fd), bloco_(kBloco) {
  setp(bloco_.data(), bloco_.data() + bloco_.size());
}

// write may take fewer bytes than asked, so the loop advances p and repeats. EINTR retries, and a
// zero-byte write counts as EIO. The first error stays in codigo: every later call writes nothing
// and returns false. The put area is reset even after a failure, so overflow always has room for
// its one character.
bool SaidaDescritor::Buffer::Esvaziar() {
  const char* p = pbase();
  while (codigo == 0 && p < pptr()) {
    const ssize_t escritos = ::write(fd_, p, static_cast<std::size_t>(pptr() - p));
    if (escritos < 0 && errno == EINTR) continue;
    if (escritos <= 0) codigo = escritos < 0 ? errno : EIO;
    else p += escritos;
  }
  setp(bloco_.data(), bloco_.data() + bloco_.size());
  return codigo == 0;
}

// After a failed flush, returning eof makes the ostream set badbit. Otherwise c goes into the
// emptied block.
SaidaDescritor::Buffer::int_type SaidaDescritor::Buffer::overflow(int_type c) {
  if (!Esvaziar()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int SaidaDescritor::Buffer::sync() { return Esvaziar() ? 0 : -1; }

SaidaDescritor::SaidaDescritor(int fd, std::string nome)
    : std::ostream(nullptr), buffer_(fd), nome_(std::move(nome)) {
  rdbuf(&buffer_);
}

// An empty result means every byte reached the descriptor. Otherwise the message names nome_ and
// the reason for the first failed write.
std::string SaidaDescritor::Concluir() {
  flush();
  if (buffer_.codigo == 0) return {};
  return "N\xE3o foi poss\xEDvel escrever " + nome_ + ": " + MotivoSistema(buffer_.codigo) + ".";
}

}  // namespace tormalis
