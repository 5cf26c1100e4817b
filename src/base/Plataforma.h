// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Behaviours of the original platform that the model relies on: text to
// number conversions with their messages, floating-point error checks and
// rounding with halves to even.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Erros.h"

namespace tormalis {

// Text to real: leading and trailing blanks are skipped; one optional sign,
// digits with an optional "." fraction and an optional exponent. Anything else
// raises EConversao "'<texto>' is not a valid floating point value".
double StrToFloat(std::string_view texto);

// Text to a signed 32-bit integer: leading blanks skipped, optional sign,
// decimal digits only, no trailing characters, no overflow. Anything else
// raises EConversao "'<texto>' is not a valid integer value".
int32_t StrToInt(std::string_view texto);

// Decimal text of an integer.
std::string IntToStr(int64_t valor);

// Rounds to the nearest integer, halves to the even neighbour (0.5 -> 0,
// 1.5 -> 2, -0.5 -> 0).
int64_t Round(long double valor);
// The same for a double, without the extended-precision instruction (some
// twenty times faster; a grid lookup does it once per cell).
int64_t Round(double valor);

// Floating-point error checks (underflow is not an error: it gives 0).
inline constexpr const char* kDivisaoPorZero = "Floating point division by zero";
inline constexpr const char* kOperacaoInvalida = "Invalid floating point operation";
inline constexpr const char* kEstouro = "Floating point overflow";

// a / b with the platform's errors: x/0 -> division by zero, 0/0 -> invalid.
double Dividir(double a, double b);

// Raises the error for a non-finite result (NaN: invalid, infinity: overflow).
[[noreturn]] void FalhaResultado(double valor);

// Checks a result computed from finite operands: NaN -> invalid operation,
// infinity -> overflow. Returns the value unchanged otherwise. Inline: it
// guards every element operation of an evaluation.
inline double VerificarResultado(double valor) {
  if (!std::isfinite(valor)) [[unlikely]]
    FalhaResultado(valor);
  return valor;
}

// The default error report's text: a full stop is added when the message's
// last character sorts after "." (messages ending in blanks get none).
std::string TextoRelatorioErro(const std::string& mensagem);

// The folder of the running executable, with a trailing separator.
std::string PastaExecutavel();

}  // namespace tormalis
