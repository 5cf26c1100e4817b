// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyword index of the HTML help document: the links of its
// <ul class="indice"> list, each a keyword and the anchor it leads to.
#include <QString>
#include <vector>

namespace tormalis {

struct PalavraChave {
  QString palavra;
  QString ancora;
  bool operator==(const PalavraChave&) const = default;
};

// The index entries in the document's order.
std::vector<PalavraChave> LerIndiceAjuda(const QString& html);

// The document's bytes as text, honouring its meta charset (UTF-8 without one).
QString DecodificarHtml(const QByteArray& bytes);

// Folds case and drops accents, so "agua" finds "Água": the shared folding
// of the code page's letters (leitura/SemAcentos.h), Unicode decomposition
// for any other letter.
QString ChaveBusca(const QString& texto);

}  // namespace tormalis
