// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/PrecedenciaAceleradores.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcutEvent>

namespace tormalis {
namespace {

// For "Latit&ude:" this gives Alt+U. Widgets that are neither labels nor buttons give an empty
// sequence, which matches no shortcut key.
QKeySequence Letra(const QWidget* controle) {
  if (auto* rotulo = qobject_cast<const QLabel*>(controle)) return QKeySequence::mnemonic(rotulo->text());
  if (auto* botao = qobject_cast<const QAbstractButton*>(controle))
    return QKeySequence::mnemonic(botao->text());
  return {};
}

// A label only stands for its buddy, so it counts only while the buddy exists, shows and is
// enabled. The coordinate edits start disabled, so until then their labels' letters are left to
// the menu bar.
bool Usavel(const QWidget* controle) {
  if (!controle->isVisible() || !controle->isEnabled()) return false;
  if (auto* rotulo = qobject_cast<const QLabel*>(controle)) {
    const QWidget* alvo = rotulo->buddy();
    return alvo != nullptr && alvo->isVisible() && alvo->isEnabled();
  }
  return true;
}

// The application's style, but Alt alone opens the menu bar to the keys.
class EstiloNavegaComAlt : public QProxyStyle {
 public:
  // Forces this one hint on. Every other hint goes to the wrapped style.
  int styleHint(StyleHint dica, const QStyleOption* opcao, const QWidget* widget,
                QStyleHintReturn* retorno) const override {
    if (dica == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(dica, opcao, widget, retorno);
  }
};

}  // namespace

// The style is parented to the bar, so it is deleted with it. The filters send Shortcut events of
// the bar and of each control through eventFilter. The order of controles_ is the precedence used
// by Dono.
PrecedenciaAceleradores::PrecedenciaAceleradores(QMenuBar* barra, std::vector<QWidget*> controles,
                                                 QObject* dono)
    : QObject(dono), barra_(barra), controles_(std::move(controles)) {
  auto* estilo = new EstiloNavegaComAlt;
  estilo->setParent(barra_);
  barra_->setStyle(estilo);
  barra_->installEventFilter(this);
  for (QWidget* controle : controles_) controle->installEventFilter(this);
}

// Returns the first usable control in the given order whose letter is this key, or nullptr.
QWidget* PrecedenciaAceleradores::Dono(const QKeySequence& tecla) const {
  for (QWidget* controle : controles_)
    if (Letra(controle) == tecla && Usavel(controle)) return controle;
  return nullptr;
}

bool PrecedenciaAceleradores::eventFilter(QObject* alvo, QEvent* evento) {
  if (evento->type() != QEvent::Shortcut) return false;
  const auto* atalho = static_cast<QShortcutEvent*>(evento);
  QWidget* dono = Dono(atalho->key());
  // A key the bar receives goes to a control when a usable one owns the letter; the event is then
  // consumed so the menu does not open.
  if (alvo == barra_) {
    if (dono == nullptr) return false;  // the menu bar's own letter
    Acionar(dono);
    return true;
  }
  // A control's letter is ambiguous only because the menu bar claims it too.
  if (!atalho->isAmbiguous()) return false;
  // Ambiguous with no usable owner, such as a label whose buddy is disabled: the bar's item gets
  // the letter.
  if (dono != nullptr)
    Acionar(dono);
  else
    AcionarMenu(atalho->key());
  return true;
}

// Through Dono a label always has a visible, enabled buddy. It takes the focus and is clicked if
// it is a button. Widgets of other kinds get nothing.
void PrecedenciaAceleradores::Acionar(QWidget* controle) {
  // As Qt does for a letter that only this control claims.
  if (auto* rotulo = qobject_cast<QLabel*>(controle)) {
    QWidget* alvo = rotulo->buddy();
    alvo->setFocus(Qt::ShortcutFocusReason);
    if (auto* botao = qobject_cast<QAbstractButton*>(alvo)) botao->animateClick();
    return;
  }
  if (auto* botao = qobject_cast<QAbstractButton*>(controle)) botao->animateClick();
}

// Opens the first visible, enabled top-level item with this letter, or triggers it when it has no
// menu. If none matches, nothing happens, though eventFilter has still consumed the key.
void PrecedenciaAceleradores::AcionarMenu(const QKeySequence& tecla) {
  for (QAction* item : barra_->actions()) {
    if (!item->isVisible() || !item->isEnabled() || QKeySequence::mnemonic(item->text()) != tecla) continue;
    if (item->menu() != nullptr)
      barra_->setActiveAction(item);
    else
      item->trigger();
    return;
  }
}

}  // namespace tormalis
