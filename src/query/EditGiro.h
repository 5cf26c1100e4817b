// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The altitude box: an integer with up and down arrows, no range of its own,
// steps of 1. Its value is its text read as a decimal integer, or 0 when the
// text is not one; valueChanged follows the text as it is typed. A number
// too large for the box is not taken for 0: the box keeps showing it, and
// Valor refuses it.
#include <QSpinBox>
#include <QString>
#include <cstdint>

namespace tormalis {

class EditGiro : public QSpinBox {
 public:
  explicit EditGiro(QWidget* pai);

  // The value for a query: the text as the command line reads an altitude,
  // a negative one made 0; a number too large raises EEntradaInvalida with
  // the command line's message. A text without digits is 0.
  int32_t Valor() const;
  // Sets the value from code, forgetting a number too large typed before.
  void DefinirValor(int32_t metros);
  // Puts a text back as it was shown (the pointer's tracking undone).
  void DefinirTexto(const QString& texto);

  void stepBy(int passos) override;
  using QSpinBox::lineEdit;

 protected:
  QValidator::State validate(QString& texto, int& posicao) const override;
  int valueFromText(const QString& texto) const override;
  QString textFromValue(int valor) const override;
  void fixup(QString& texto) const override;

 private:
  // The digits typed that no 32-bit integer holds; empty when none.
  mutable QString grandeDemais_;
};

}  // namespace tormalis
