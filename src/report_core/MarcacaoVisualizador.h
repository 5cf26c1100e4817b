// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's rich-text engine reads a subset of HTML, stricter than browsers in
// three places the report's markup relies on: a bare BORDER on a table (a
// browser draws a one-pixel border), a cell opened right after its table's
// tag with no row (a browser opens the row) and cells written outside any
// table after it (a browser ignores those tags and shows their text as
// running text). The viewer's copy of the document is mended here; the file
// stays as written.
#include <string>
#include <string_view>

namespace tormalis {

// Windows-1252 markup in, the same markup with those constructs mended:
// BORDER without a value becomes BORDER=1 in a table's tag, a cell outside
// any row in a table gets "<TR>" before it, and TR, TD and TH tags outside
// every table are dropped (their contents stay).
std::string AdaptarMarcacaoAoVisualizador(std::string_view html);

}  // namespace tormalis
