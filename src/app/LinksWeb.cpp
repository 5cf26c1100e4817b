// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LinksWeb.h"

#include <QDesktopServices>
#include <QUrl>

#ifndef TORMALIS_URL_VANTRO
#error "TORMALIS_URL_VANTRO is set by the build"
#endif
#ifndef TORMALIS_URL_QUELMA
#error "TORMALIS_URL_QUELMA is set by the build"
#endif

namespace tormalis {

QString EnderecoVantro() { return QStringLiteral(TORMALIS_URL_VANTRO); }

QString EnderecoQuelma() { return QStringLiteral(TORMALIS_URL_QUELMA); }

void AbrirEndereco(const QString& endereco) {
  const QUrl url(endereco, QUrl::StrictMode);
  // A web address only: a mistyped setting must not start a local program.
  if (!url.isValid() || url.host().isEmpty()) return;
  if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return;
  QDesktopServices::openUrl(url);
}

}  // namespace tormalis
