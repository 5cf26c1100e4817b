// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/EditMascara.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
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

EditMascara::EditMascara(QWidget* pai, Eixo eixo) : QLineEdit(pai), eixo_(eixo) {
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

void EditMascara::DefinirRecusa(std::function<void(const std::string&)> recusa) {
  recusa_ = std::move(recusa);
}

void EditMascara::Colar(const QString& texto) {
  if (isReadOnly() || !isEnabled()) return;
  const QString aparado = texto.trimmed();
  // The six digits of the positions: the mask takes them as typed.
  static const QRegularExpression kSoPosicoes(QStringLiteral("^[0-9]{6}$"));
  if (kSoPosicoes.match(aparado).hasMatch()) {
    const std::string d = aparado.toStdString();
    DefinirTexto(d.substr(0, 2) + "\xB0" + d.substr(2, 2) + "'" + d.substr(4, 2) + "\"");
    return;
  }
  QString coordenada = aparado;
  // The hemisphere the program writes after its texts: south, and west
  // (O in Portuguese). North or east would be outside the state.
  static const QRegularExpression kHemisferio(QStringLiteral("\\s*([A-Za-z])$"));
  const QRegularExpressionMatch letra = kHemisferio.match(coordenada);
  if (letra.hasMatch()) {
    const QChar h = letra.captured(1).at(0).toUpper();
    const bool proprio = eixo_ == Eixo::Latitude ? h == u'S' : (h == u'O' || h == u'W');
    if (proprio) coordenada.chop(letra.capturedLength(0));
  }
  try {
    DefinirTexto(LerCoordenada(coordenada.toStdString(), eixo_));
    setCursorPosition(0);
  } catch (const Erro& erro) {
    if (recusa_) recusa_(erro.what());
  }
}

void EditMascara::keyPressEvent(QKeyEvent* evento) {
  if (evento == QKeySequence::Paste) {
    Colar(QApplication::clipboard()->text(QClipboard::Clipboard));
    evento->accept();
    return;
  }
  QLineEdit::keyPressEvent(evento);
}

void EditMascara::mouseReleaseEvent(QMouseEvent* evento) {
  if (evento->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
    Colar(QApplication::clipboard()->text(QClipboard::Selection));
    evento->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(evento);
}

void EditMascara::contextMenuEvent(QContextMenuEvent* evento) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's paste goes through the same reading as Ctrl+V.
  for (QAction* item : menu->actions()) {
    if (item->objectName() == QStringLiteral("edit-paste")) {
      item->disconnect();
      connect(item, &QAction::triggered, this,
              [this] { Colar(QApplication::clipboard()->text(QClipboard::Clipboard)); });
    }
  }
  menu->popup(evento->globalPos());
}

void EditMascara::dropEvent(QDropEvent* evento) {
  if (evento->mimeData()->hasText()) {
    Colar(evento->mimeData()->text());
    evento->acceptProposedAction();
    return;
  }
  QLineEdit::dropEvent(evento);
}

}  // namespace tormalis
