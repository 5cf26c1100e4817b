// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stream buffer that hands its content on in blocks; when a block cannot be
// handed on, the stream fails, so a writer never goes on as if it had been.
#include <streambuf>
#include <string_view>
#include <vector>

namespace tormalis {

class BufferBloco : public std::streambuf {
 protected:
  BufferBloco();
  // Takes the bytes of one block; false when they could not be written (the
  // reason is the subclass's to keep).
  virtual bool Entregar(std::string_view bytes) = 0;

  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Esvaziar();
  std::vector<char> bloco_;
};

}  // namespace tormalis
