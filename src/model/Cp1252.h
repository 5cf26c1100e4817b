// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts are single-byte Windows-1252 everywhere in the program; these two
// conversions are used where a text comes from or goes to UTF-8 (GDAL
// attributes, Qt strings, the command line).
#include <string>
#include <string_view>

namespace tormalis {

// UTF-8 to Windows-1252; characters without a Windows-1252 byte become '?',
// and so does each byte of a malformed sequence.
std::string Utf8ParaCp1252(std::string_view utf8);

// Windows-1252 to UTF-8; the five undefined bytes map to U+FFFD.
std::string Cp1252ParaUtf8(std::string_view cp1252);

}  // namespace tormalis
