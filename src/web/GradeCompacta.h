// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The altitude grid in a compact form for the page's first load: its values
// in tenths of a metre, each the difference from its western neighbour, as
// 16-bit integers stored low bytes first and then high bytes, which gzip
// packs to about a third of the gzipped text. Reading it back gives the very
// doubles the text gives, which Compactar checks before it writes anything.
#include <string>

#include "model/UnMatriz.h"

namespace tormalis {

// Raises Erro for a grid with a value that is not a whole number of tenths
// within the format's range, or an empty one.
std::string CompactarGrade(const TMatriz& grade);

// Raises Erro for bytes that are not such a grid.
TMatriz ExpandirGrade(const std::string& bytes);

// The grid's text in the format of the data folder's rs_alt.txt, each value
// written as its tenths give it ("61.8", "-0.5"), which reads back to the same
// double. Raises as ExpandirGrade.
std::string TextoGradeCompacta(const std::string& bytes);

}  // namespace tormalis
