// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/Graus.h"

#include <cmath>
#include <cstdint>

#include "base/Plataforma.h"

namespace tormalis {
namespace {

// Two characters starting at `inicio`; characters past the end read as blanks.
std::string Peca(const std::string& dms, size_t inicio) {
  std::string peca(2, ' ');
  for (size_t i = 0; i < peca.size() && inicio + i < dms.size(); ++i) peca[i] = dms[inicio + i];
  return peca;
}

// Trunc toward zero; a value no integer can hold is an invalid operation.
int64_t Truncar(double valor) {
  if (!std::isfinite(valor) || std::fabs(valor) >= 9.2e18) throw EPontoFlutuante(kOperacaoInvalida);
  return static_cast<int64_t>(valor);
}

// Far above the error of a DMS text's conversion (about 1e-10 s), far below
// anything a point is given with.
constexpr double kFolgaSegundo = 1e-6;

std::string DoisPrimeiros(std::string texto) { return texto.substr(0, 2); }

// At least two digits, with a leading zero when needed.
std::string ComZero(int64_t valor) {
  std::string digitos = IntToStr(valor < 0 ? -valor : valor);
  if (digitos.size() < 2) digitos.insert(0, 2 - digitos.size(), '0');
  return valor < 0 ? "-" + digitos : digitos;
}

}  // namespace

double DMSParaGraus(const std::string& dms) {
  const double graus = StrToFloat(Peca(dms, 0));
  const double minutos = StrToFloat(Peca(dms, 3));
  const double segundos = StrToFloat(Peca(dms, 6));
  return graus + (minutos + segundos / 60) / 60;
}

std::string GrausParaDMS(double graus) {
  const int64_t inteiros = Truncar(graus);
  // A value that is a whole second but for the rounding of 1/60 and 1/3600
  // (29°35'00" is 29.583333333333332) keeps that second: truncating
  // 2.9999999999 seconds would take one away from what the user typed.
  const double segundosTotais = graus * 3600;
  const double inteirosTotais = std::nearbyint(segundosTotais);
  if (graus >= 0 && std::fabs(segundosTotais - inteirosTotais) <= kFolgaSegundo) {
    const int64_t total = Truncar(inteirosTotais);
    return DoisPrimeiros(IntToStr(total / 3600)) + "\xB0" + DoisPrimeiros(ComZero(total / 60 % 60)) + "'" +
           DoisPrimeiros(ComZero(total % 60)) + "\"";
  }
  const double minutos = (graus - static_cast<double>(inteiros)) * 60;
  const int64_t minutosInteiros = Truncar(minutos);
  const double segundos = (minutos - static_cast<double>(minutosInteiros)) * 60;
  const int64_t segundosInteiros = Truncar(segundos);
  return DoisPrimeiros(IntToStr(inteiros)) + "\xB0" + DoisPrimeiros(ComZero(minutosInteiros)) + "'" +
         DoisPrimeiros(ComZero(segundosInteiros)) + "\"";
}

}  // namespace tormalis
