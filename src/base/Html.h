// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one HTML escaper, for every document the programs write.
#include <string>
#include <string_view>

namespace tormalis {

// "&", "<" and ">" as entities, so that a value from a data file cannot
// change the document's markup; every other byte as it is.
std::string EscaparHtml(std::string_view texto);
// The same and '"' as well, for a value inside a quoted attribute.
std::string EscaparAtributoHtml(std::string_view texto);

}  // namespace tormalis
