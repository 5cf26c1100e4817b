// SPDX-License-Identifier: GPL-3.0-or-later
#include "chuvas/DataHora.h"

#include <cstdio>

#include "base/Texto.h"

namespace tormalis {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DiasDesdeEpoca(int64_t a, int m, int d) {
  // Counts years from March, so January and February belong to the year before and a leap day
  // falls at the year's end; 2000-03-01 gives era 5, ano 0, diaAno 0 and 5 × 146097 − 719468 =
  // 11017 days.
  a -= m <= 2;
  // Rounds the era down for negative years, which plain division would round towards zero.
  const int64_t era = (a >= 0 ? a : a - 399) / 400;
  const int64_t ano = a - era * 400;
  // Day of the March-based year: 0 for 1 March, 306 for 1 January.
  const int64_t diaAno = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t diaEra = ano * 365 + ano / 4 - ano / 100 + diaAno;
  return era * 146097 + diaEra - 719468;
}

bool Bissexto(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

// n digits at texto[pos]; false when they are not all digits.
bool Numero(std::string_view texto, std::size_t pos, std::size_t n, int& valor) {
  // The bounds are checked before any character is read, so a short text fails instead of reading
  // past its end.
  if (pos + n > texto.size()) return false;
  valor = 0;
  for (std::size_t i = pos; i < pos + n; ++i) {
    if (!EhDigito(texto[i])) return false;
    valor = valor * 10 + (texto[i] - '0');
  }
  return true;
}

}  // namespace

int DiasNoMes(int ano, int mes) {
  static constexpr int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return mes == 2 && Bissexto(ano) ? 29 : kDias[mes - 1];
}

std::optional<Minuto> LerDataHora(std::string_view texto) {
  texto = Aparar(texto);
  int ano = 0, mes = 0, dia = 0, hora = 0, minuto = 0, segundo = 0;
  std::size_t pos = 0;
  // The layout is told by where the separators stand: ISO with the year first, or the day first
  // with slashes.
  if (texto.size() >= 10 && texto[4] == '-' && texto[7] == '-') {
    if (!Numero(texto, 0, 4, ano) || !Numero(texto, 5, 2, mes) || !Numero(texto, 8, 2, dia))
      return std::nullopt;
    pos = 10;
    if (pos >= texto.size() || (texto[pos] != 'T' && texto[pos] != ' ')) return std::nullopt;
  } else if (texto.size() >= 10 && texto[2] == '/' && texto[5] == '/') {
    if (!Numero(texto, 0, 2, dia) || !Numero(texto, 3, 2, mes) || !Numero(texto, 6, 4, ano))
      return std::nullopt;
    pos = 10;
    if (pos >= texto.size() || texto[pos] != ' ') return std::nullopt;
  } else {
    return std::nullopt;
  }
  while (pos < texto.size() && (texto[pos] == ' ' || texto[pos] == 'T')) ++pos;
  // The hour needs two digits and a colon at pos + 2; the bounds are tested before that character
  // is read.
  if (!Numero(texto, pos, 2, hora) || pos + 2 >= texto.size() || texto[pos + 2] != ':' ||
      !Numero(texto, pos + 3, 2, minuto))
    return std::nullopt;
  pos += 5;
  if (pos < texto.size()) {
    // Seconds are optional, but when present they must end the text exactly.
    if (texto[pos] != ':' || !Numero(texto, pos + 1, 2, segundo) || pos + 3 != texto.size())
      return std::nullopt;
  }
  if (ano < 1800 || ano > 2200 || mes < 1 || mes > 12 || dia < 1 || dia > DiasNoMes(ano, mes))
    return std::nullopt;
  // 24:00 passes here and MinutoDe carries it into the next day: 2020-01-31 24:00 becomes
  // 2020-02-01 00:00.
  if (segundo != 0 || minuto > 59 || hora > 24 || (hora == 24 && minuto != 0)) return std::nullopt;
  return MinutoDe({ano, mes, dia, hora, minuto});
}

Minuto MinutoDe(const DataCivil& d) {
  return DiasDesdeEpoca(d.ano, d.mes, d.dia) * 1440 + d.hora * 60 + d.minuto;
}

DataCivil DataDe(Minuto minuto) {
  // Floor division, so minute −1 gives day −1 and a remainder of 1439, that is 1969-12-31 23:59.
  int64_t dias = minuto >= 0 ? minuto / 1440 : (minuto - 1439) / 1440;
  const int64_t resto = minuto - dias * 1440;
  // Moves the count to start at 0000-03-01, the inverse of the last step of DiasDesdeEpoca.
  dias += 719468;
  const int64_t era = (dias >= 0 ? dias : dias - 146096) / 146097;
  const int64_t diaEra = dias - era * 146097;
  const int64_t anoEra = (diaEra - diaEra / 1460 + diaEra / 36524 - diaEra / 146096) / 365;
  const int64_t diaAno = diaEra - (365 * anoEra + anoEra / 4 - anoEra / 100);
  const int64_t mp = (5 * diaAno + 2) / 153;
  const int dia = static_cast<int>(diaAno - (153 * mp + 2) / 5 + 1);
  const int mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February of the March-based year belong to the next civil year.
  const int ano = static_cast<int>(anoEra + era * 400 + (mes <= 2));
  return {ano, mes, dia, static_cast<int>(resto / 60), static_cast<int>(resto % 60)};
}

std::string TextoDataHora(Minuto minuto) {
  const DataCivil d = DataDe(minuto);
  char texto[32];
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d", d.ano, d.mes, d.dia, d.hora, d.minuto);
  return texto;
}

}  // namespace tormalis
