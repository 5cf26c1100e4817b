// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/EditGiro.h"

#include <limits>

#include "model/Plataforma.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {

EditGiro::EditGiro(QWidget* pai) : QSpinBox(pai) {
  setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  setSingleStep(1);
  setValue(0);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

QValidator::State EditGiro::validate(QString& texto, int& /*posicao*/) const {
  // Only the keys an integer box takes; any text made of them has a value.
  for (QChar c : texto)
    if (!c.isDigit() && c != u'+' && c != u'-') return QValidator::Invalid;
  return QValidator::Acceptable;
}

int EditGiro::valueFromText(const QString& texto) const {
  try {
    return StrToInt(DeQString(texto));
  } catch (const Erro&) {
    return 0;
  }
}

void EditGiro::fixup(QString& /*texto*/) const {}

}  // namespace tormalis
