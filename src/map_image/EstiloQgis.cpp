// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_image/EstiloQgis.h"

#include <QColor>
#include <charconv>

#include "base/FormatoNumero.h"
#include "map_image/FiguraErosividade.h"

namespace tormalis {
namespace {

// Number of colour stops written: i from 0 to 10 gives fractions 0, 0.1, ..., 1.
constexpr int kParadas = 11;

// Escapes the characters that would break a double-quoted attribute value. Every attribute written
// here is double-quoted, so the apostrophe is left as is.
std::string Xml(const std::string& texto) {
  std::string saida;
  for (char c : texto) {
    switch (c) {
      case '&': saida += "&amp;"; break;
      case '<': saida += "&lt;"; break;
      case '>': saida += "&gt;"; break;
      case '"': saida += "&quot;"; break;
      default: saida += c;
    }
  }
  return saida;
}

// Exact enough for any value the file holds (Float32); always with a
// decimal point, whatever the user's locale (QGIS reads no other).
std::string Valor(double v) {
  char texto[32];
  // With general format and 9 significant digits, every Float32 value written reads back
  // unchanged. to_chars writes no terminator, so the text is taken from the range up to ptr.
  const auto fim = std::to_chars(texto, texto + sizeof texto, v, std::chars_format::general, 9).ptr;
  return std::string(texto, fim);
}

}  // namespace

// Builds the stop items first, then the whole document. With minimo 0 and maximo 5000, stop 3 has
// fraction 0.3, value 1500, colour CorRampa(0.3) and a label with casas decimals.
std::string TextoEstiloQgis(double minimo, double maximo, int casas, const std::string& unidade, int banda) {
  std::string itens;
  for (int i = 0; i < kParadas; ++i) {
    const double fracao = static_cast<double>(i) / (kParadas - 1);
    const double valor = minimo + fracao * (maximo - minimo);
    // The stops take their colours from CorRampa, the same ramp the PNG picture uses, so each
    // fraction has the same colour in both.
    const QColor cor(CorRampa(fracao));
    itens += "          <item alpha=\"255\" value=\"" + Valor(valor) + "\" color=\"" +
             cor.name().toStdString() + "\" label=\"" +
             Xml(FormatarNumero(valor, casas, kSeparadoresBrasil)) + "\"/>\n";
  }
  // The same min and max texts go into both the renderer's classification bounds and the shader's
  // range, so the two always agree.
  const std::string min = Valor(minimo), max = Valor(maximo);
  return "<!DOCTYPE qgis PUBLIC 'http://mrcc.com/qgis.dtd' 'SYSTEM'>\n"
         "<qgis version=\"3.22.0\" styleCategories=\"AllStyleCategories\">\n"
         "  <pipe>\n"
         "    <rasterrenderer type=\"singlebandpseudocolor\" band=\"" +
         std::to_string(banda) +
         "\" opacity=\"1\" alphaBand=\"-1\""
         " classificationMin=\"" +
         min + "\" classificationMax=\"" + max +
         "\" nodataColor=\"\">\n"
         "      <rasterTransparency/>\n"
         "      <minMaxOrigin>\n"
         "        <limits>None</limits>\n"
         "        <extent>WholeRaster</extent>\n"
         "        <statAccuracy>Estimated</statAccuracy>\n"
         "        <cumulativeCutLower>0.02</cumulativeCutLower>\n"
         "        <cumulativeCutUpper>0.98</cumulativeCutUpper>\n"
         "        <stdDevFactor>2</stdDevFactor>\n"
         "      </minMaxOrigin>\n"
         "      <rastershader>\n"
         "        <colorrampshader colorRampType=\"INTERPOLATED\" classificationMode=\"1\" clip=\"0\""
         " minimumValue=\"" +
         min + "\" maximumValue=\"" + max + "\" labelPrecision=\"" + std::to_string(casas) + "\">\n" + itens +
         "          <rampLegendSettings suffix=\" " + Xml(unidade) +
         "\" prefix=\"\" useContinuousLegend=\"1\""
         " minimumLabel=\"\" maximumLabel=\"\" orientation=\"2\" direction=\"0\"/>\n"
         "        </colorrampshader>\n"
         "      </rastershader>\n"
         "    </rasterrenderer>\n"
         "    <brightnesscontrast brightness=\"0\" contrast=\"0\" gamma=\"1\"/>\n"
         "    <huesaturation saturation=\"0\" grayscaleMode=\"0\" colorizeOn=\"0\" colorizeStrength=\"100\""
         " colorizeRed=\"255\" colorizeGreen=\"128\" colorizeBlue=\"128\"/>\n"
         "    <rasterresampler maxOversampling=\"2\"/>\n"
         "    <resamplingStage>resamplingFilter</resamplingStage>\n"
         "  </pipe>\n"
         "  <blendMode>0</blendMode>\n"
         "</qgis>\n";
}

// Only these four spellings match, and the path must be longer than the extension. "mapa.TIFF"
// gives "mapa.qml", while "mapa.Tif" matches none and gives "mapa.Tif.qml".
std::string CaminhoEstiloQgis(const std::string& tif) {
  for (const char* ext : {".tif", ".tiff", ".TIF", ".TIFF"}) {
    const std::string e(ext);
    if (tif.size() > e.size() && tif.compare(tif.size() - e.size(), e.size(), e) == 0)
      return tif.substr(0, tif.size() - e.size()) + ".qml";
  }
  return tif + ".qml";
}

}  // namespace tormalis
