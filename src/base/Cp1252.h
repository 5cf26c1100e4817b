// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts are single-byte Windows-1252 everywhere in the program; these two
// conversions are used where a text comes from or goes to UTF-8 (GDAL
// attributes, Qt strings, the command line).
#include <cstddef>
#include <string>
#include <string_view>

namespace tormalis {

// The one UTF-8 decoder of the program. The length (1 to 4) of the
// well-formed sequence at t[i], its code point in ponto; 0 when the bytes
// there are none: a stray or cut sequence, an overlong form ("\xC0\xAF" for
// "/"), a surrogate or a value above U+10FFFF.
std::size_t SequenciaUtf8(std::string_view t, std::size_t i, char32_t& ponto);

// Every byte of t belongs to a well-formed sequence (SequenciaUtf8).
bool Utf8Valido(std::string_view t);

// UTF-8 to Windows-1252; characters without a Windows-1252 byte become '?',
// and so does each byte of a malformed sequence.
std::string Utf8ParaCp1252(std::string_view utf8);

// Appends the UTF-8 form of a code point (U+0000 to U+10FFFF).
void AnexarUtf8(std::string& saida, char32_t ponto);

// Windows-1252 to UTF-8; the five undefined bytes map to U+FFFD.
std::string Cp1252ParaUtf8(std::string_view cp1252);

}  // namespace tormalis
