// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The altitude box: an integer with up and down arrows, no range of its own,
// steps of 1. Its value is its text read as a decimal integer, or 0 when the
// text is not one; valueChanged follows the text as it is typed.
#include <QSpinBox>

namespace tormalis {

class EditGiro : public QSpinBox {
 public:
  explicit EditGiro(QWidget* pai);

 protected:
  QValidator::State validate(QString& texto, int& posicao) const override;
  int valueFromText(const QString& texto) const override;
  void fixup(QString& texto) const override;
};

}  // namespace tormalis
