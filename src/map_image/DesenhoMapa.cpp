// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_image/DesenhoMapa.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <ogr_geometry.h>

#include "map_core/ConjuntoDados.h"
#include "map_core/QuadroMapa.h"

namespace tormalis {
namespace {

// Frame coordinates plus half a pixel: a pixel's centre is its map point.
QPointF PontoNaTela(double x, double y) {
  // The data are negative west and south, and negating gives the positive degrees the frame takes.
  // Using unrounded positions plus half a pixel means a point exactly at QuadroLonLeste lands at x
  // 444.5, the centre of pixel 444.
  return {static_cast<double>(LongitudeParaXExato(-static_cast<long double>(x))) + 0.5,
          static_cast<double>(LatitudeParaYExato(-static_cast<long double>(y))) + 0.5};
}

void AnexarLinha(QPainterPath& caminho, const OGRSimpleCurve& linha, bool fechar) {
  const int n = linha.getNumPoints();
  // A curve with no points adds nothing. Rings are closed as subpaths; lines stay open.
  if (n == 0) return;
  caminho.moveTo(PontoNaTela(linha.getX(0), linha.getY(0)));
  for (int i = 1; i < n; ++i) caminho.lineTo(PontoNaTela(linha.getX(i), linha.getY(i)));
  if (fechar) caminho.closeSubpath();
}

// Areas go into one path (rings as subpaths, holes by the odd-even rule),
// lines into another.
void AnexarGeometria(const OGRGeometry& geometria, QPainterPath& areas, QPainterPath& linhas) {
  // wkbFlatten drops the Z and M flags, so 3D variants take the same cases.
  switch (wkbFlatten(geometria.getGeometryType())) {
    case wkbPolygon:
      for (const OGRLinearRing* anel : *geometria.toPolygon()) AnexarLinha(areas, *anel, true);
      break;
    case wkbLineString: AnexarLinha(linhas, *geometria.toLineString(), false); break;
    case wkbMultiPolygon:
    case wkbMultiLineString:
    case wkbGeometryCollection:
      // Collections recurse, so every polygon of a multipolygon adds its rings to the same areas
      // path.
      for (const OGRGeometry* parte : *geometria.toGeometryCollection())
        AnexarGeometria(*parte, areas, linhas);
      break;
    default: break;  // points and curves do not occur in the map's datasets
  }
}

void DesenharCamada(QPainter& pintor, const CamadaMapa& camada) {
  const ConjuntoDados* conjunto = camada.Conjunto().get();
  if (!conjunto) return;
  const QColor cor = CorDaCamada(camada.Cor);
  const bool preenchida = camada.Estilo == EstiloCamada::Preenchida;
  // Width 0: a cosmetic pen of one pixel.
  const QPen borda(preenchida ? QColor(CorBordaMapa) : cor, 0);
  const QPen linha(cor, 0);
  for (std::size_t i = 0; i < conjunto->Quantidade(); ++i) {
    const OGRGeometry* geometria = conjunto->Geometria(i);
    if (!geometria) continue;
    // Paths are built per shape, so the odd-even rule makes holes only inside one shape.
    // Overlapping shapes never cut holes in each other.
    QPainterPath areas;
    QPainterPath linhas;
    areas.setFillRule(Qt::OddEvenFill);
    AnexarGeometria(*geometria, areas, linhas);
    if (!areas.isEmpty()) {
      pintor.setPen(borda);
      pintor.setBrush(preenchida ? QBrush(cor) : QBrush(Qt::NoBrush));
      pintor.drawPath(areas);
    }
    if (!linhas.isEmpty()) {
      pintor.setPen(linha);
      pintor.setBrush(Qt::NoBrush);
      pintor.drawPath(linhas);
    }
  }
}

}  // namespace

// The low byte is red: for example, 0x0000FF gives red 255, green 0, blue 0.
QColor CorDaCamada(uint32_t bbggrr) {
  return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                static_cast<int>((bbggrr >> 16) & 0xFF));
}

QImage DesenharMapa(const ColecaoCamadas& camadas) {
  QImage imagem(LadoMapa, LadoMapa, QImage::Format_RGB32);
  imagem.fill(CorFundoMapa);
  QPainter pintor(&imagem);
  pintor.setRenderHint(QPainter::Antialiasing, false);
  // Lower indices are painted later, over higher ones, which is why index 0 ends on top.
  for (int i = camadas.Quantidade() - 1; i >= 0; --i) DesenharCamada(pintor, camadas[i]);
  return imagem;
}

// The layer's address and dataset pointer are kept along with colour and style. Replacing a layer
// or reloading its dataset therefore changes the signature, and comparing two signatures with ==
// tells when to redraw.
std::vector<AssinaturaCamada> AssinaturaDoMapa(const ColecaoCamadas& camadas) {
  std::vector<AssinaturaCamada> assinatura;
  for (int i = 0; i < camadas.Quantidade(); ++i) {
    const CamadaMapa& camada = camadas[i];
    assinatura.push_back({&camada, camada.Conjunto().get(), camada.Cor, camada.Estilo});
  }
  return assinatura;
}

}  // namespace tormalis
