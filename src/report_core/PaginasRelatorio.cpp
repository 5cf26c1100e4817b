// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_core/PaginasRelatorio.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>
#include <QUrl>
#include <algorithm>
#include <limits>
#include <memory>

#include "base/Erros.h"
#include "report_core/MarcacaoVisualizador.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {
namespace {

// The resolution of the printer's high-resolution PDF, so that a page laid
// out for the PDF file and for the printer is the same page.
constexpr int kResolucaoPdf = 1200;

}  // namespace

void CarregarDocumentoRelatorio(QTextDocument& documento, std::string_view html, const std::string& pasta) {
  QFont fonte(QStringLiteral("Times New Roman"), 12);
  fonte.setStyleHint(QFont::Serif);
  documento.setDefaultFont(fonte);
  // Words break only between them, as in a browser: a narrow column grows
  // to its longest word instead of splitting it.
  QTextOption opcao = documento.defaultTextOption();
  opcao.setWrapMode(QTextOption::WordWrap);
  documento.setDefaultTextOption(opcao);
  documento.setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(pasta)));
  // The file's bytes are Windows-1252 whatever the locale.
  documento.setHtml(ParaQString(AdaptarMarcacaoAoVisualizador(html)));
}

int PaginarRelatorio(const QTextDocument& documento, QPagedPaintDevice& dispositivo, int primeira,
                     int ultima) {
  dispositivo.setPageMargins(QMarginsF(kMargemPaginaMm, kMargemPaginaMm, kMargemPaginaMm, kMargemPaginaMm),
                             QPageLayout::Millimeter);
  // A copy laid out on the device's page; the margins are the device's.
  std::unique_ptr<QTextDocument> copia(documento.clone());
  // A copy keeps no base: without it a picture named beside the document
  // would not be found.
  copia->setBaseUrl(documento.baseUrl());
  copia->documentLayout()->setPaintDevice(&dispositivo);
  const QSizeF pagina = dispositivo.pageLayout().paintRectPixels(dispositivo.logicalDpiX()).size();
  copia->setPageSize(pagina);

  primeira = std::max(primeira, 1);
  ultima = std::min(ultima, copia->pageCount());
  if (primeira > ultima) return 0;
  QPainter pintor;
  if (!pintor.begin(&dispositivo)) throw Erro("N\xE3o foi poss\xEDvel iniciar a impress\xE3o.");
  for (int p = primeira; p <= ultima; ++p) {
    if (p > primeira) dispositivo.newPage();
    pintor.save();
    const QRectF corte(0, (p - 1) * pagina.height(), pagina.width(), pagina.height());
    pintor.translate(0, -corte.top());
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.clip = corte;
    contexto.palette.setColor(QPalette::Text, Qt::black);
    pintor.setClipRect(corte);
    copia->documentLayout()->draw(&pintor, contexto);
    pintor.restore();
  }
  if (!pintor.end()) throw Erro("N\xE3o foi poss\xEDvel concluir a impress\xE3o.");
  return ultima - primeira + 1;
}

std::string PdfDoRelatorio(const QTextDocument& documento) {
  QByteArray bytes;
  QBuffer destino(&bytes);
  destino.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&destino);
    pdf.setResolution(kResolucaoPdf);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setTitle(documento.metaInformation(QTextDocument::DocumentTitle));
    pdf.setCreator(QStringLiteral("Tormalis RS"));
    PaginarRelatorio(documento, pdf, 1, std::numeric_limits<int>::max());
  }
  return bytes.toStdString();
}

}  // namespace tormalis
