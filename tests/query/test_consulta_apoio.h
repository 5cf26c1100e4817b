// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the query window's tests: a window on a fixture data folder,
// the messages it shows, and pointer events on its map.
#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Mensagens.h"
#include "map_core/PontoMapa.h"
#include "query/Consulta.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis::teste {

// Captures the messages instead of showing modal boxes, while it lives.
class MensagensCapturadas {
 public:
  MensagensCapturadas();
  ~MensagensCapturadas();
  MensagensCapturadas(const MensagensCapturadas&) = delete;
  MensagensCapturadas& operator=(const MensagensCapturadas&) = delete;

  std::vector<Mensagem> lista;
  // The texts of the messages of one kind.
  std::vector<std::string> Textos(Mensagem::Tipo tipo) const;
};

// Creates the window on the folder, shows it and lets its start-up run.
std::unique_ptr<TFConsulta> AbrirJanela(const PastaTemporaria& pasta);

// The text of a result box, Windows-1252.
std::string TextoCaixa(const TFConsulta& janela, size_t slot);
// The text of a line edit or label, Windows-1252.
std::string Texto(const QLineEdit* edit);
std::string Texto(const QLabel* rotulo);

// Map pixel of a point of the data (negative south and west).
QPoint PixelDoPonto(const PontoMapa& ponto);
void MoverPonteiro(TFConsulta& janela, QPoint pixel);

// Runs acao; the first modal window it opens is handed to olhar and closed.
// True when one opened.
bool ComJanelaModal(const std::function<void()>& acao, const std::function<void(QWidget*)>& olhar);
void SoltarBotao(TFConsulta& janela, QPoint pixel, Qt::MouseButton botao = Qt::LeftButton);

// Keys typed into a widget as the window system delivers them (shortcuts
// first, then the widget and its parents).
void Digitar(QWidget* alvo, Qt::Key tecla);
void Digitar(QWidget* alvo, const char* texto);

}  // namespace tormalis::teste
