// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One query's answer on standard output: the window's table, CSV or JSON.
// Everything written is UTF-8.
#include <ostream>
#include <string>

#include "leitura/Csv.h"
#include "leitura/Proveniencia.h"
#include "query_core/ConsultaLinhaComando.h"

namespace tormalis {

// Planilha: the CSV for a spreadsheet in Portuguese (FormatoCsv::Planilha).
enum class FormatoSaida { Tabela, Csv, Json, Planilha };

// "tabela", "csv" or "json"; EUso for anything else.
FormatoSaida LerFormato(const std::string& texto);

// Every output names where its numbers come from (p): the network set and
// the program's version.
// tabela: the point, then the 13 rows as the tabs show them (month, KE>25 F,
// KE>25 W&M, EI30 F, EI30 W&M) in the window's number format, then the
// units and the provenance line (LinhaProveniencia).
void EscreverTabela(std::ostream& saida, const ResultadoConsulta& r, const ProvenienciaSaida& p);
// csv: "mes,ke25_f,ke25_wm,ei30_f,ei30_wm,situacao", the provenance
// columns, then the place (local, latitude_graus, longitude_graus,
// latitude_rede, longitude_rede, altitude_usada), 13 rows, values in their
// shortest exact text; on the lagoon the values are empty and the situation
// "lagoa" (else "ok").
void EscreverCsv(std::ostream& saida, const ResultadoConsulta& r, const ProvenienciaSaida& p,
                 const FormatoCsv& formato = {});
// json: the point (texts as typed and as handed to the networks, decimal
// degrees, altitude and its source, municipality, lagoon, situation), the
// values, null on the lagoon, and "proveniencia": the set's name (null when
// it has none), whether it is a demonstration set, its SHA-256 and the
// program's version.
void EscreverJson(std::ostream& saida, const ResultadoConsulta& r, const ProvenienciaSaida& p);

void EscreverConsulta(std::ostream& saida, const ResultadoConsulta& r, FormatoSaida formato,
                      const ProvenienciaSaida& p);

}  // namespace tormalis
