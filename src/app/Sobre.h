// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box: one borderless picture, closed by a click or a typed key.
#include <QDialog>
#include <string>

class QLabel;

namespace tormalis {

// The network set's line the box shows under the version ("Redes: ...",
// Windows-1252); none by default.
void DefinirLinhaRedes(const std::string& linha);
// Whether the set carries its intervals (Windows-1252), under the flag;
// none by default.
void DefinirLinhaIncerteza(const std::string& linha);

class TFSobreErosividade : public QDialog {
 public:
  explicit TFSobreErosividade(QWidget* parent);

 protected:
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void BitBtn1Click();
  void FormKeyPress();

  QLabel* Image1;
};

}  // namespace tormalis
