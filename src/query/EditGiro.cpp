// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/EditGiro.h"

#include <QLineEdit>
#include <limits>

#include "base/Plataforma.h"
#include "leitura/Coordenadas.h"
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
    const int valor = StrToInt(DeQString(texto));
    grandeDemais_.clear();
    return valor;
  } catch (const Erro&) {
    // Digits beyond the integer's range: kept, so the box does not show
    // a 0 that nobody typed.
    bool digitos = false;
    for (QChar c : texto) digitos = digitos || c.isDigit();
    if (digitos)
      grandeDemais_ = texto;
    else
      grandeDemais_.clear();
    return 0;
  }
}

QString EditGiro::textFromValue(int valor) const {
  if (valor == 0 && !grandeDemais_.isEmpty()) return grandeDemais_;
  return QSpinBox::textFromValue(valor);
}

void EditGiro::fixup(QString& /*texto*/) const {}

int32_t EditGiro::Valor() const {
  if (grandeDemais_.isEmpty()) return value();
  return ValorCaixaAltitude(LerAltitude(DeQString(grandeDemais_)));
}

void EditGiro::DefinirValor(int32_t metros) {
  grandeDemais_.clear();
  setValue(metros);
}

void EditGiro::DefinirTexto(const QString& texto) {
  grandeDemais_.clear();
  lineEdit()->setText(texto);
  // Read as if typed, so the value follows the text.
  setValue(valueFromText(texto));
}

void EditGiro::stepBy(int passos) {
  grandeDemais_.clear();
  QSpinBox::stepBy(passos);
}

}  // namespace tormalis
