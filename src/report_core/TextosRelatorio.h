// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report's fixed texts and the small text rules of its lines.
#include <array>
#include <string>
#include <string_view>

#include "model/Bandas.h"  // NomesMeses, the rows of the values table

class QDate;
class QString;

namespace tormalis {

// "0" for a negative altitude (the lagoon's -9999 shows as 0 m), otherwise
// the text as held. A text that is no integer raises EConversao.
std::string TextoAltitude(const std::string& altitude);

// The date separator of a short date format such as "dd/MM/yyyy" or
// "d.M.yy": its first character that is no date field and no blank; "/"
// if none (as in the C locale's "d MMM yyyy").
std::string SeparadorData(const QString& formatoData);
// The separator of the user's regional settings.
std::string SeparadorDataSistema();

// "DD/MM/YYYY" with the given separator in place of "/".
std::string TextoData(const QDate& data, const std::string& separador);
// Today's date with the system's separator.
std::string TextoDataHoje();

// Decimal text of pixels / 1.7 truncated, cut to its first four characters.
std::string TextoTamanhoFigura(int pixels);

}  // namespace tormalis
