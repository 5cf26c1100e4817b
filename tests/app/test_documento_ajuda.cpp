// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "app/Ajuda.h"
#include "app/IndiceAjuda.h"

using namespace tormalis;

namespace {

// Returns the whole file, or an empty array when the file cannot be opened. A missing file
// therefore shows up as an empty result rather than an error.
QByteArray Ler(const QString& caminho) {
  QFile arquivo(caminho);
  return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// TORMALIS_FONTE and TORMALIS_BUILD must expand to string literals, since each is joined to the
// literal after it inside QStringLiteral.
const QString kFonte = QStringLiteral(TORMALIS_FONTE "/src/app/ajuda/Ajuda.html");
const QString kInstalado = QStringLiteral(TORMALIS_BUILD "/Ajuda.html");

QSet<QString> Ancoras(const QString& html) {
  // The pattern is case-sensitive and needs exactly `<a name="...">`, so an anchor spelled in
  // capitals or with other attributes is not collected.
  static const QRegularExpression nome(QStringLiteral("<a name=\"([^\"]+)\">"));
  QSet<QString> ancoras;
  for (auto m = nome.globalMatch(html); m.hasNext();) ancoras.insert(m.next().captured(1));
  return ancoras;
}

}  // namespace

TEST(DocumentoAjuda, FicaAoLadoDoPrograma) {
  const QByteArray fonte = Ler(kFonte);
  // The non-empty check comes first, so that two missing files do not pass by comparing equal.
  ASSERT_FALSE(fonte.isEmpty());
  EXPECT_EQ(Ler(kInstalado), fonte);
}

TEST(DocumentoAjuda, TemConteudoTopicoSeteEIndiceQueLevaAAlgumLugar) {
  // The text is decoded by the document's own charset before it is searched. There must be at
  // least 20 index entries, and each must lead to an anchor that exists.
  const QString html = DecodificarHtml(Ler(kFonte));
  const QSet<QString> ancoras = Ancoras(html);
  EXPECT_TRUE(ancoras.contains("conteudo"));
  EXPECT_TRUE(ancoras.contains(AncoraContexto(7)));
  const auto indice = LerIndiceAjuda(html);
  EXPECT_GE(indice.size(), 20u);
  for (const auto& entrada : indice)
    EXPECT_TRUE(ancoras.contains(entrada.ancora)) << entrada.palavra.toStdString();
  // Every internal link of the document leads to an anchor of it.
  static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
  for (auto m = link.globalMatch(html); m.hasNext();) {
    const QString alvo = m.next().captured(1);
    EXPECT_TRUE(ancoras.contains(alvo)) << alvo.toStdString();
  }
}

TEST(DocumentoAjuda, DizOQueAJanelaDeConsultaMostra) {
  QTextBrowser leitor;
  // Loading through QTextBrowser and taking the plain text checks the text as rendered, with tags
  // and entities resolved. This is why "KE>25" and the minus sign in "MJ ha−1" are looked for as
  // the reader sees them.
  leitor.setSource(QUrl::fromLocalFile(kFonte));
  const QString texto = leitor.toPlainText();
  for (const char* trecho : {"Conteúdo",
                             "Municípios",
                             "Latitude",
                             "Longitude",
                             "Altitude",
                             "27°05'01\"",
                             "33°45'00\"",
                             "49°41'30\"",
                             "57°38'29\"",
                             "mão",
                             "mira",
                             "Janeiro",
                             "Dezembro",
                             "Anual",
                             "KE>25",
                             "EI30",
                             "MJ ha−1",
                             "MJ mm ha−1 h−1",
                             "Foster et al. (1981)",
                             "Wagner & Massambani (1988)",
                             "Journal of Soil and Water Conservation",
                             "Revista Brasileira de Ciência do Solo",
                             "Relatório",
                             "Imprimir",
                             "demonstração",
                             "normais climatológicas",
                             "W1.txt",
                             "maxt.txt",
                             "Dados"}) {
    EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho;
  }
}
