// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard output as a stream whose failures are kept: a write to a full
// disk, a closed pipe or past a file-size limit is remembered with the
// system's code, so the tool can say so and exit 1 instead of ending as if
// all had been written.
#include <ostream>
#include <string>

#include "base/BufferBloco.h"

namespace tormalis {

class SaidaDescritor : public std::ostream {
 public:
  // nome: how messages call it ("a saída padrão").
  SaidaDescritor(int fd, std::string nome);
  SaidaDescritor(const SaidaDescritor&) = delete;
  SaidaDescritor& operator=(const SaidaDescritor&) = delete;

  // Writes what is buffered; empty when every write succeeded, else the
  // message (Windows-1252) naming the output and the system's reason.
  std::string Concluir();

 private:
  class Buffer : public BufferBloco {
   public:
    explicit Buffer(int fd);
    int codigo = 0;  // the first failure's errno

   protected:
    bool Entregar(std::string_view bytes) override;

   private:
    int fd_;
  };

  Buffer buffer_;
  std::string nome_;
};

}  // namespace tormalis
