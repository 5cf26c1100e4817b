// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_core/FiguraMapa.h"

#include <QBuffer>
#include <QByteArray>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "base/GravacaoAtomica.h"
#include "base/Html.h"
#include "report_core/TextosRelatorio.h"

namespace tormalis {
namespace {

// The filled black disc six pixels across whose bounding box is left
// exLeft - 8, top eyTop - 11, right and bottom exclusive: the point sits at
// (exLeft - 5, eyTop - 8), the crosshair lines being drawn 5 and 8 pixels
// past it. Set pixel by pixel (those whose centre lies in the circle), so
// the mark does not depend on a rasteriser's rounding; outside the picture
// it is clipped.
void MarcarPonto(QImage& imagem, int exLeft, int eyTop) {
  const double cx = exLeft - 5, cy = eyTop - 8, raio = 3;
  for (int y = eyTop - 11; y < eyTop - 5; ++y) {
    for (int x = exLeft - 8; x < exLeft - 2; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= raio * raio && imagem.valid(x, y)) imagem.setPixelColor(x, y, Qt::black);
    }
  }
}

}  // namespace

QSize EscreverFiguraMapa(const VisaoRelatorio& visao, const std::string& pasta,
                         const ExportadorImagem& exportar) {
  const std::string caminho = pasta + kArquivoFiguraMapa;
  QImage imagem = exportar ? exportar() : QImage();
  if (imagem.isNull())
    throw Erro("N\xE3o foi poss\xEDvel exportar a imagem do mapa para \"" + Utf8ParaCp1252(caminho) + "\".");
  // A palette picture may hold no black: mark it in true colour.
  if (imagem.format() != QImage::Format_RGB32 && imagem.format() != QImage::Format_ARGB32)
    imagem = imagem.convertToFormat(QImage::Format_RGB32);
  MarcarPonto(imagem, visao.ExLeft, visao.EyTop);

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!imagem.save(&buffer, "BMP")) throw Erro("N\xE3o foi poss\xEDvel codificar a imagem do mapa.");
  GravarArquivoAtomico(caminho, std::string_view(bytes.constData(), bytes.size()));
  return imagem.size();
}

std::string LinhaFiguraMapa(const std::string& referencia, QSize tamanho) {
  return "<CENTER><img src=\"" + EscaparAtributoHtml(referencia) + "\" height=\"" +
         TextoTamanhoFigura(tamanho.height()) + "\" width=\"" + TextoTamanhoFigura(tamanho.width()) +
         "\" /></CENTER>";
}

}  // namespace tormalis
