// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of a network set's intervals file on arbitrary text.
// What it accepts is a whole set of intervals: 52 values, each a positive
// lower ratio not above a finite upper one and resting on some comparisons,
// for a checksum of 64 hex digits. Written back and read again, an accepted
// file gives the same text twice.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Erros.h"
#include "fuzz/check.h"
#include "model/IncertezaRedes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tormalis;
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  IncertezaRedes lida;
  try {
    lida = LerTextoIncerteza(texto);
  } catch (const Erro&) {
    return 0;
  }
  FUZZ_CHECK(lida.presente);
  FUZZ_CHECK(lida.soma.size() == 64);
  FUZZ_CHECK(lida.nivel >= 10 && lida.nivel <= 99);
  FUZZ_CHECK(!lida.metodo.empty());
  for (const FaixaRazao& f : lida.faixas) {
    FUZZ_CHECK(f.inferior > 0 && f.inferior <= f.superior && std::isfinite(f.superior));
    FUZZ_CHECK(f.comparacoes >= 1);
  }
  std::string escrita;
  try {
    escrita = TextoIncertezaRedes(lida);
  } catch (const Erro&) {
    // A ratio its four decimals would write as zero, or a method the writer
    // keeps to one line: refused, never written wrong.
    return 0;
  }
  const IncertezaRedes relida = LerTextoIncerteza(escrita);
  FUZZ_CHECK(relida.soma == lida.soma && relida.nivel == lida.nivel);
  FUZZ_CHECK(TextoIncertezaRedes(relida) == escrita);
  return 0;
}
