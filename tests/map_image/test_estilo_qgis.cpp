// SPDX-License-Identifier: GPL-3.0-or-later
// The QGIS style beside a single-band map: the picture's ramp over its range.
#include <QColor>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "map_image/EstiloQgis.h"
#include "map_image/FiguraErosividade.h"

namespace tormalis {
namespace {

// One color stop of the style as read back from an item element: its numeric value, its color name
// and its label.
struct Parada {
  double valor;
  QString cor, rotulo;
};

// Collects every item element in document order and stores in tipo the type attribute of each
// rasterrenderer element, so the last one wins. The parse error check is a non-fatal expectation,
// so the stops read before any error are still returned to the caller.
std::vector<Parada> Paradas(const std::string& texto, QString& tipo) {
  std::vector<Parada> paradas;
  QXmlStreamReader xml(QByteArray::fromStdString(texto));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto atributos = xml.attributes();
    if (xml.name() == QStringLiteral("rasterrenderer")) tipo = atributos.value("type").toString();
    if (xml.name() == QStringLiteral("item"))
      paradas.push_back({atributos.value("value").toDouble(), atributos.value("color").toString(),
                         atributos.value("label").toString()});
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return paradas;
}

// The ramp spans the two given values. The first stop sits at the minimum with the ramp's color at
// 0, and the last at the maximum with the color at 1. Values rise strictly between them, and the
// last label is the maximum written as "9.400".
TEST(EstiloQgis, RampaDaFiguraDoMenorAoMaiorValor) {
  QString tipo;
  const auto paradas = Paradas(TextoEstiloQgis(4800.5, 9400.25, 0, "MJ mm h-1 ha-1 ano-1"), tipo);
  EXPECT_EQ(tipo, "singlebandpseudocolor");
  ASSERT_GE(paradas.size(), 2u);
  EXPECT_DOUBLE_EQ(paradas.front().valor, 4800.5);
  EXPECT_DOUBLE_EQ(paradas.back().valor, 9400.25);
  EXPECT_EQ(paradas.front().cor, QColor(CorRampa(0.0)).name());
  EXPECT_EQ(paradas.back().cor, QColor(CorRampa(1.0)).name());
  EXPECT_EQ(paradas.back().rotulo, QStringLiteral("9.400"));
  for (std::size_t i = 1; i < paradas.size(); ++i) EXPECT_GT(paradas[i].valor, paradas[i - 1].valor);
}

// The optional fifth argument sets the band attribute of the renderer; a low and a high band
// number must both come back unchanged.
TEST(EstiloQgis, NaBandaPedida) {
  for (int banda : {1, 51}) {
    int lida = 0;
    QXmlStreamReader xml(QByteArray::fromStdString(TextoEstiloQgis(1.0, 2.0, 0, "u", banda)));
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("rasterrenderer"))
        lida = xml.attributes().value("band").toInt();
    EXPECT_EQ(lida, banda);
  }
}

TEST(EstiloQgis, AoLadoDoGeoTiff) {
  EXPECT_EQ(CaminhoEstiloQgis("mapas/ei30_jan.tif"), "mapas/ei30_jan.qml");
  EXPECT_EQ(CaminhoEstiloQgis("A.TIFF"), "A.qml");
  EXPECT_EQ(CaminhoEstiloQgis("sem_extensao"), "sem_extensao.qml");
}

}  // namespace
}  // namespace tormalis
