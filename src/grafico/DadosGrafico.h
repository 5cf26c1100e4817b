// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the monthly chart shows: the table of one point, the point, and the
// network set that computed it. Texts are Windows-1252, as the program holds
// them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/IncertezaRedes.h"
#include "model/TabelaErosividade.h"

namespace tormalis {

class EstadoConsulta;

struct DadosGrafico {
  TabelaErosividade tabela{};
  // The municipality the point lies in; empty for none (a point outside
  // every municipality, the lagoon).
  std::string local;
  // The coordinates as the report prints them, degrees south and west.
  std::string latitude;
  std::string longitude;
  // Whole metres; kAltitudeSemDados for a point without values.
  int32_t altitude = 0;
  // One line naming the network set (IdentidadeRedes::Descricao).
  std::string redes;
  // Values measured from a station's own rain records, drawn beside the
  // networks' (tormalis chuvas); none for the networks' alone. A value that
  // is not a number (a month without any year of records) is drawn as none.
  std::optional<TabelaErosividade> medida;
  // One line saying where the measured values come from.
  std::string origemMedida;
  // The set's intervals: a whisker on each of the networks' bars; without
  // them, the footnote says the set gives none (unless `aviso` is empty:
  // the intervals were left out on purpose).
  IncertezaRedes incerteza;
};

// The current query of the window or of the command line.
DadosGrafico DadosDaConsulta(const EstadoConsulta& estado, const std::string& redes,
                             const IncertezaRedes& incerteza = {});

// Each month's share of the year for one quantity (0..3), in percent: the
// month's value over the table's annual value. None when a share would
// mislead: an annual value that is not positive, or a negative month.
std::optional<std::array<double, 12>> ParticipacoesMensais(const TabelaErosividade& tabela, int grandeza);

}  // namespace tormalis
