// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report's map picture: the map's current picture with the current point
// marked on it by a black disc, written beside the document.
#include <QImage>
#include <QSize>
#include <functional>
#include <string>

#include "report_core/VisaoRelatorio.h"

namespace tormalis {

inline constexpr const char* kArquivoFiguraMapa = "imagemRS.bmp";

// The map's current picture, pixel for pixel as the map window shows it; a
// null picture when there is none.
using ExportadorImagem = std::function<QImage()>;

// Marks the crosshair's point on the map's picture and writes it to
// pasta + "imagemRS.bmp" (pasta ends in a separator) as a Windows bitmap,
// whole or not at all. Returns the picture's size. Raises when there is no
// picture or it cannot be written.
QSize EscreverFiguraMapa(const VisaoRelatorio& visao, const std::string& pasta,
                         const ExportadorImagem& exportar);

// The document's picture line: the picture named by referencia (Windows-1252)
// with its height and width texts.
std::string LinhaFiguraMapa(const std::string& referencia, QSize tamanho);

}  // namespace tormalis
