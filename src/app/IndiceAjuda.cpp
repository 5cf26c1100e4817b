// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/IndiceAjuda.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocumentFragment>
#include <string>

#include "base/Cp1252.h"
#include "leitura/SemAcentos.h"

namespace tormalis {

std::vector<PalavraChave> LerIndiceAjuda(const QString& html) {
  static const QRegularExpression lista(
      QLatin1String(R"re(<ul\s+class\s*=\s*"indice"\s*>(.*?)</ul>)re"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression link(
      QLatin1String(R"re(<a\s+href\s*=\s*"#([^"]+)"\s*>(.*?)</a>)re"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);

  std::vector<PalavraChave> indice;
  for (auto bloco = lista.globalMatch(html); bloco.hasNext();) {
    const QString conteudo = bloco.next().captured(1);
    for (auto item = link.globalMatch(conteudo); item.hasNext();) {
      const auto achado = item.next();
      // The keyword may carry markup and entities (KE&gt;25, EI<sub>30</sub>).
      const QString palavra = QTextDocumentFragment::fromHtml(achado.captured(2)).toPlainText().simplified();
      if (!palavra.isEmpty()) indice.push_back({palavra, achado.captured(1)});
    }
  }
  return indice;
}

QString DecodificarHtml(const QByteArray& bytes) {
  QStringDecoder decodificador = QStringDecoder::decoderForHtml(bytes);
  if (!decodificador.isValid()) decodificador = QStringDecoder(QStringDecoder::Utf8);
  return decodificador.decode(bytes);
}

QString ChaveBusca(const QString& texto) {
  QString chave;
  for (const QChar c : texto) {
    // A character of the code page folds by the shared table; any other
    // (letters of other alphabets) by Unicode decomposition.
    const std::string byte = Utf8ParaCp1252(QString(c).toStdString());
    if (byte != "?" || c == QLatin1Char('?')) {
      chave += QString::fromStdString(Cp1252ParaUtf8(SemAcentos(byte)));
      continue;
    }
    for (const QChar parte : QString(c).normalized(QString::NormalizationForm_D))
      if (parte.category() != QChar::Mark_NonSpacing) chave += parte.toCaseFolded();
  }
  return chave;
}

}  // namespace tormalis
