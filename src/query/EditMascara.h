// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coordinate edit: six optional positions (a digit, "+" or "-") between
// the fixed separators of a DMS text. The text read is always the nine
// characters of the DMS text, an empty position reading as a blank.
#include <QLineEdit>
#include <string>

namespace tormalis {

class EditMascara : public QLineEdit {
 public:
  explicit EditMascara(QWidget* pai);

  // The DMS text, Windows-1252 (degree sign 0xB0).
  std::string Texto() const;
  // Fills the positions from a DMS text; characters a position does not take
  // leave it empty.
  void DefinirTexto(const std::string& dms);

 protected:
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;

 private:
  void MarcarVazias(bool marcar);
};

}  // namespace tormalis
