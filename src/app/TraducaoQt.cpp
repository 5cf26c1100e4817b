// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TraducaoQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tormalis {

bool InstalarTraducaoQt(QCoreApplication& aplicacao) {
  // qtbase_pt_BR.qm, whatever the machine's own language: the program speaks
  // Portuguese only.
  auto* traducao = new QTranslator(&aplicacao);
  if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traducao;
    return false;
  }
  return QCoreApplication::installTranslator(traducao);
}

}  // namespace tormalis
