// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/ListaLocalidades.h"

#include <QApplication>
#include <string>

#include "leitura/SemAcentos.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {

ListaLocalidades::ListaLocalidades(QWidget* pai) : QListWidget(pai) {}

void ListaLocalidades::keyboardSearch(const QString& texto) {
  if (texto.isEmpty()) return;
  // Letters typed within the toolkit's interval make one name, as Qt's own
  // search does; a pause starts a new one.
  const bool seguido = relogio_.isValid() && relogio_.elapsed() <= QApplication::keyboardInputInterval();
  relogio_.restart();
  digitado_ = seguido ? digitado_ + texto : texto;
  const std::string procurado = SemAcentos(DeQString(digitado_));
  for (int i = 0; i < count(); ++i) {
    if (SemAcentos(DeQString(item(i)->text())).rfind(procurado, 0) == 0) {
      if (i != currentRow() || !item(i)->isSelected()) setCurrentRow(i);
      return;
    }
  }
}

}  // namespace tormalis
