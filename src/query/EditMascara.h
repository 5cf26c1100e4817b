// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coordinate edit: six optional positions (a digit, "+" or "-") between
// the fixed separators of a DMS text. The text read is always the nine
// characters of the DMS text, an empty position reading as a blank.
#include <QLineEdit>
#include <functional>
#include <string>

#include "leitura/Coordenadas.h"

namespace tormalis {

class EditMascara : public QLineEdit {
 public:
  // eixo: which coordinate the box holds, for reading pasted text.
  explicit EditMascara(QWidget* pai, Eixo eixo = Eixo::Latitude);

  // The DMS text, Windows-1252 (degree sign 0xB0).
  std::string Texto() const;
  // Fills the positions from a DMS text; characters a position does not take
  // leave it empty.
  void DefinirTexto(const std::string& dms);

  // Pasted text (Ctrl+V, the context menu, the middle button, a drop) is
  // read as a coordinate is on the command line: decimal degrees
  // (-29.6833), or degrees, minutes and seconds in any of their forms,
  // the program's own "29°41'12\" S" included. Six digits alone fill the
  // positions as typed. What is no coordinate of this box leaves it as it
  // was and goes to the refusal, with the reader's message.
  void Colar(const QString& texto);
  void DefinirRecusa(std::function<void(const std::string& motivo)> recusa);

 protected:
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void contextMenuEvent(QContextMenuEvent* evento) override;
  void dropEvent(QDropEvent* evento) override;

 private:
  void MarcarVazias(bool marcar);

  Eixo eixo_;
  std::function<void(const std::string&)> recusa_;
};

}  // namespace tormalis
