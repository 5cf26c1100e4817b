// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Mensagens.h"

#include <QMessageBox>
#include <iostream>

#include "base/Plataforma.h"
#include "texto_qt/TextoQt.h"

namespace tormalis {
namespace {

ApresentadorMensagens& Apresentador() {
  static ApresentadorMensagens apresentador;
  return apresentador;
}

void Apresentar(QWidget* pai, Mensagem::Tipo tipo, const std::string& texto) {
  if (Apresentador()) {
    Apresentador()(pai, Mensagem{tipo, texto});
    return;
  }
  // Errors and warnings also go to standard error, where a user who started
  // the program from a terminal, or a log of the desktop session, keeps them.
  if (tipo != Mensagem::Tipo::Informacao)
    std::cerr << kTituloAplicacao << ": " << ParaQString(texto).toStdString() << std::endl;
  QMessageBox::Icon icone = tipo == Mensagem::Tipo::Erro    ? QMessageBox::Critical
                            : tipo == Mensagem::Tipo::Aviso ? QMessageBox::Warning
                                                            : QMessageBox::NoIcon;
  QMessageBox caixa(icone, QString::fromLatin1(kTituloAplicacao), ParaQString(texto), QMessageBox::Ok, pai);
  caixa.exec();
}

}  // namespace

void DefinirApresentador(ApresentadorMensagens apresentador) { Apresentador() = std::move(apresentador); }

void MostrarErro(QWidget* pai, const std::string& texto) { Apresentar(pai, Mensagem::Tipo::Erro, texto); }

void MostrarInformacao(QWidget* pai, const std::string& texto) {
  Apresentar(pai, Mensagem::Tipo::Informacao, texto);
}

void MostrarAviso(QWidget* pai, const std::string& texto) { Apresentar(pai, Mensagem::Tipo::Aviso, texto); }

void RelatarErro(QWidget* pai, const std::exception& erro) {
  MostrarErro(pai, TextoRelatorioErro(erro.what()));
}

}  // namespace tormalis
