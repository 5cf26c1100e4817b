// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ConversaoReal.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tormalis {
namespace portatil {
namespace {

// Only ASCII digits, independent of the locale.
bool Digito(char c) { return c >= '0' && c <= '9'; }

char Minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// How many characters from p spell `palavra`, ignoring case; 0 when they do not.
std::size_t Palavra(const char* p, const char* fim, const char* palavra) {
  const std::size_t n = std::strlen(palavra);
  // Checks the length first, so the loop never reads past fim.
  if (static_cast<std::size_t>(fim - p) < n) return 0;
  // Only the input is lowercased, so `palavra` must be given in lowercase.
  for (std::size_t i = 0; i < n; ++i)
    if (Minuscula(p[i]) != palavra[i]) return 0;
  return n;
}

// Copies the text into the buffer when it fits.
std::to_chars_result Copiar(char* inicio, char* fim, const std::string& texto) {
  // When the text does not fit, nothing is written and fim is returned with value_too_large, as
  // std::to_chars does.
  if (static_cast<std::size_t>(fim - inicio) < texto.size()) return {fim, std::errc::value_too_large};
  std::memcpy(inicio, texto.data(), texto.size());
  return {inicio + texto.size(), std::errc()};
}

std::string NaoFinito(double valor) {
  // signbit keeps the sign of a negative NaN, so it comes out as "-nan".
  const std::string sinal = std::signbit(valor) ? "-" : "";
  return sinal + (std::isnan(valor) ? "nan" : "inf");
}

}  // namespace

std::from_chars_result LerReal(const char* inicio, const char* fim, double& valor) {
  const char* p = inicio;
  // Only a leading '-' is accepted: no '+' and no leading spaces, as with from_chars.
  const bool negativo = p < fim && *p == '-';
  p += negativo;
  // "infinity" is tried first so that the long spelling is consumed whole. "Infinity" consumes 8
  // characters, while "infx" consumes 3 and stops at "x".
  if (const std::size_t n = Palavra(p, fim, "infinity") ? 8 : Palavra(p, fim, "inf")) {
    valor = negativo ? -HUGE_VAL : HUGE_VAL;
    return {p + n, std::errc()};
  }
  if (Palavra(p, fim, "nan")) {
    p += 3;
    // An optional "(chars)" of letters, digits and underscores.
    const char* q = p;
    if (q < fim && *q == '(') {
      ++q;
      while (q < fim && (Digito(*q) || (Minuscula(*q) >= 'a' && Minuscula(*q) <= 'z') || *q == '_')) ++q;
      // The parenthesis is consumed only when it is closed, so "nan(ab" ends right after "nan".
      if (q < fim && *q == ')') p = q + 1;
    }
    valor = negativo ? -std::nan("") : std::nan("");
    return {p, std::errc()};
  }
  std::size_t digitos = 0;
  while (p < fim && Digito(*p)) ++p, ++digitos;
  if (p < fim && *p == '.') {
    ++p;
    while (p < fim && Digito(*p)) ++p, ++digitos;
  }
  // Input without a digit, such as "." or "-", is rejected, and ptr stays at inicio.
  if (digitos == 0) return {inicio, std::errc::invalid_argument};
  if (p < fim && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < fim && (*q == '+' || *q == '-')) ++q;
    // The exponent is taken only when a digit follows it, so "1e" and "1e+" stop before the 'e'.
    if (q < fim && Digito(*q)) {
      while (q < fim && Digito(*q)) ++q;
      p = q;
    }
  }
  // The scanned span, sign included, is copied with a terminator, so strtod sees exactly the
  // accepted characters even when the input is not null-terminated.
  const std::string texto(inicio, p);
  // strtod sets errno only on a range error, so a stale value must be cleared first.
  errno = 0;
  const double lido = std::strtod(texto.c_str(), nullptr);
  // ERANGE also marks a subnormal result, which from_chars gives as read.
  if (errno == ERANGE && (lido == 0.0 || std::isinf(lido))) return {p, std::errc::result_out_of_range};
  valor = lido;
  return {p, std::errc()};
}

std::to_chars_result EscreverReal(char* inicio, char* fim, double valor) {
  if (!std::isfinite(valor)) return Copiar(inicio, fim, NaoFinito(valor));
  const std::string sinal = std::signbit(valor) ? "-" : "";
  // Zero keeps its sign: -0.0 gives "-0".
  if (valor == 0.0) return Copiar(inicio, fim, sinal + "0");
  // The fewest significant digits that read back as the same double; printf
  // rounds them correctly, so they are the nearest such digits too.
  // More digits never stop reading back, so the fewest are found by halving
  // 1..17: a handful of readings, each costly where long double is emulated.
  char texto[40];
  // "%.*e" with `casas` decimals gives casas + 1 significant digits. The absolute value is
  // formatted here, and the sign is added at the end.
  const auto voltaIgual = [&](int casas) {
    std::snprintf(texto, sizeof texto, "%.*e", casas, std::fabs(valor));
    return std::strtod(texto, nullptr) == std::fabs(valor);
  };
  // The range 0..16 decimals is 1..17 significant digits; 17 digits always read back as the same
  // double, so 16 is a valid upper bound.
  int menor = 0, maior = 16;
  while (menor < maior) {
    const int meio = (menor + maior) / 2;
    if (voltaIgual(meio))
      maior = meio;
    else
      menor = meio + 1;
  }
  // Formats again with the count that was found, because the last call in the loop may have used
  // another count, and texto must hold the final text.
  voltaIgual(menor);
  const char* e = std::strchr(texto, 'e');
  std::string digitos;
  for (const char* c = texto; c < e; ++c)
    if (Digito(*c)) digitos += *c;
  // For 1234.5, texto is "1.2345e+03", so digitos is "12345" and expoente is 3.
  const int expoente = std::atoi(e + 1);
  const int n = static_cast<int>(digitos.size());

  std::string cientifico = digitos.substr(0, 1);
  if (n > 1) cientifico += "." + digitos.substr(1);
  // The exponent is written with at least two digits, as to_chars does: "1.2345e+03".
  const int absoluto = expoente < 0 ? -expoente : expoente;
  cientifico +=
      std::string(expoente < 0 ? "e-" : "e+") + (absoluto < 10 ? "0" : "") + std::to_string(absoluto);

  std::string fixo;
  // The value is whole when the exponent reaches the last digit. For 1e20, digitos is "1" and
  // expoente is 20, and %.0f gives the 21 digits "100000000000000000000".
  if (expoente >= n - 1) {
    // A whole number is written with all its digits, as printf's %.0f does.
    std::snprintf(texto, sizeof texto, "%.0f", std::fabs(valor));
    fixo = texto;
    // When %.0f fills the buffer, the fixed form is rebuilt as digits plus zeros. That text is at
    // least 39 long, against at most 23 for cientifico, so scientific is chosen there.
    if (fixo.size() >= sizeof texto - 1)
      fixo = digitos + std::string(static_cast<std::size_t>(expoente - n + 1), '0');
  } else if (expoente >= 0)
    fixo = digitos.substr(0, static_cast<std::size_t>(expoente + 1)) + "." +
           digitos.substr(static_cast<std::size_t>(expoente + 1));
  else
    fixo = "0." + std::string(static_cast<std::size_t>(-expoente - 1), '0') + digitos;

  // Scientific wins only when strictly shorter. 1e5 gives "1e+05" (5 characters) over "100000"
  // (6), while a tie goes to fixed.
  return Copiar(inicio, fim, sinal + (cientifico.size() < fixo.size() ? cientifico : fixo));
}

std::to_chars_result EscreverRealFixo(char* inicio, char* fim, double valor, int casas) {
  if (!std::isfinite(valor)) return Copiar(inicio, fim, NaoFinito(valor));
  // Called with a null buffer, snprintf returns only the length, without the terminator. The
  // string gets one extra byte for the terminator, and pop_back removes it.
  const int n = std::snprintf(nullptr, 0, "%.*f", casas, valor);
  std::string texto(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(texto.data(), texto.size(), "%.*f", casas, valor);
  texto.pop_back();
  return Copiar(inicio, fim, texto);
}

}  // namespace portatil

#ifdef __EMSCRIPTEN__
// The WebAssembly build routes all three calls to the portatil versions; other builds use the
// standard overloads.
std::from_chars_result LerReal(const char* inicio, const char* fim, double& valor) {
  return portatil::LerReal(inicio, fim, valor);
}
std::to_chars_result EscreverReal(char* inicio, char* fim, double valor) {
  return portatil::EscreverReal(inicio, fim, valor);
}
std::to_chars_result EscreverRealFixo(char* inicio, char* fim, double valor, int casas) {
  return portatil::EscreverRealFixo(inicio, fim, valor, casas);
}
#else
std::from_chars_result LerReal(const char* inicio, const char* fim, double& valor) {
  return std::from_chars(inicio, fim, valor);
}
std::to_chars_result EscreverReal(char* inicio, char* fim, double valor) {
  return std::to_chars(inicio, fim, valor);
}
std::to_chars_result EscreverRealFixo(char* inicio, char* fim, double valor, int casas) {
  return std::to_chars(inicio, fim, valor, std::chars_format::fixed, casas);
}
#endif

}  // namespace tormalis
