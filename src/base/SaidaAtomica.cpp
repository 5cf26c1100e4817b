// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/SaidaAtomica.h"

namespace tormalis {
namespace {

constexpr std::size_t kBloco = std::size_t{1} << 16;

}  // namespace

SaidaAtomica::Buffer::Buffer(ArquivoAtomico& arquivo) : arquivo_(arquivo), bloco_(kBloco) {
  setp(bloco_.data(), bloco_.data() + bloco_.size());
}

bool SaidaAtomica::Buffer::Esvaziar() {
  if (falha) return false;
  try {
    arquivo_.Escrever(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
  } catch (...) {
    falha = std::current_exception();
    return false;
  }
  setp(bloco_.data(), bloco_.data() + bloco_.size());
  return true;
}

SaidaAtomica::Buffer::int_type SaidaAtomica::Buffer::overflow(int_type c) {
  if (!Esvaziar()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int SaidaAtomica::Buffer::sync() { return Esvaziar() ? 0 : -1; }

SaidaAtomica::SaidaAtomica(const std::string& destino)
    : std::ostream(nullptr), arquivo_(destino), buffer_(arquivo_) {
  rdbuf(&buffer_);
}

void SaidaAtomica::Concluir() {
  flush();
  if (buffer_.falha) std::rethrow_exception(buffer_.falha);
  arquivo_.Concluir();
}

}  // namespace tormalis
