// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/ImagemSobre.h"
#include "app/Sobre.h"
#include "model/IdentidadeRedes.h"

using namespace tormalis;

namespace {

// The picture label is found by its object name. A null result makes the ASSERT in the first test
// stop instead of dereferencing it.
QLabel* Imagem(TFSobreErosividade& caixa) { return caixa.findChild<QLabel*>("Image1"); }

}  // namespace

TEST(Sobre, CaixaSemBordaCheiaDaSuaFigura) {
  TFSobreErosividade caixa(nullptr);
  caixa.show();
  // The box is frameless and exactly 558×341. The label covers it from the origin. The pixmap is
  // 559×340, one pixel off each way, and the top-left alignment fixes where it sits.
  EXPECT_EQ(caixa.size(), QSize(558, 341));
  EXPECT_TRUE(caixa.windowFlags().testFlag(Qt::FramelessWindowHint));
  ASSERT_NE(Imagem(caixa), nullptr);
  EXPECT_EQ(Imagem(caixa)->geometry(), QRect(0, 0, 558, 341));
  EXPECT_EQ(Imagem(caixa)->pixmap().size(), QSize(559, 340));
  EXPECT_EQ(Imagem(caixa)->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

TEST(Sobre, FechaComQualquerTeclaQueDigitaUmCaractere) {
  // Return, Enter, Escape, letters, a digit and Space each close the box with the result Rejected.
  // A fresh box is made for every key.
  for (Qt::Key tecla :
       {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_A, Qt::Key_Z, Qt::Key_5, Qt::Key_Space}) {
    TFSobreErosividade caixa(nullptr);
    caixa.show();
    QTest::keyClick(&caixa, tecla);
    EXPECT_FALSE(caixa.isVisible()) << "key " << tecla;
    EXPECT_EQ(caixa.result(), QDialog::Rejected) << "key " << tecla;
  }
}

TEST(Sobre, FicaAbertaComTeclasQueNaoDigitamNada) {
  // Arrow, function, modifier and Home keys type nothing and leave the box open.
  for (Qt::Key tecla : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_F1, Qt::Key_F5,
                        Qt::Key_Shift, Qt::Key_Control, Qt::Key_Home}) {
    TFSobreErosividade caixa(nullptr);
    caixa.show();
    QTest::keyClick(&caixa, tecla);
    EXPECT_TRUE(caixa.isVisible()) << "key " << tecla;
  }
}

TEST(Sobre, FechaComUmCliqueEmQualquerLugar) {
  // The clicks use both buttons at several points. The points include the first and last pixels of
  // the label, (1,1) and (557,340), and its centre.
  for (QPoint ponto : {QPoint(1, 1), QPoint(279, 170), QPoint(557, 340), QPoint(400, 250)}) {
    for (Qt::MouseButton botao : {Qt::LeftButton, Qt::RightButton}) {
      TFSobreErosividade caixa(nullptr);
      caixa.show();
      QTest::mouseClick(Imagem(caixa), botao, {}, ponto);
      EXPECT_FALSE(caixa.isVisible()) << ponto.x() << "," << ponto.y();
    }
  }
}

TEST(Sobre, UmaTeclaEncerraAExibicaoModal) {
  TFSobreErosividade caixa(nullptr);
  // The key is sent from a zero-delay single shot, so it arrives inside exec()'s modal loop.
  // exec() then returns Rejected instead of blocking the test.
  QTimer::singleShot(0, &caixa, [&] { QTest::keyClick(&caixa, Qt::Key_Escape); });
  EXPECT_EQ(caixa.exec(), QDialog::Rejected);
}

TEST(Sobre, UmCliqueEncerraAExibicaoModal) {
  TFSobreErosividade caixa(nullptr);
  QTimer::singleShot(0, &caixa, [&] { QTest::mouseClick(Imagem(caixa), Qt::LeftButton); });
  EXPECT_EQ(caixa.exec(), QDialog::Rejected);
}

TEST(ImagemSobre, LinhaDaVersaoNomeiaALicenca) {
  EXPECT_TRUE(LinhaVersaoSobre().endsWith(QString::fromUtf8("Licença GPL-3.0 ou posterior")))
      << LinhaVersaoSobre().toStdString();
  EXPECT_TRUE(
      LinhaVersaoSobre().startsWith(QString::fromUtf8("Versão ") + QString::fromStdString(VersaoPrograma())));
}

TEST(ImagemSobre, MostraAsFaixasDaBandeiraEOBrasao) {
  const QImage imagem = ImagemSobre();
  ASSERT_EQ(imagem.size(), QSize(kImagemSobreLargura, kImagemSobreAltura));
  // Points of the flag in modules: green above the red band, yellow below it,
  // white inside the ellipse.
  auto cor = [&](double x, double y) {
    // Flag points are given in modules from the flag's origin, then scaled and rounded. For
    // example, (20,10) becomes the pixel (kImagemSobreBandeiraX + 20·kImagemSobreModulo,
    // kImagemSobreBandeiraY + 10·kImagemSobreModulo).
    return imagem.pixelColor(qRound(kImagemSobreBandeiraX + x * kImagemSobreModulo),
                             qRound(kImagemSobreBandeiraY + y * kImagemSobreModulo));
  };
  // Each colour test is a wide channel threshold rather than an exact value, so any shade within
  // the band passes.
  auto verde = [](QColor c) { return c.green() > 100 && c.red() < 60 && c.blue() < 110; };
  auto vermelho = [](QColor c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; };
  auto amarelo = [](QColor c) { return c.red() > 200 && c.green() > 170 && c.blue() < 80; };
  auto branco = [](QColor c) { return c.red() > 230 && c.green() > 230 && c.blue() > 230; };
  EXPECT_TRUE(verde(cor(20, 10)));
  EXPECT_TRUE(verde(cor(180, 3)));
  EXPECT_TRUE(vermelho(cor(20, 100)));
  EXPECT_TRUE(vermelho(cor(180, 20)));
  EXPECT_TRUE(amarelo(cor(190, 130)));
  EXPECT_TRUE(amarelo(cor(100, 137)));
  EXPECT_TRUE(branco(cor(100, 37)));
  EXPECT_TRUE(branco(cor(75, 70)));
  // The emblem's raindrop is blue.
  const QColor gota = imagem.pixelColor(76, 58);
  EXPECT_GT(gota.blue(), gota.red() + 60);
}

// Whether the set carries its intervals, under the flag and inside the box:
// the picture changes there and nowhere above the flag's bottom.
TEST(Sobre, IncertezaSobAbandeira) {
  // Each call builds a fresh box, so its picture is drawn with whatever incerteza line is set at
  // that moment.
  const auto figura = [] {
    TFSobreErosividade caixa(nullptr);
    return Imagem(caixa)->pixmap().toImage();
  };
  DefinirLinhaIncerteza("");
  const QImage sem = figura();
  DefinirLinhaIncerteza("incerteza n\xE3o informada pelo conjunto de redes");
  const QImage com = figura();
  // The line is program-wide state, so it is cleared again for the tests that follow.
  DefinirLinhaIncerteza("");
  int mudados = 0;
  // Every differing pixel must lie at or right of the flag's left edge, and strictly between y =
  // 164 + 140·1.05 = 311 and 341. More than 100 must differ, which proves the line was drawn at
  // all.
  for (int y = 0; y < sem.height(); ++y)
    for (int x = 0; x < sem.width(); ++x)
      if (sem.pixel(x, y) != com.pixel(x, y)) {
        ++mudados;
        EXPECT_GE(x, static_cast<int>(kImagemSobreBandeiraX)) << x << "," << y;
        EXPECT_GT(y, 164 + 140 * 1.05) << x << "," << y;
        EXPECT_LT(y, 341);
      }
  EXPECT_GT(mudados, 100);
}
