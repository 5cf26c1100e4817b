// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes of the program and its default error report. Every handler
// runs through Protegido, so no exception ever reaches Qt's event loop.
#include <exception>
#include <functional>
#include <string>

class QWidget;

namespace tormalis {

inline constexpr const char* kTituloAplicacao = "Tormalis RS";

struct Mensagem {
  enum class Tipo { Erro, Informacao, Aviso };
  Tipo tipo;
  std::string texto;  // Windows-1252
};

// Shows a message; tests replace the presenter to capture messages instead of
// opening modal boxes. An empty function restores the real message boxes.
using ApresentadorMensagens = std::function<void(QWidget* pai, const Mensagem&)>;
void DefinirApresentador(ApresentadorMensagens apresentador);

// Error icon, OK, title "Tormalis RS", the text as given.
void MostrarErro(QWidget* pai, const std::string& texto);
// Plain box: title "Tormalis RS", one OK, no icon.
void MostrarInformacao(QWidget* pai, const std::string& texto);
// Warning icon, OK.
void MostrarAviso(QWidget* pai, const std::string& texto);

// Shows an exception that ended a handler.
void RelatarErro(QWidget* pai, const std::exception& erro);

// Runs a handler; whatever it throws ends it and is reported.
template <class Acao>
void Protegido(QWidget* pai, Acao&& acao) {
  try {
    std::forward<Acao>(acao)();
  } catch (const std::exception& erro) {
    RelatarErro(pai, erro);
  } catch (...) {
    MostrarErro(pai, "Erro desconhecido.");
  }
}

}  // namespace tormalis
