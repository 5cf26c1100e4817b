// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/EditMascara.h"

#include <QFocusEvent>
#include <QValidator>

#include "texto_qt/TextoQt.h"

namespace tormalis {
namespace {

// "#" takes a digit, "+" or "-" and may stay empty; the rest are separators.
const QString kMascara = QStringLiteral("##\u00B0##'##\"");
constexpr QChar kBrancoEdicao = u'_';
constexpr QChar kBrancoRepouso = u' ';
constexpr int kTamanhoDMS = 9;

// The mask's "#" takes any Unicode number ("\u00BD", "\u00B2", digits of other
// scripts); the DMS text takes only 0 to 9. Refusing the others here covers
// typing and pasting alike.
class SoDigitosAscii : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& texto, int& /*posicao*/) const override {
    for (QChar c : texto)
      if (c.isNumber() && (c < u'0' || c > u'9')) return Invalid;
    return Acceptable;
  }
};

}  // namespace

EditMascara::EditMascara(QWidget* pai) : QLineEdit(pai) {
  MarcarVazias(false);
  setMaxLength(kTamanhoDMS);
  setValidator(new SoDigitosAscii(this));
}

void EditMascara::MarcarVazias(bool marcar) {
  // The blank character only shows empty positions while editing; changing
  // it keeps what was typed and where the cursor stands.
  const QString texto = displayText();
  const int cursor = cursorPosition();
  const QChar antigo = marcar ? kBrancoRepouso : kBrancoEdicao;
  const QChar novo = marcar ? kBrancoEdicao : kBrancoRepouso;
  setInputMask(kMascara + u';' + novo);
  QString convertido = texto;
  if (!convertido.isEmpty()) {
    convertido.replace(antigo, novo);
    setText(convertido);
  }
  setCursorPosition(cursor);
}

std::string EditMascara::Texto() const {
  // text() drops empty positions, so read what is shown and turn the blank
  // character back into blanks.
  QString texto = displayText();
  texto.replace(kBrancoEdicao, kBrancoRepouso);
  return DeQString(texto);
}

void EditMascara::DefinirTexto(const std::string& dms) {
  QString texto = ParaQString(dms);
  texto.replace(kBrancoRepouso, inputMask().endsWith(kBrancoEdicao) ? kBrancoEdicao : kBrancoRepouso);
  setText(texto);
}

void EditMascara::focusInEvent(QFocusEvent* evento) {
  MarcarVazias(true);
  QLineEdit::focusInEvent(evento);
}

void EditMascara::focusOutEvent(QFocusEvent* evento) {
  MarcarVazias(false);
  QLineEdit::focusOutEvent(evento);
}

}  // namespace tormalis
