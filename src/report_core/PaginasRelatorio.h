// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report document as it is read on screen and on paper. One preparation
// of the document and one layout of its pages serve every paged device: the
// printer of the report window and the PDF file of the command line.
#include <string>
#include <string_view>

class QPagedPaintDevice;
class QTextDocument;

namespace tormalis {

// The margins of the printed pages, on each of the four sides.
inline constexpr double kMargemPaginaMm = 20.0;

// Fills the document from the report's Windows-1252 markup as a reader gets
// it: the markup mended as a browser reads it (MarcacaoVisualizador.h), the
// default font Times New Roman 12, words broken only between them, and a
// picture named relative to the document found in pasta (ending in a
// separator).
void CarregarDocumentoRelatorio(QTextDocument& documento, std::string_view html, const std::string& pasta);

// Lays a copy of the document out on the device's page within the margins
// and paints pages primeira to ultima, stopping at the document's last page.
// Nothing is painted, and no page begun, when the range holds no page.
// Returns the number of pages painted; raises Erro when the device cannot be
// painted on.
int PaginarRelatorio(const QTextDocument& documento, QPagedPaintDevice& dispositivo, int primeira,
                     int ultima);

// The whole document as a PDF file on A4 pages, titled with the document's
// title: the bytes of the file.
std::string PdfDoRelatorio(const QTextDocument& documento);

}  // namespace tormalis
