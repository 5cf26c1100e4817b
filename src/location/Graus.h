// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between the nine-character DMS text ("29\xB035'00\"", degree
// sign as the Windows-1252 byte 0xB0) and decimal degrees.
#include <string>

namespace tormalis {

// Reads degrees from characters 1-2, minutes from 4-5 and seconds from 7-8,
// each through StrToFloat (so a piece of blanks raises EConversao); the
// separators are not examined. A text shorter than 8 characters reads its
// missing characters as blanks. Minutes and seconds have no range test.
double DMSParaGraus(const std::string& dms);

// Writes degrees as DMS text by truncation, so the text never shows 60
// minutes or seconds; a value within a millionth of a second of a whole
// second is that second, so a DMS text converted and written back is the
// same text. Meant for values inside the frame (two-digit degrees);
// each part keeps its first two characters. A non-finite value raises
// EPontoFlutuante.
std::string GrausParaDMS(double graus);

}  // namespace tormalis
