// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages of a PDF file as a reader sees them: rendered by pdftoppm
// (poppler-utils) into pictures, and compared pixel by pixel. For tests that
// run with Qt; header only, since the shared fixtures library has no Qt.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/PastaTemporaria.h"

namespace tormalis::teste {

// Whether pdftoppm is there to render pages.
inline bool HaRenderizadorPdf() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// Every page of the file at the resolution given, in order; none when the
// file cannot be rendered.
inline std::vector<QImage> PaginasDoPdf(const std::string& pdf, int dpi) {
  const PastaTemporaria pasta;
  QProcess processo;
  processo.start(
      QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QString::fromStdString(pdf),
       QString::fromStdString((pasta.Caminho() / "pagina").string())});
  if (!processo.waitForFinished(60000) || processo.exitCode() != 0) return {};
  QStringList nomes = QDir(QString::fromStdString(pasta.Caminho().string()))
                          .entryList({QStringLiteral("pagina*.png")}, QDir::Files, QDir::Name);
  std::vector<QImage> paginas;
  for (const QString& nome : nomes)
    paginas.emplace_back(QString::fromStdString((pasta.Caminho() / nome.toStdString()).string()));
  return paginas;
}

struct DiferencaImagens {
  int pixels = 0;  // pixels differing by more than the tolerance in a channel
  QRect onde;      // the box around them
};

// Pixel by pixel, both pictures of the same size; rows in mascara are left out.
inline DiferencaImagens Comparar(const QImage& a, const QImage& b, int tolerancia, QRect mascara = {}) {
  DiferencaImagens d;
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  for (int linha = 0; linha < std::min(x.height(), y.height()); ++linha) {
    for (int coluna = 0; coluna < std::min(x.width(), y.width()); ++coluna) {
      if (mascara.contains(coluna, linha)) continue;
      const QRgb p = x.pixel(coluna, linha), q = y.pixel(coluna, linha);
      const int maior = std::max(
          {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
      if (maior > tolerancia) {
        ++d.pixels;
        d.onde |= QRect(coluna, linha, 1, 1);
      }
    }
  }
  return d;
}

// How many pixels of the picture are near the colour.
inline int PixelsDaCor(const QImage& imagem, QRgb cor, int tolerancia = 40) {
  const QImage x = imagem.convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int linha = 0; linha < x.height(); ++linha)
    for (int coluna = 0; coluna < x.width(); ++coluna) {
      const QRgb p = x.pixel(coluna, linha);
      if (std::abs(qRed(p) - qRed(cor)) <= tolerancia && std::abs(qGreen(p) - qGreen(cor)) <= tolerancia &&
          std::abs(qBlue(p) - qBlue(cor)) <= tolerancia)
        ++n;
    }
  return n;
}

}  // namespace tormalis::teste
