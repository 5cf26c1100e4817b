// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report document "Relat.html": a fixed template of 250 lines filled with
// the query's place, the map picture and the erosivity table, and one line
// more naming the network set and the program.
#include <string>
#include <string_view>

#include "base/FormatoNumero.h"
#include "report_core/FiguraMapa.h"
#include "report_core/VisaoRelatorio.h"

namespace tormalis {

inline constexpr const char* kArquivoRelatorio = "Relat.html";

// The document's bytes, line by line: Windows-1252, each line ending in
// CR LF. It reaches the disk whole, once complete.
class TextoDocumento {
 public:
  void EscreverLinha(std::string_view linha);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Lines 1-10: the head and the headings with the title.
void EscreverCabecalho(TextoDocumento& documento, const std::string& titulo);
// Writes "<P>".
void EscreverParagrafo(TextoDocumento& documento);
// Writes "</BODY>" and "</HTML>".
void FecharDocumento(TextoDocumento& documento);

// The whole document of a query: the view's texts and table, the numbers
// with the separators given, the picture line (see LinhaFiguraMapa), the
// date text of the notes and, before the closing tags, the view's
// provenance line. Raises EConversao for an altitude that is no integer.
std::string DocumentoRelatorio(const VisaoRelatorio& visao, SeparadoresNumero separadores,
                               const std::string& linhaFigura, const std::string& textoData);

// How the document names its picture: the report window by the absolute
// path of the folder, the command line by the file's name alone, so that the
// folder can be moved and opened anywhere.
enum class ReferenciaFigura { CaminhoAbsoluto, AoLadoDoDocumento };

// Writes the map picture and then the document into pasta (ending in a
// separator), each whole or not at all, and returns the document's bytes.
// Any failure raises; a document that was not written completely is not
// left behind.
std::string GerarRelatorio(const VisaoRelatorio& visao, const std::string& pasta,
                           const ExportadorImagem& exportar, const std::string& textoData,
                           SeparadoresNumero separadores, ReferenciaFigura referencia);

}  // namespace tormalis
