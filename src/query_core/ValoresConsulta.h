// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 13 x 4 values of one point as tables for other programs: a header,
// then the twelve months and the year (NomesMeses), one column per
// quantity (KE>25 and EI30, each by Foster and by Wagner & Massambani).
#include <string>
#include <vector>

#include "leitura/Csv.h"
#include "leitura/Proveniencia.h"
#include "model/TabelaErosividade.h"

namespace tormalis {

class EstadoConsulta;

// The place of one point as the outputs that leave the window name it
// (UTF-8): its municipality (empty when it lies in none), the coordinates as
// the report prints them (degrees south and west) and the altitude used in
// whole metres (empty on the lagoon, where none is).
struct LugarValores {
  std::string municipio;
  std::string latitude;
  std::string longitude;
  std::string altitude;
};

// The place of the query state's point.
LugarValores LugarDaConsulta(const EstadoConsulta& estado);

// One line for a person: "São Borja, 28°39'37" S, 56°00'16" O, 99 m", the
// municipality given as "fora de qualquer município" when there is none.
std::string TextoLugar(const LugarValores& lugar);

// The columns naming the place in a CSV of one point, as a batch's rows
// carry it: local (the municipality, empty when there is none),
// latitude_graus and longitude_graus (negative south and west, as GIS
// software takes them), latitude_rede and longitude_rede (the texts the
// networks got) and altitude_usada (whole metres).
LinhaCsv ColunasLugarCsv();

// Their fields for the query state's point, the municipality and altitude
// given as the caller knows them (UTF-8).
LinhaCsv CamposLugarCsv(const EstadoConsulta& estado, const std::string& municipio,
                        const std::string& altitude, const FormatoCsv& formato);

// The table of `tormalis ponto --formato csv` (and --planilha), of the
// window's and the page's "Exportar CSV": columns mes, ke25_f, ke25_wm,
// ei30_f, ei30_wm, situacao (UTF-8), each value in its shortest exact text
// with the format's decimal sign, then the provenance columns
// (ColunasProveniencia), the same on every row. On the lagoon the values are
// empty and the situation "lagoa" (else "ok"): the networks are not meant for
// water. With a place (CamposLugarCsv), its columns follow, the same on
// every row; when the set carries intervals, the bounds of each value close
// the row (ColunasFaixaCsv).
std::vector<LinhaCsv> LinhasCsvValores(const TabelaErosividade& tabela, bool lagoa, const FormatoCsv& formato,
                                       const ProvenienciaSaida& proveniencia,
                                       const LinhaCsv* lugar = nullptr);

// The whole file: the format's start, then every row with its line break.
std::string DocumentoCsvValores(const TabelaErosividade& tabela, bool lagoa, const FormatoCsv& formato,
                                const ProvenienciaSaida& proveniencia, const LinhaCsv* lugar = nullptr);

// The table as the window shows it, for the clipboard (UTF-8): the
// report's column titles, each value as its box shows it (KE>25 with two
// decimals, EI30 whole, decimal comma and thousands point), fields
// separated by tabs and rows by line feeds, and last the provenance line
// (LinhaProveniencia). A spreadsheet set to Brazilian Portuguese takes every
// value as a number. With a place, the table opens with a line naming it
// (TextoLugar) and a blank line.
std::string TextoValores(const TabelaErosividade& tabela, const ProvenienciaSaida& proveniencia,
                         const LugarValores* lugar = nullptr);

// The same rows as an HTML table, which office suites paste as cells, and
// the provenance line as a paragraph below it; the place, when given, as a
// paragraph above it.
std::string HtmlValores(const TabelaErosividade& tabela, const ProvenienciaSaida& proveniencia,
                        const LugarValores* lugar = nullptr);

}  // namespace tormalis
