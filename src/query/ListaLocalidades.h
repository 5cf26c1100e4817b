// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The municipality list. Its type-ahead reads names as a person types them:
// case and accents do not matter, so "Sao Borja" finds São Borja.
#include <QElapsedTimer>
#include <QListWidget>
#include <QString>

namespace tormalis {

class ListaLocalidades : public QListWidget {
 public:
  explicit ListaLocalidades(QWidget* pai);

  // The first entry that starts with the letters typed in quick succession,
  // case and accents ignored; nothing changes when none does.
  void keyboardSearch(const QString& texto) override;

 private:
  QString digitado_;
  QElapsedTimer relogio_;
};

}  // namespace tormalis
