// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/query/test_consulta_apoio.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "map/WidgetMapa.h"
#include "map_core/QuadroMapa.h"
#include "query/PainelResultados.h"
#include "texto_qt/TextoQt.h"

namespace tormalis::teste {

// Routes every message into lista instead of showing it; the lambda captures this, so copying is
// deleted.
MensagensCapturadas::MensagensCapturadas() {
  DefinirApresentador([this](QWidget*, const Mensagem& mensagem) { lista.push_back(mensagem); });
}

// Clears the presenter so that later messages do not reach a destroyed object.
MensagensCapturadas::~MensagensCapturadas() { DefinirApresentador({}); }

std::vector<std::string> MensagensCapturadas::Textos(Mensagem::Tipo tipo) const {
  std::vector<std::string> textos;
  for (const Mensagem& m : lista)
    if (m.tipo == tipo) textos.push_back(m.texto);
  return textos;
}

std::unique_ptr<TFConsulta> AbrirJanela(const PastaTemporaria& pasta) {
  auto janela = std::make_unique<TFConsulta>(pasta.Texto());
  janela->show();
  // Runs the queued start-up events before the test touches the window.
  QApplication::processEvents();
  return janela;
}

std::string TextoCaixa(const TFConsulta& janela, size_t slot) {
  return Texto(janela.PageControl1->Caixa(slot));
}

std::string Texto(const QLineEdit* edit) { return DeQString(edit->text()); }

std::string Texto(const QLabel* rotulo) { return DeQString(rotulo->text()); }

QPoint PixelDoPonto(const PontoMapa& ponto) {
  // The data are negative south and west, while the map conversions take magnitudes; the result is
  // truncated to whole pixels.
  return {static_cast<int>(LongitudeParaX(std::fabs(ponto.Longitude))),
          static_cast<int>(LatitudeParaY(std::fabs(ponto.Latitude)))};
}

void MoverPonteiro(TFConsulta& janela, QPoint pixel) {
  QMouseEvent evento(QEvent::MouseMove, QPointF(pixel), janela.Map1->mapToGlobal(QPointF(pixel)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // Sent straight to the map and handled synchronously, with no hit-testing of what covers it.
  QApplication::sendEvent(janela.Map1, &evento);
}

void SoltarBotao(TFConsulta& janela, QPoint pixel, Qt::MouseButton botao) {
  QMouseEvent evento(QEvent::MouseButtonRelease, QPointF(pixel), janela.Map1->mapToGlobal(QPointF(pixel)),
                     botao, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(janela.Map1, &evento);
}

void Digitar(QWidget* alvo, Qt::Key tecla) { QTest::keyClick(alvo, tecla); }

// Each byte of the text becomes one character.
void Digitar(QWidget* alvo, const char* texto) { QTest::keyClicks(alvo, QString::fromLatin1(texto)); }

bool ComJanelaModal(const std::function<void()>& acao, const std::function<void(QWidget*)>& olhar) {
  bool visto = false;
  QTimer espera;
  // Polls every 10 ms while acao runs a modal's event loop; visto limits handling to the first
  // modal, and processEvents lets it finish showing before olhar looks at it.
  QObject::connect(&espera, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || visto) return;
    visto = true;
    QApplication::processEvents();
    olhar(modal);
    // Closing ends the modal loop so that acao can return.
    modal->close();
  });
  espera.start(10);
  acao();
  return visto;
}

}  // namespace tormalis::teste
