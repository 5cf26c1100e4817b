// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One meaning for each Alt+letter of a window. When a control of the window
// (a button, or a label that leads to an input) and the menu bar claim the
// same letter, Qt calls the key ambiguous: each press goes to the next
// claimant in turn, and a button that gets it only takes the focus. Here the
// control comes first, every press, as the window reads: "&Relatório" on the
// button opens the report at once and "&Altitude:" always leads to the
// altitude box. The menu bar keeps the letters no usable control claims,
// and Alt pressed and released alone takes the keyboard to it, so "Ajuda"
// stays within reach of the keys.
#include <QKeySequence>
#include <QObject>
#include <vector>

class QMenuBar;
class QWidget;

namespace tormalis {

class PrecedenciaAceleradores : public QObject {
 public:
  // controles: the buttons and labels with a buddy whose letters may clash
  // with the menu bar's; the object is a child of dono.
  PrecedenciaAceleradores(QMenuBar* barra, std::vector<QWidget*> controles, QObject* dono);

  // The usable control that claims the key, if any.
  QWidget* Dono(const QKeySequence& tecla) const;

 protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;

 private:
  // What the control's letter does when no other claims it.
  static void Acionar(QWidget* controle);
  void AcionarMenu(const QKeySequence& tecla);

  QMenuBar* barra_;
  std::vector<QWidget*> controles_;
};

}  // namespace tormalis
