// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the two DMS conversions. The input is read twice: as a text for
// DMSParaGraus, which must give either its conversion error or a finite value,
// and as a double for GrausParaDMS. Inside the state's frame the text must be
// nine characters with two-digit parts below 60 that read back to within one
// second below the value; anywhere else the conversion must fail cleanly or
// give some text, never crash.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/Erros.h"
#include "fuzz/check.h"
#include "location/Graus.h"
#include "location/Quadro.h"

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

void TextToDegrees(const std::string& text) {
  try {
    const double degrees = tormalis::DMSParaGraus(text);
    FUZZ_CHECK(std::isfinite(degrees));
  } catch (const tormalis::EConversao& e) {
    // what() is a C string: a NUL in the text cuts the message short there.
    const std::string message = e.what();
    FUZZ_CHECK(message.starts_with("'"));
    FUZZ_CHECK(message.ends_with("' is not a valid floating point value") ||
               text.find('\0') != std::string::npos);
  }
}

void CheckInFrame(double degrees) {
  const std::string text = tormalis::GrausParaDMS(degrees);
  FUZZ_CHECK(text.size() == 9);
  FUZZ_CHECK(text[2] == '\xB0' && text[5] == '\'' && text[8] == '"');
  for (size_t at : {0, 1, 3, 4, 6, 7}) FUZZ_CHECK(Digit(text[at]));
  FUZZ_CHECK(text[3] < '6' && text[6] < '6');
  const double back = tormalis::DMSParaGraus(text);
  // Truncation loses less than a second; rounding may put the text a hair above.
  FUZZ_CHECK(back <= degrees + 1e-9);
  FUZZ_CHECK(degrees - back < 1.0 / 3600 + 1e-9);
}

void DegreesToText(double degrees) {
  using namespace tormalis;
  if ((degrees >= LatMin && degrees <= LatMax) || (degrees >= LonMin && degrees <= LonMax)) {
    CheckInFrame(degrees);
    return;
  }
  try {
    const std::string text = GrausParaDMS(degrees);
    FUZZ_CHECK(text.size() <= 9);
  } catch (const EPontoFlutuante&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size < 12 ? size : 12);
  TextToDegrees(text);
  if (size >= 8) {
    uint64_t bits;
    std::memcpy(&bits, bytes, 8);
    const double degrees = std::bit_cast<double>(bits);
    DegreesToText(degrees);
    // The same bits mapped into the frame, so that most inputs land there.
    const double fraction = static_cast<double>(bits >> 11) / static_cast<double>(uint64_t{1} << 53);
    CheckInFrame(tormalis::LatMin + fraction * (tormalis::LatMax - tormalis::LatMin));
    CheckInFrame(tormalis::LonMin + fraction * (tormalis::LonMax - tormalis::LonMin));
  }
  return 0;
}
