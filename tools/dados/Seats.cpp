// SPDX-License-Identifier: GPL-3.0-or-later
#include "dados/Seats.h"

#include <algorithm>
#include <cstdio>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "base/Plataforma.h"
#include "dados/PortugueseOrder.h"

namespace tormalis::dados {
namespace {

// Upper case of a Windows-1252 text (the IBGE names are upper case).
std::string Upper(std::string text) {
  // Bytes a–z and 0xE0–0xFE are moved down by 0x20 onto their Windows-1252 capitals. 0xF7 is
  // skipped because it is the division sign and has no case. 0xFF is left alone because its
  // capital does not sit 0x20 below it.
  for (char& c : text) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) c = static_cast<char>(b - 0x20);
  }
  return text;
}

}  // namespace

// The negated test also turns NaN away. The total is rounded to whole seconds once and only then
// split, so the carry comes out by itself: 29.99999 × 3600 = 107999.964 rounds to 108000, which
// prints as 30°00'00". 29.5 gives 106200 s, printed as 29°30'00".
std::string DmsNearestSecond(double degrees) {
  if (!(degrees >= 0 && degrees < 100)) throw Erro("Degrees out of range: " + std::to_string(degrees));
  const int64_t seconds = Round(static_cast<long double>(degrees) * 3600);
  char text[16];
  std::snprintf(text, sizeof text, "%02d\xB0%02d'%02d\"", static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

// Each municipality scans every locality. A match on the CIDADE category and the municipality code
// comes first; the name fallback is tried only when that finds nothing.
std::map<std::string, double> SeatAltitudes(const std::vector<Municipality>& municipalities,
                                            const std::vector<Locality>& localities) {
  std::map<std::string, double> out;
  for (const auto& m : municipalities) {
    std::vector<const Locality*> found;
    for (const auto& l : localities)
      if (l.category == "CIDADE" && l.municipalityCode == m.code) found.push_back(&l);
    if (found.empty()) {
      // The municipality name is already Windows-1252, so each locality's UTF-8 name is converted
      // before the comparison. This fallback accepts a locality of any category.
      const std::string name = Upper(m.name);
      for (const auto& l : localities)
        if (Utf8ParaCp1252(l.name) == name) found.push_back(&l);
    }
    // Both zero matches and two or more matches are errors, so every code in the result comes from
    // exactly one locality.
    if (found.size() != 1)
      throw Erro("Seat of " + Cp1252ParaUtf8(m.name) + " (" + m.code + "): " + std::to_string(found.size()) +
                 " surveyed altitudes");
    out[m.code] = found.front()->altitude;
  }
  return out;
}

std::vector<TLocalidade> LocalityRecords(const std::vector<Municipality>& municipalities) {
  std::vector<TLocalidade> out;
  for (const auto& m : municipalities)
    out.push_back({m.name, DmsNearestSecond(m.latitude), DmsNearestSecond(m.longitude)});
  std::stable_sort(out.begin(), out.end(), [](const TLocalidade& a, const TLocalidade& b) {
    return PrecedesInPortuguese(a.Nome, b.Nome);
  });
  return out;
}

}  // namespace tormalis::dados
