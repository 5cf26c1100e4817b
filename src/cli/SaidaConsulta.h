#pragma once
// One query's answer on standard output: the window's table, CSV or JSON.
// Everything written is UTF-8.
#include <ostream>
#include <string>

#include "cli/ConsultaLinhaComando.h"
#include "leitura/Csv.h"

namespace tormalis {

// Planilha: the CSV for a spreadsheet in Portuguese (FormatoCsv::Planilha).
enum class FormatoSaida { Tabela, Csv, Json, Planilha };

// "tabela", "csv" or "json"; EUso for anything else.
FormatoSaida LerFormato(const std::string& texto);

// tabela: the point, then the 13 rows as the tabs show them (month, KE>25 F,
// KE>25 W&M, EI30 F, EI30 W&M) in the window's number format.
void EscreverTabela(std::ostream& saida, const ResultadoConsulta& r);
// csv: "mes,ke25_f,ke25_wm,ei30_f,ei30_wm,situacao" and 13 rows, values in
// their shortest exact text; on the lagoon the values are empty and the
// situation "lagoa" (else "ok").
void EscreverCsv(std::ostream& saida, const ResultadoConsulta& r, const FormatoCsv& formato = {});
// json: the point (texts as typed and as handed to the networks, decimal
// degrees, altitude and its source, municipality, lagoon, situation) and the
// values, null on the lagoon.
void EscreverJson(std::ostream& saida, const ResultadoConsulta& r);

void EscreverConsulta(std::ostream& saida, const ResultadoConsulta& r, FormatoSaida formato);

}  // namespace tormalis
