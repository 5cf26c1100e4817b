// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DialogoPalavras.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tormalis {

// Builds a non-modal keyword list over the help's index: the chosen entry's anchor is handed to
// escolha_, which in the help window shows the document at that anchor.
DialogoPalavras::DialogoPalavras(Escolha escolha, QWidget* pai)
    : QDialog(pai), escolha_(std::move(escolha)), busca_(new QLineEdit(this)), lista_(new QListWidget(this)) {
  setWindowTitle(QString::fromUtf8("Procurar na ajuda"));
  setModal(false);

  auto* rotuloBusca = new QLabel(QString::fromUtf8("&Digite as primeiras letras da palavra:"), this);
  rotuloBusca->setBuddy(busca_);
  auto* rotuloLista = new QLabel(QString::fromUtf8("&Escolha uma palavra e clique em Mostrar:"), this);
  rotuloLista->setBuddy(lista_);

  auto* botoes = new QDialogButtonBox(this);
  QPushButton* mostrar = botoes->addButton(QString::fromUtf8("&Mostrar"), QDialogButtonBox::AcceptRole);
  botoes->addButton(QString::fromUtf8("Cancelar"), QDialogButtonBox::RejectRole);
  mostrar->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(rotuloBusca);
  layout->addWidget(busca_);
  layout->addWidget(rotuloLista);
  layout->addWidget(lista_, 1);
  layout->addWidget(botoes);
  resize(340, 380);

  // textEdited rather than textChanged, so the clear() in DefinirIndice does not move the
  // selection; only typing does.
  connect(busca_, &QLineEdit::textEdited, this, [this](const QString& t) { Digitado(t); });
  connect(lista_, &QListWidget::itemDoubleClicked, this, [this] { Mostrar(); });
  connect(botoes, &QDialogButtonBox::accepted, this, [this] { Mostrar(); });
  connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Replaces the whole index. The list's rows follow indice_ one for one, so a row number picks its
// entry in Mostrar. An empty index leaves no current row.
void DialogoPalavras::DefinirIndice(std::vector<PalavraChave> indice) {
  indice_ = std::move(indice);
  lista_->clear();
  for (const auto& entrada : indice_) lista_->addItem(entrada.palavra);
  busca_->clear();
  if (!indice_.empty()) lista_->setCurrentRow(0);
  busca_->setFocus();
}

// Both sides go through ChaveBusca. Text that is empty after trimming matches the first entry.
// When no entry matches, the selection stays where it was.
void DialogoPalavras::Digitado(const QString& texto) {
  // The first keyword that begins with what was typed, as a printed index.
  const QString chave = ChaveBusca(texto.trimmed());
  for (int i = 0; i < static_cast<int>(indice_.size()); ++i) {
    if (ChaveBusca(indice_[i].palavra).startsWith(chave)) {
      lista_->setCurrentRow(i);
      lista_->scrollToItem(lista_->item(i), QAbstractItemView::PositionAtTop);
      return;
    }
  }
}

// Does nothing when no row is current (-1) or the row lies outside the index. The dialog is
// accepted before the anchor is passed on; with no escolha_ it only closes.
void DialogoPalavras::Mostrar() {
  const int linha = lista_->currentRow();
  if (linha < 0 || linha >= static_cast<int>(indice_.size())) return;
  const QString ancora = indice_[linha].ancora;
  accept();
  if (escolha_) escolha_(ancora);
}

}  // namespace tormalis
