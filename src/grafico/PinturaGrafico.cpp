// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico/PinturaGrafico.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "base/GravacaoAtomica.h"
#include "grafico/DadosGrafico.h"
#include "grafico/GeometriaGrafico.h"

namespace tormalis {
namespace {

// Each layout unit becomes two pixels in the PNG, so the 1000 by 780 layout becomes a 2000 by 1560
// picture.
constexpr double kEscalaPng = 2.0;
// The PDF is drawn at 600 dots per inch on an A4 landscape page with 10 mm on each side, which
// leaves about 277 by 190 mm, roughly 6543 by 4488 dots, for the chart.
constexpr int kResolucaoPdf = 600;
constexpr double kMargemPdfMm = 10.0;
// The PNG's resolution for printing: the layout's unit at 96 per inch, doubled.
constexpr int kPontosPorMetroPng = static_cast<int>(96.0 * kEscalaPng / 0.0254 + 0.5);

QString TituloDocumento() { return QString::fromUtf8("Erosividade mensal da chuva"); }

// The picture is made at kEscalaPng and tagged with its density, so a printer sizes it at 96
// layout units per inch: 192 / 0.0254 + 0.5 truncates to 7559 dots per metre.
QByteArray Png(const GeometriaGrafico& g) {
  QImage imagem = ImagemGrafico(g, kEscalaPng);
  imagem.setDotsPerMeterX(kPontosPorMetroPng);
  imagem.setDotsPerMeterY(kPontosPorMetroPng);
  QByteArray bytes;
  QBuffer destino(&bytes);
  destino.open(QIODevice::WriteOnly);
  if (!imagem.save(&destino, "PNG")) throw Erro("N\xE3o foi poss\xEDvel gerar a figura PNG.");
  return bytes;
}

QByteArray Svg(const GeometriaGrafico& g) {
  QByteArray bytes;
  QBuffer destino(&bytes);
  destino.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&destino);
  // Size and view box both equal the layout, so one layout unit is one SVG unit and
  // PintarGrafico's scale comes out as 1.
  svg.setSize(QSize(static_cast<int>(kLarguraGrafico), static_cast<int>(kAlturaGrafico)));
  svg.setViewBox(QRectF(0, 0, kLarguraGrafico, kAlturaGrafico));
  svg.setResolution(96);
  svg.setTitle(TituloDocumento());
  svg.setDescription(QStringLiteral("Tormalis RS"));
  QPainter pintor;
  if (!pintor.begin(&svg)) throw Erro("N\xE3o foi poss\xEDvel gerar a figura SVG.");
  PintarGrafico(pintor, g, QRectF(0, 0, kLarguraGrafico, kAlturaGrafico));
  pintor.end();
  return bytes;
}

QByteArray Pdf(const GeometriaGrafico& g) {
  QByteArray bytes;
  QBuffer destino(&bytes);
  destino.open(QIODevice::WriteOnly);
  {
    // The writer and its painter live in an inner block, so both are destroyed before the buffer's
    // bytes are returned.
    QPdfWriter pdf(&destino);
    pdf.setResolution(kResolucaoPdf);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                  QMarginsF(kMargemPdfMm, kMargemPdfMm, kMargemPdfMm, kMargemPdfMm),
                                  QPageLayout::Millimeter));
    pdf.setTitle(TituloDocumento());
    pdf.setCreator(QStringLiteral("Tormalis RS"));
    QPainter pintor;
    if (!pintor.begin(&pdf)) throw Erro("N\xE3o foi poss\xEDvel gerar a figura PDF.");
    // The target is the page's printable rectangle in dots; with the figures above, the height
    // limits the scale (4488 / 780 ≈ 5.75 against 6543 / 1000 ≈ 6.54), so the chart is centred
    // across the width.
    PintarGrafico(pintor, g, QRectF(QPointF(0, 0), pdf.pageLayout().paintRectPixels(kResolucaoPdf).size()));
    if (!pintor.end()) throw Erro("N\xE3o foi poss\xEDvel gerar a figura PDF.");
  }
  return bytes;
}

// Only ASCII letters are lowered, byte by byte; other bytes, including those of UTF-8 sequences,
// pass unchanged.
std::string Minusculas(std::string texto) {
  for (char& c : texto)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return texto;
}

}  // namespace

void PintarGrafico(QPainter& pintor, const GeometriaGrafico& g, const QRectF& destino) {
  // save and restore leave the caller's pen, font and transform as they were.
  pintor.save();
  pintor.fillRect(destino, Qt::white);
  // One scale for both axes keeps the layout's proportions: a 500 by 780 target gives min(0.5, 1)
  // = 0.5, a 500 by 390 chart shifted down by 195 to sit in the middle.
  const double escala = std::min(destino.width() / kLarguraGrafico, destino.height() / kAlturaGrafico);
  pintor.translate(destino.center().x() - escala * kLarguraGrafico / 2,
                   destino.center().y() - escala * kAlturaGrafico / 2);
  pintor.scale(escala, escala);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setRenderHint(QPainter::TextAntialiasing);

  // The drawing order sets what covers what: background rectangles, lines, bars, whiskers over the
  // bars, and texts last on top.
  pintor.setPen(Qt::NoPen);
  for (const RetanguloGrafico& r : g.retangulos) pintor.fillRect(r.retangulo, r.cor);
  for (const LinhaGrafico& l : g.linhas) {
    pintor.setPen(QPen(l.cor, l.largura));
    pintor.drawLine(l.linha);
  }
  pintor.setPen(Qt::NoPen);
  for (const BarraGrafico& b : g.barras) pintor.fillRect(b.retangulo, b.cor);
  for (const LinhaGrafico& l : g.bigodes) {
    pintor.setPen(QPen(l.cor, l.largura));
    pintor.drawLine(l.linha);
  }
  for (const TextoGrafico& t : g.textos) {
    pintor.setFont(FonteGrafico(t.tamanho, t.negrito));
    pintor.setPen(t.cor);
    pintor.drawText(t.caixa, t.alinhamento, t.texto);
  }
  pintor.restore();
}

QImage ImagemGrafico(const GeometriaGrafico& g, double escala) {
  QImage imagem(static_cast<int>(std::lround(kLarguraGrafico * escala)),
                static_cast<int>(std::lround(kAlturaGrafico * escala)), QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QPainter pintor(&imagem);
  PintarGrafico(pintor, g, QRectF(QPointF(0, 0), QSizeF(imagem.size())));
  return imagem;
}

std::string BytesGrafico(const GeometriaGrafico& g, FormatoGrafico formato) {
  switch (formato) {
    case FormatoGrafico::Png: return Png(g).toStdString();
    case FormatoGrafico::Svg: return Svg(g).toStdString();
    case FormatoGrafico::Pdf: return Pdf(g).toStdString();
  }
  // Each case returns, so this is reached only for a value outside the enumeration.
  throw Erro("Formato de figura desconhecido.");
}

FormatoGrafico FormatoPeloNome(const std::string& caminho) {
  const std::size_t ponto = caminho.rfind('.');
  const std::size_t barra = caminho.rfind('/');
  // The extension counts only when the last dot follows the last '/': in "dados.v2/figura" the dot
  // comes first, the extension is empty and the name is refused.
  const std::string extensao = ponto == std::string::npos || (barra != std::string::npos && ponto < barra)
                                   ? std::string()
                                   : Minusculas(caminho.substr(ponto));
  if (extensao == ".png") return FormatoGrafico::Png;
  if (extensao == ".svg") return FormatoGrafico::Svg;
  if (extensao == ".pdf") return FormatoGrafico::Pdf;
  throw Erro("O nome da figura deve terminar em .png, .svg ou .pdf: \"" + Utf8ParaCp1252(caminho) + "\".");
}

void GravarGrafico(const std::string& caminho, const DadosGrafico& dados) {
  // The format is settled from the name first, so a wrong extension raises before the layout is
  // built or anything is written.
  const FormatoGrafico formato = FormatoPeloNome(caminho);
  GravarArquivoAtomico(caminho, BytesGrafico(MontarGrafico(dados), formato));
}

}  // namespace tormalis
