// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's report of a query written from the command line: the same
// document and map picture, the map drawn off screen by the map window's
// drawing with the report's outline, and optionally the document's pages as
// the report window prints them, in a PDF file. Needs a QGuiApplication for
// the fonts.
#include <string>
#include <vector>

#include "query_core/ConsultaLinhaComando.h"
#include "report_core/VisaoRelatorio.h"

namespace tormalis {

inline constexpr const char* kArquivoRelatorioPdf = "Relat.pdf";

// What the report reads of the query: the state's texts and table, the
// crosshair lines where the window would place them for the map pixel, and
// the network set of the query's data folder.
VisaoRelatorio VisaoDaConsulta(const ConsultaLinhaComando& consulta, const ResultadoConsulta& r);

// pasta ends in a separator and is created when missing. Writes
// "imagemRS.bmp" and "Relat.html" there, the document naming the picture
// beside it, and "Relat.pdf" with pdf; each file whole or not at all.
// Returns the paths written. Raises what writing raises.
std::vector<std::string> EscreverRelatorio(ConsultaLinhaComando& consulta, const ResultadoConsulta& r,
                                           const std::string& pasta, bool pdf, const std::string& textoData);

}  // namespace tormalis
