// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monthly chart drawn: onto any painter, into a picture for the screen
// and the clipboard, and into the bytes of a PNG, SVG or PDF file.
#include <QImage>
#include <string>

class QPainter;
class QRectF;

namespace tormalis {

struct DadosGrafico;
struct GeometriaGrafico;

enum class FormatoGrafico { Png, Svg, Pdf };

// Draws the layout scaled to fit destino, centred, on a white ground.
void PintarGrafico(QPainter& pintor, const GeometriaGrafico& geometria, const QRectF& destino);

// The chart as a picture escala times the layout's size.
QImage ImagemGrafico(const GeometriaGrafico& geometria, double escala);

// The bytes of the file: a PNG at twice the layout's size (2000 x 1560), an
// SVG of the layout's size, or a PDF of one A4 landscape page.
std::string BytesGrafico(const GeometriaGrafico& geometria, FormatoGrafico formato);

// The format a file name asks for by its extension (.png, .svg, .pdf, in any
// case); raises Erro for any other.
FormatoGrafico FormatoPeloNome(const std::string& caminho);

// Writes the chart of dados to caminho (UTF-8), whole or not at all, in the
// format its extension names.
void GravarGrafico(const std::string& caminho, const DadosGrafico& dados);

}  // namespace tormalis
