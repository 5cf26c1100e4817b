// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dates and times of a rainfall series as whole minutes on one clock,
// counted from 1970-01-01 00:00 of that clock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tormalis {

using Minuto = int64_t;

struct DataCivil {
  int ano, mes, dia, hora, minuto;  // mes 1..12
};

// "2020-01-31 13:45", "2020-01-31T13:45:00" or "31/01/2020 13:45[:00]";
// "24:00" is the next day's 00:00, as loggers that stamp the end of the day
// write it. None for anything else: another layout, seconds other than 00,
// an impossible date (31/02) or time, a year outside 1800..2200.
std::optional<Minuto> LerDataHora(std::string_view texto);

Minuto MinutoDe(const DataCivil& data);
DataCivil DataDe(Minuto minuto);

int DiasNoMes(int ano, int mes);

// "2020-01-31 13:45".
std::string TextoDataHora(Minuto minuto);

}  // namespace tormalis
