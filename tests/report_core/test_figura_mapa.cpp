// SPDX-License-Identifier: GPL-3.0-or-later
// The map picture of the report: its size texts and the marked point.
#include <QImage>
#include <string>

#include <gtest/gtest.h>

#include "report_core/FiguraMapa.h"
#include "tests/report_core/AjudaRelatorio.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

using teste::ExportadorFixo;
using teste::PastaTemporaria;

class FiguraMapa : public ::testing::Test {
 protected:
  // The picture line for a picture of the given size, written to the folder.
  std::string Linha(int largura, int altura) {
    const QSize tamanho = EscreverFiguraMapa(visao, pasta.Texto(), ExportadorFixo(largura, altura));
    EXPECT_EQ(tamanho, QSize(largura, altura));
    return LinhaFiguraMapa(pasta.Texto() + "imagemRS.bmp", tamanho);
  }
  QImage Figura() const { return QImage(QString::fromStdString(pasta.Texto() + "imagemRS.bmp")); }

  PastaTemporaria pasta;
  VisaoRelatorio visao = teste::VisaoExemplo();
};

TEST_F(FiguraMapa, AlturaELarguraDoTamanhoDaFigura) {
  const struct {
    int largura, altura;
    const char *h, *w;
  } casos[] = {{450, 450, "264", "264"}, {449, 452, "265", "264"}, {20000, 3, "1", "1176"}};
  for (const auto& c : casos) {
    EXPECT_EQ(Linha(c.largura, c.altura), "<CENTER><img src=\"" + pasta.Texto() + "imagemRS.bmp\" height=\"" +
                                              c.h + "\" width=\"" + c.w + "\" /></CENTER>")
        << c.largura << " x " << c.altura;
  }
}

TEST_F(FiguraMapa, DiscoPretoNoPontoDaMira) {
  visao.ExLeft = 105;
  visao.EyTop = 208;
  Linha(450, 450);
  const QImage figura = Figura();
  ASSERT_EQ(figura.size(), QSize(450, 450));
  // Bounding box 97..102 x 197..202: the six-pixel disc without its
  // corners, in a white surround; '#' black, '.' white, '?' anything else.
  std::string regiao;
  for (int y = 195; y <= 204; ++y) {
    for (int x = 95; x <= 104; ++x) {
      const QColor cor = figura.pixelColor(x, y);
      regiao += cor == Qt::black ? '#' : cor == Qt::white ? '.' : '?';
    }
    regiao += '\n';
  }
  EXPECT_EQ(regiao,
            "..........\n"
            "..........\n"
            "...####...\n"
            "..######..\n"
            "..######..\n"
            "..######..\n"
            "..######..\n"
            "...####...\n"
            "..........\n"
            "..........\n");
  EXPECT_EQ(figura.pixelColor(100, 200), QColor(Qt::black));
  EXPECT_EQ(figura.pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(FiguraMapa, PontoNaBordaNaoFalha) {
  visao.ExLeft = 3;
  visao.EyTop = 500;
  Linha(450, 450);
  EXPECT_EQ(Figura().pixelColor(449, 449), QColor(Qt::white));
}

}  // namespace
}  // namespace tormalis
