// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the one reader of typed coordinates and altitudes (the command
// line's --lat/--lon/--alt and every batch row). Whatever the text, the
// reader gives a nine-character DMS text with digits in their places, or
// one of its two errors with a short message free of control characters;
// never a crash, an overflow or a long echo.
#include <cstdint>
#include <string>

#include "base/TextoEcoado.h"
#include "fuzz/check.h"
#include "leitura/Coordenadas.h"
#include "location/Quadro.h"

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

void CheckMessage(const std::string& message) {
  // The text is echoed cut to kMaximoEcoado characters inside a short sentence.
  FUZZ_CHECK(message.size() <= tormalis::kMaximoEcoado + 100);
  for (char c : message) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20);
}

void Coordinate(const std::string& text, tormalis::Eixo axis) {
  try {
    const std::string dms = tormalis::LerCoordenada(text, axis);
    FUZZ_CHECK(dms.size() == 9);
    FUZZ_CHECK(dms[2] == '\xB0' && dms[5] == '\'' && dms[8] == '"');
    for (size_t at : {0, 1, 3, 4, 6, 7}) FUZZ_CHECK(Digit(dms[at]));
  } catch (const tormalis::EEntradaInvalida& e) {
    CheckMessage(e.what());
  } catch (const tormalis::ECoordNaoExiste& e) {
    CheckMessage(e.what());
  }
}

void Altitude(const std::string& text) {
  try {
    tormalis::LerAltitude(text);
  } catch (const tormalis::EEntradaInvalida& e) {
    CheckMessage(e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  Coordinate(text, tormalis::Eixo::Latitude);
  Coordinate(text, tormalis::Eixo::Longitude);
  Altitude(text);
  return 0;
}
