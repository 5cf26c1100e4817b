#include "app/IndiceAjuda.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocumentFragment>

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
      const QString palavra =
          QTextDocumentFragment::fromHtml(achado.captured(2)).toPlainText().simplified();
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
  for (const QChar c : texto.normalized(QString::NormalizationForm_D))
    if (c.category() != QChar::Mark_NonSpacing) chave.append(c);
  return chave.toCaseFolded();
}

}  // namespace tormalis
