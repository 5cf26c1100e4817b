#include "treinador/Coordinates.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "model/Erros.h"
#include "location/Graus.h"
#include "model/Plataforma.h"

namespace tormalis {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

[[noreturn]] void Reject(std::string_view text, const std::string& why) {
  throw Erro("'" + std::string(text) + "' " + why);
}

std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

// A separator of DMS text: anything but digits, letters, signs, points and commas
// (so "29°41'00\"", "29 41 00" and "29:41:00" all read).
bool IsSeparator(std::string_view sep) {
  if (sep.empty()) return false;
  for (const char c : sep) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80 && (std::isalnum(u) || c == '.' || c == ',' || c == '+' || c == '-')) return false;
  }
  return true;
}

std::string FromDms(std::string_view text) {
  std::vector<int> parts;
  size_t i = 0;
  while (i < text.size()) {
    size_t j = i;
    while (j < text.size() && IsDigit(text[j])) ++j;
    if (j == i || j - i > 2) Reject(text, "is not a coordinate: write DMS as two digits each (29°41'00\")");
    parts.push_back((j - i == 2 ? (text[i] - '0') * 10 + (text[i + 1] - '0') : text[i] - '0'));
    size_t k = j;
    while (k < text.size() && !IsDigit(text[k])) ++k;
    if (k > j && !IsSeparator(text.substr(j, k - j)))
      Reject(text, "is not a coordinate: give decimal degrees (29.6833) or DMS (29°41'00\")");
    if (k == j && k < text.size()) Reject(text, "is not a coordinate");
    i = k;
  }
  if (parts.size() != 3) Reject(text, "is not a coordinate: DMS needs degrees, minutes and seconds");
  if (parts[0] < 10) Reject(text, "has degrees outside 10 to 99");
  if (parts[1] > 59 || parts[2] > 59) Reject(text, "has minutes or seconds above 59");
  return TwoDigits(parts[0]) + "\xB0" + TwoDigits(parts[1]) + "'" + TwoDigits(parts[2]) + "\"";
}

}  // namespace

std::string CoordinateToDms(std::string_view raw) {
  const std::string_view text = Trim(raw);
  if (text.empty()) throw Erro("empty coordinate");
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size()) {
    if (!std::isfinite(value)) Reject(text, "is not a coordinate");
    if (value < 0) Reject(text, "is negative: coordinates are positive magnitudes (degrees south, degrees west)");
    if (value < 10 || value >= 100) Reject(text, "has degrees outside 10 to 99");
    return GrausParaDMS(value);
  }
  if (!IsDigit(text.front())) Reject(text, "is not a coordinate: give decimal degrees (29.6833) or DMS (29°41'00\")");
  return FromDms(text);
}

double NetworkInput(const std::string& dms) {
  const double dd = StrToFloat("-" + dms.substr(0, 2));
  const double mm = StrToFloat("-" + dms.substr(3, 2));
  const double ss = StrToFloat("-" + dms.substr(6, 2));
  double input = dd + mm / 60;
  input = input + ss / 3600;
  return input;
}

}  // namespace tormalis
