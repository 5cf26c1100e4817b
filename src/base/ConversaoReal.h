// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Doubles read from and written to text, with the semantics of std::from_chars
// and std::to_chars. Every such conversion of the program goes through here:
// the C++ library of the WebAssembly build lacks the floating-point overloads,
// and there the same results are made from the C library's exact conversions.
#include <charconv>

namespace tormalis {

// std::from_chars(inicio, fim, valor) in the general format.
std::from_chars_result LerReal(const char* inicio, const char* fim, double& valor);

// std::to_chars(inicio, fim, valor): the shortest text that reads back as the
// same double, fixed or scientific, whichever is shorter (fixed on a tie).
std::to_chars_result EscreverReal(char* inicio, char* fim, double valor);

// std::to_chars(inicio, fim, valor, std::chars_format::fixed, casas).
std::to_chars_result EscreverRealFixo(char* inicio, char* fim, double valor, int casas);

// The same three made from the C library's strtod and snprintf: what the
// WebAssembly build uses, built everywhere so that tests hold it to the
// standard library's.
namespace portatil {
std::from_chars_result LerReal(const char* inicio, const char* fim, double& valor);
std::to_chars_result EscreverReal(char* inicio, char* fim, double valor);
std::to_chars_result EscreverRealFixo(char* inicio, char* fim, double valor, int casas);
}  // namespace portatil

}  // namespace tormalis
