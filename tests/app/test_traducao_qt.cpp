// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Portuguese once the translation is installed: what the
// user reads on the standard buttons, in the print dialog and in the context
// menu of an edit.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <memory>

#include <gtest/gtest.h>

#include "app/TraducaoQt.h"

using namespace tormalis;

namespace {

class TraducaoQt : public ::testing::Test {
 protected:
  // The translation is installed once for the whole suite, and a failure to install it is reported
  // there.
  static void SetUpTestSuite() { ASSERT_TRUE(InstalarTraducaoQt(*QCoreApplication::instance())); }
};

// Collects the text of every action except separators. The '&' mnemonics are removed and
// everything after a tab is cut, so "&Copiar\tCtrl+C" becomes "Copiar".
QStringList Textos(QMenu& menu) {
  QStringList textos;
  for (QAction* acao : menu.actions())
    if (!acao->isSeparator()) textos << acao->text().remove(u'&').section(u'\t', 0, 0);
  return textos;
}

}  // namespace

TEST_F(TraducaoQt, BotoesPadraoEmPortugues) {
  // Ok is placed in the box but its text is not compared.
  QDialogButtonBox botoes(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                          QDialogButtonBox::No | QDialogButtonBox::Close);
  EXPECT_EQ(botoes.button(QDialogButtonBox::Cancel)->text().remove(u'&'), "Cancelar");
  EXPECT_EQ(botoes.button(QDialogButtonBox::Yes)->text().remove(u'&'), "Sim");
  EXPECT_EQ(botoes.button(QDialogButtonBox::No)->text().remove(u'&'), QString::fromUtf8("Não"));
  EXPECT_EQ(botoes.button(QDialogButtonBox::Close)->text().remove(u'&'), "Fechar");
}

TEST_F(TraducaoQt, MenuDeContextoDasCaixasEmPortugues) {
  QLineEdit edit(QStringLiteral("texto"));
  std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  const QStringList textos = Textos(*menu);
  for (const char* esperado :
       {"Desfazer", "Refazer", "Recortar", "Copiar", "Colar", "Excluir", "Selecionar tudo"})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado)))
        << esperado << " in " << textos.join(", ").toStdString();
}

TEST_F(TraducaoQt, DialogoDeImpressaoEmPortugues) {
  QPrinter impressora;
  QPrintDialog dialogo(&impressora);
  // Besides the title, every push button's text with mnemonics removed must include the Portuguese
  // words and neither English one.
  EXPECT_EQ(dialogo.windowTitle(), "Imprimir");
  // Its buttons and labels, as the user reads them.
  QStringList textos;
  for (QPushButton* botao : dialogo.findChildren<QPushButton*>()) textos << botao->text().remove(u'&');
  EXPECT_TRUE(textos.contains("Imprimir")) << textos.join(", ").toStdString();
  EXPECT_TRUE(textos.contains("Cancelar")) << textos.join(", ").toStdString();
  EXPECT_FALSE(textos.contains("Print")) << textos.join(", ").toStdString();
  EXPECT_FALSE(textos.contains("Cancel")) << textos.join(", ").toStdString();
}
