// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text of outside origin (a typed value, a file's field, a path) repeated
// inside a message: control characters, which could move a terminal's
// cursor or forge lines, become '?', and a long text keeps only its start
// and its end, so that a message stays readable and small whatever the
// input was.
#include <cstddef>
#include <string>
#include <string_view>

namespace tormalis {

inline constexpr std::size_t kMaximoEcoado = 80;

// Windows-1252 in and out; at most kMaximoEcoado characters, the cut marked
// by "…" in the middle.
std::string TextoEcoado(std::string_view cp1252);

// The same for a UTF-8 text (an argument, a path): Windows-1252 out.
std::string TextoEcoadoUtf8(std::string_view utf8);

}  // namespace tormalis
