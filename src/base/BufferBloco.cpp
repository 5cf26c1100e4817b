// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/BufferBloco.h"

namespace tormalis {
namespace {

// The block holds 64 KiB (1 << 16 = 65536 bytes).
constexpr std::size_t kBloco = std::size_t{1} << 16;

}  // namespace

// The whole vector is the put area from the start, so writes fill it directly and overflow is
// reached only when all 65536 bytes are in use.
BufferBloco::BufferBloco() : bloco_(kBloco) { setp(bloco_.data(), bloco_.data() + bloco_.size()); }

bool BufferBloco::Esvaziar() {
  // Only the bytes written since the last reset (pptr - pbase, possibly zero) are handed on. The
  // put area is reset even when delivery fails, so those bytes are dropped.
  const bool entregue = Entregar(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
  setp(bloco_.data(), bloco_.data() + bloco_.size());
  return entregue;
}

BufferBloco::int_type BufferBloco::overflow(int_type c) {
  // Flushing first makes room for the pending character; returning eof makes the stream set its
  // error state.
  if (!Esvaziar()) return traits_type::eof();
  // An eof argument asks only for the flush; nothing is stored.
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

// Returning -1 makes a flush of the stream report failure.
int BufferBloco::sync() { return Esvaziar() ? 0 : -1; }

}  // namespace tormalis
