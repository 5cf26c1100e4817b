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

// The table of `tormalis ponto --formato csv` (and --planilha) and of the
// window's "Exportar CSV...": columns mes, ke25_f, ke25_wm, ei30_f, ei30_wm,
// situacao (UTF-8), each value in its shortest exact text with the format's
// decimal sign, then the provenance columns (ColunasProveniencia), the same
// on every row. On the lagoon the values are empty and the situation "lagoa"
// (else "ok"): the networks are not meant for water.
std::vector<LinhaCsv> LinhasCsvValores(const TabelaErosividade& tabela, bool lagoa,
                                       const FormatoCsv& formato, const ProvenienciaSaida& proveniencia);

// The whole file: the format's start, then every row with its line break.
std::string DocumentoCsvValores(const TabelaErosividade& tabela, bool lagoa,
                                const FormatoCsv& formato, const ProvenienciaSaida& proveniencia);

// The table as the window shows it, for the clipboard (UTF-8): the
// report's column titles, each value as its box shows it (KE>25 with two
// decimals, EI30 whole, decimal comma and thousands point), fields
// separated by tabs and rows by line feeds, and last the provenance line
// (LinhaProveniencia). A spreadsheet set to Brazilian Portuguese takes every
// value as a number.
std::string TextoValores(const TabelaErosividade& tabela, const ProvenienciaSaida& proveniencia);

// The same rows as an HTML table, which office suites paste as cells, and
// the provenance line as a paragraph below it.
std::string HtmlValores(const TabelaErosividade& tabela, const ProvenienciaSaida& proveniencia);

}  // namespace tormalis
