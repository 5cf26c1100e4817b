#pragma once
// The report document "Relat.html": a fixed template of 250 lines filled with
// the query's place, the map picture and the erosivity table.
#include <string>

#include "report/ArquivoRelatorio.h"
#include "report/FiguraMapa.h"
#include "report/VisaoRelatorio.h"

namespace tormalis {

inline constexpr const char* kArquivoRelatorio = "Relat.html";

// Creates pasta + "Relat.html" and writes the head and the headings
// (lines 1-10) with the title.
ArquivoRelatorio EscreverCabecalho(const std::string& pasta, const std::string& titulo);
// Writes "<P>".
void EscreverParagrafo(ArquivoRelatorio& arquivo);
// Writes "</BODY>" and "</HTML>" and closes the file.
void FecharDocumento(ArquivoRelatorio& arquivo);

// Writes the whole document and the map picture into pasta (ending in a
// separator). textoData is the date line's date. Any failure raises; the
// unfinished document is then removed, the picture may stay.
void GerarRelatorio(const VisaoRelatorio& visao, const std::string& pasta,
                    const ExportadorImagem& exportar, const std::string& textoData);

}  // namespace tormalis
