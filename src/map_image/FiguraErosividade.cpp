// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_image/FiguraErosividade.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include <ogr_geometry.h>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "base/FormatoNumero.h"
#include "cli_raster/BandasSig.h"
#include "map_core/CamadasMapa.h"
#include "map_core/ConjuntoDados.h"
#include "map_core/Mapa.h"
#include "model/Bandas.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {
namespace {

// Light for little erosivity, dark blue for much (ColorBrewer YlGnBu).
constexpr std::array<QRgb, 9> kRampa = {qRgb(255, 255, 217), qRgb(237, 248, 177), qRgb(199, 233, 180),
                                        qRgb(127, 205, 187), qRgb(65, 182, 196),  qRgb(29, 145, 192),
                                        qRgb(34, 94, 168),   qRgb(37, 52, 148),   qRgb(8, 29, 88)};
// Space right of the grid reserved for the legend, the width of the ramp bar, and the number of
// labelled ticks on it.
constexpr int kLarguraLegenda = 210;
constexpr int kLarguraBarra = 24;
constexpr int kMarcas = 6;

void AnexarAnel(const OGRLinearRing& anel, const Geotransformacao& gt, QPainterPath& caminho) {
  for (int i = 0; i < anel.getNumPoints(); ++i) {
    // Maps data coordinates to grid pixels using only the offset and pixel-size terms of the
    // transform. For example, gt[0] -58, gt[1] 0.05 and X -57 give px 20.
    const QPointF p((anel.getX(i) - gt[0]) / gt[1], (anel.getY(i) - gt[3]) / gt[5]);
    if (i == 0)
      caminho.moveTo(p);
    else
      caminho.lineTo(p);
  }
  // Each ring becomes its own closed subpath.
  caminho.closeSubpath();
}

void AnexarPoligono(const OGRPolygon& poligono, const Geotransformacao& gt, QPainterPath& caminho) {
  // Outer rings and holes go into one path; it is drawn with no brush, so only the outlines show.
  for (const OGRLinearRing* anel : poligono) AnexarAnel(*anel, gt, caminho);
}

// The state's outline in grid pixels.
QPainterPath ContornoEstado(Mapa& mapa, const Geotransformacao& gt) {
  QPainterPath caminho;
  // Gives an empty path when the boundary layer is absent or has no dataset, so the picture is
  // then drawn without an outline. Only polygons and multipolygons contribute.
  const CamadaMapa* camada = mapa.Layers.Item(ConjuntoLimite);
  if (!camada || !camada->Conjunto()) return caminho;
  const ConjuntoDados& dados = *camada->Conjunto();
  for (std::size_t i = 0; i < dados.Quantidade(); ++i) {
    const OGRGeometry* g = dados.Geometria(i);
    if (!g) continue;
    switch (wkbFlatten(g->getGeometryType())) {
      case wkbPolygon: AnexarPoligono(*g->toPolygon(), gt, caminho); break;
      case wkbMultiPolygon:
        for (const OGRPolygon* p : *g->toMultiPolygon()) AnexarPoligono(*p, gt, caminho);
        break;
      default: break;
    }
  }
  return caminho;
}

QFont Fonte(int pixels, bool negrito = false) {
  QFont fonte(QStringLiteral("DejaVu Sans"));
  fonte.setStyleHint(QFont::SansSerif);
  // A pixel size rather than a point size keeps text the same size in the picture on any screen
  // resolution. The style hint picks a sans-serif when the family is absent.
  fonte.setPixelSize(pixels);
  fonte.setBold(negrito);
  return fonte;
}

}  // namespace

QRgb CorRampa(double fracao) {
  // The negated test sends zero, negatives and NaN to the first colour.
  if (!(fracao > 0.0)) return kRampa.front();
  if (fracao >= 1.0) return kRampa.back();
  // The 9 colours bound 8 intervals. For fracao 0.3: posicao 2.4, i 2, t 0.4, and red
  // 199+(127-199)*0.4 = 170.2, rounded to 170. Since fracao < 1 here, i + 1 is at most 8.
  const double posicao = fracao * (kRampa.size() - 1);
  const auto i = static_cast<std::size_t>(posicao);
  const double t = posicao - static_cast<double>(i);
  auto mistura = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return qRgb(mistura(qRed(kRampa[i]), qRed(kRampa[i + 1])),
              mistura(qGreen(kRampa[i]), qGreen(kRampa[i + 1])),
              mistura(qBlue(kRampa[i]), qBlue(kRampa[i + 1])));
}

void FaixaFigura(const std::vector<float>& valores, const OpcoesFigura& opcoes, double& minimo,
                 double& maximo) {
  // Both stay 0 when no range is given and there are no values. A given range is taken as it is.
  minimo = maximo = 0.0;
  if (opcoes.faixaDada) {
    minimo = opcoes.minimo;
    maximo = opcoes.maximo;
  } else if (!valores.empty()) {
    const auto [menor, maior] = std::minmax_element(valores.begin(), valores.end());
    minimo = *menor;
    maximo = *maior;
  }
}

QImage DesenharFiguraErosividade(const GradeEstado& grade, const std::vector<float>& valores, int indiceBanda,
                                 Mapa& mapa, const OpcoesFigura& opcoes) {
  const Grandeza& g = GrandezaDaBanda(indiceBanda);
  double minimo = 0.0, maximo = 0.0;
  FaixaFigura(valores, opcoes, minimo, maximo);
  // A zero-width range, from equal values or none, divides by 1 instead, so every cell gets
  // fraction 0, the lightest colour.
  const double faixa = maximo > minimo ? maximo - minimo : 1.0;

  QImage celulas(grade.Colunas, grade.Linhas, QImage::Format_RGB32);
  // Pixels for cells not listed in Celulas stay white.
  celulas.fill(Qt::white);
  for (std::size_t i = 0; i < grade.Celulas.size(); ++i) {
    // Celulas holds row * Colunas + column: with Colunas 100, cell 250 is column 50, row 2.
    // valores[i] pairs with Celulas[i].
    const uint32_t c = grade.Celulas[i];
    celulas.setPixel(static_cast<int>(c % static_cast<uint32_t>(grade.Colunas)),
                     static_cast<int>(c / static_cast<uint32_t>(grade.Colunas)),
                     CorRampa((valores[i] - minimo) / faixa));
  }

  // Width holds two margins, the grid and the legend. Height holds two margins, the title, the
  // grid and the footer when there is one.
  const int largura = kMargemFigura * 2 + grade.Colunas + kLarguraLegenda;
  const int rodape = opcoes.rodape.empty() ? 0 : kAlturaRodape;
  const int altura = kMargemFigura * 2 + kAlturaTitulo + grade.Linhas + rodape;
  QImage figura(largura, altura, QImage::Format_RGB32);
  figura.fill(Qt::white);
  QPainter pintor(&figura);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(Qt::black);
  pintor.setFont(Fonte(18, true));
  pintor.drawText(QRect(kMargemFigura, kMargemFigura, largura - 2 * kMargemFigura, kAlturaTitulo),
                  Qt::AlignLeft | Qt::AlignVCenter,
                  ParaQString(TituloBanda(indiceBanda) + opcoes.sufixoTitulo));

  const QPoint origem(kMargemFigura, kMargemFigura + kAlturaTitulo);
  pintor.drawImage(origem, celulas);
  // The outline is in grid pixels, so it is drawn after translating to the grid's origin. save and
  // restore undo the translation and pen for the legend.
  pintor.save();
  pintor.translate(origem);
  pintor.setPen(QPen(Qt::black, 1.2));
  pintor.setBrush(Qt::NoBrush);
  pintor.drawPath(ContornoEstado(mapa, grade.Transformacao));
  pintor.restore();

  // The legend: the unit, then the ramp with the largest value on top.
  const int xBarra = origem.x() + grade.Colunas + 20;
  const int yBarra = origem.y() + 40;
  // The bar is half the grid's height.
  const int alturaBarra = grade.Linhas / 2;
  pintor.setFont(Fonte(13));
  pintor.drawText(QRect(xBarra, origem.y(), kLarguraLegenda - 20, 30), Qt::AlignLeft | Qt::AlignVCenter,
                  QString::fromStdString(UnidadeBanda(indiceBanda)));
  // One-pixel rows from the top, which gets fraction 1, down to the last row, which gets 0.
  for (int y = 0; y < alturaBarra; ++y)
    pintor.fillRect(xBarra, yBarra + y, kLarguraBarra, 1,
                    QColor(CorRampa(1.0 - static_cast<double>(y) / (alturaBarra - 1))));
  pintor.setPen(Qt::black);
  pintor.drawRect(xBarra, yBarra, kLarguraBarra, alturaBarra);

  // Six ticks at fractions 0, 0.2, ..., 1, measured up from the bar's bottom. With alturaBarra
  // 200, fraction 0.2 lies at yBarra + 160. Labels use the band's decimals and Brazilian
  // separators.
  for (int m = 0; m < kMarcas; ++m) {
    const double fracao = static_cast<double>(m) / (kMarcas - 1);
    const int y = yBarra + static_cast<int>(std::lround((1.0 - fracao) * alturaBarra));
    pintor.drawLine(xBarra + kLarguraBarra, y, xBarra + kLarguraBarra + 5, y);
    pintor.drawText(QRect(xBarra + kLarguraBarra + 8, y - 10, kLarguraLegenda, 20),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    QString::fromStdString(
                        FormatarNumero(minimo + fracao * (maximo - minimo), g.casas, kSeparadoresBrasil)));
  }
  // The footer fills the rodape-high strip reserved directly under the grid.
  if (rodape != 0) {
    pintor.setFont(Fonte(11));
    pintor.setPen(QColor(0x44, 0x44, 0x44));
    pintor.drawText(QRect(kMargemFigura, origem.y() + grade.Linhas, largura - 2 * kMargemFigura, rodape),
                    Qt::AlignLeft | Qt::AlignVCenter, ParaQString(opcoes.rodape));
  }
  // Painting is ended before the image is returned.
  pintor.end();
  return figura;
}

std::string CodificarPng(const QImage& figura) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // Encodes into memory only. A buffer that cannot open or an image that cannot be saved as PNG
  // raises Erro.
  if (!buffer.open(QIODevice::WriteOnly) || !figura.save(&buffer, "PNG"))
    throw Erro("N\xE3o foi poss\xEDvel codificar a figura em PNG.");
  return bytes.toStdString();
}

}  // namespace tormalis
