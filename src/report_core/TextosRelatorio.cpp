// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_core/TextosRelatorio.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <cmath>

#include "base/Html.h"
#include "base/Plataforma.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {

// Only the sign of the number matters. For example, "-9999" gives "0", while any other integer
// text is returned byte for byte.
std::string TextoAltitude(const std::string& altitude) { return StrToInt(altitude) < 0 ? "0" : altitude; }

std::string SeparadorData(const QString& formatoData) {
  // Quotes are skipped because they delimit literal text in Qt's date formats. In "d.M.yy", for
  // example, the first remaining character is ".".
  for (const QChar c : formatoData) {
    if (!c.isLetterOrNumber() && !c.isSpace() && c != u'\'') return DeQString(QString(c));
  }
  return "/";
}

std::string SeparadorDataSistema() {
  return SeparadorData(QLocale::system().dateFormat(QLocale::ShortFormat));
}

std::string TextoData(const QDate& data, const std::string& separador) {
  const QString s = ParaQString(separador);
  // The separator is used literally between the fields, whatever the locale's own order of day,
  // month and year.
  return DeQString(
      data.toString(QStringLiteral("dd") + s + QStringLiteral("MM") + s + QStringLiteral("yyyy")));
}

std::string TextoDataHoje() { return TextoData(QDate::currentDate(), SeparadorDataSistema()); }

std::string TextoTamanhoFigura(int pixels) {
  // 1.7 has no exact binary form; extended precision keeps the quotient
  // nearest the true one before the truncation.
  const auto tamanho = static_cast<int64_t>(std::trunc(static_cast<long double>(pixels) / 1.7L));
  // For example, 600 pixels gives 352.94, which truncates to 352 and gives "352". 20000 gives
  // 11764, which is cut to "1176". A negative count keeps its minus sign inside the four
  // characters.
  return IntToStr(tamanho).substr(0, 4);
}

}  // namespace tormalis
