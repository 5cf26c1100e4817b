// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file written as a stream (a batch's CSV, row by row), whole or not at
// all: a std::ostream over ArquivoAtomico. A failed write sets the stream's
// badbit at once, so a long run can stop early, and Concluir raises the
// failure with its message; without Concluir the target stays as it was.
#include <exception>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "base/BufferBloco.h"
#include "base/GravacaoAtomica.h"

namespace tormalis {

class SaidaAtomica : public std::ostream {
 public:
  // Opens the temporary file; raises EEntradaSaida when it cannot.
  explicit SaidaAtomica(const std::string& destino);
  SaidaAtomica(const SaidaAtomica&) = delete;
  SaidaAtomica& operator=(const SaidaAtomica&) = delete;

  // Writes what is buffered and puts the file under its name; raises the
  // first failure of the whole stream.
  void Concluir();

 private:
  class Buffer : public BufferBloco {
   public:
    explicit Buffer(ArquivoAtomico& arquivo);
    std::exception_ptr falha;

   protected:
    bool Entregar(std::string_view bytes) override;

   private:
    ArquivoAtomico& arquivo_;
  };

  ArquivoAtomico arquivo_;
  Buffer buffer_;
};

}  // namespace tormalis
