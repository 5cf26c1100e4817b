#pragma once
// The report's map picture: the map's current picture exported beside the
// document, the current point marked on it with a black disc.
#include <functional>
#include <string>

#include "report/ArquivoRelatorio.h"
#include "report/VisaoRelatorio.h"

namespace tormalis {

inline constexpr const char* kArquivoFiguraMapa = "imagemRS.bmp";

// Writes the map's current picture to the file as a Windows bitmap; false
// when it could not.
using ExportadorImagem = std::function<bool(const std::string& arquivo)>;

// Exports the picture to pasta + "imagemRS.bmp", marks the crosshair's point
// on it, saves it back as a Windows bitmap and writes the document's picture
// line, which names it by absolute path. pasta ends in a separator. Any
// failure raises and leaves the document without that line.
void EscreverFiguraMapa(ArquivoRelatorio& arquivo, const VisaoRelatorio& visao,
                        const std::string& pasta, const ExportadorImagem& exportar);

}  // namespace tormalis
