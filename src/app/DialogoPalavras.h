// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help's keyword search: type the first letters, pick a keyword, and the
// help shows the place it names. Not modal: it stays beside the program.
#include <QDialog>
#include <functional>
#include <vector>

#include "app/IndiceAjuda.h"

class QLineEdit;
class QListWidget;

namespace tormalis {

class DialogoPalavras : public QDialog {
 public:
  using Escolha = std::function<void(const QString& ancora)>;

  DialogoPalavras(Escolha escolha, QWidget* pai);

  // Replaces the listed keywords and clears the typed text.
  void DefinirIndice(std::vector<PalavraChave> indice);

  QLineEdit* Busca() const { return busca_; }
  QListWidget* Lista() const { return lista_; }

  // Shows the place of the selected keyword and closes the search.
  void Mostrar();

 private:
  void Digitado(const QString& texto);

  Escolha escolha_;
  std::vector<PalavraChave> indice_;
  QLineEdit* busca_;
  QListWidget* lista_;
};

}  // namespace tormalis
