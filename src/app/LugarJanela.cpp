// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LugarJanela.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tormalis {
namespace {

// Watches a window until its frame is known, then places it once more when
// it must; goes with the window.
class ConferenciaMoldura : public QObject {
 public:
  ConferenciaMoldura(QWidget& janela, const QRect& area, std::function<QRect(const QMargins&)> lugar,
                     const QRect& posta)
      : QObject(&janela), janela_(janela), area_(area), lugar_(std::move(lugar)), posta_(posta) {
    janela_.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*alvo*/, QEvent* evento) override {
    // A window is painted once it is on the screen, framed; the check runs
    // after the painting.
    if (evento->type() == QEvent::Paint && !marcada_) {
      marcada_ = true;
      QTimer::singleShot(0, this, [this] { Conferir(); });
    }
    return false;
  }

 private:
  void Conferir() {
    marcada_ = false;
    const QMargins margens = Margens(janela_);
    if (margens.isNull()) return;  // not framed yet: the next painting tells
    if (janela_.geometry() == posta_ && !area_.contains(janela_.frameGeometry()))
      janela_.setGeometry(lugar_(margens));
    deleteLater();
  }

  QWidget& janela_;
  QRect area_;
  std::function<QRect(const QMargins&)> lugar_;
  QRect posta_;
  bool marcada_ = false;
};

}  // namespace

QRect LugarJanela(const QRect& area, const std::optional<QRect>& aoLadoDe, const QMargins& margens,
                  const QSize& tamanho) {
  const QSize maximo = area.size().shrunkBy(margens).expandedTo(QSize(1, 1));
  const QSize cliente = tamanho.boundedTo(maximo);
  const QSize moldura = cliente.grownBy(margens);
  QPoint canto = area.center() - QPoint(moldura.width() / 2, moldura.height() / 2);
  if (aoLadoDe) canto = QPoint(aoLadoDe->right() + 1 + 8, aoLadoDe->top());
  canto.setX(std::clamp(canto.x(), area.left(), std::max(area.left(), area.right() + 1 - moldura.width())));
  canto.setY(std::clamp(canto.y(), area.top(), std::max(area.top(), area.bottom() + 1 - moldura.height())));
  return {canto + QPoint(margens.left(), margens.top()), cliente};
}

QMargins Margens(const QWidget& janela) {
  const QWindow* janelaQt = janela.windowHandle();
  return janelaQt != nullptr ? janelaQt->frameMargins() : QMargins();
}

void ColocarNaTela(QWidget& janela, const QRect& area, std::function<QRect(const QMargins&)> lugar,
                   const QMargins& margens) {
  const QRect posta = lugar(margens);
  janela.setGeometry(posta);
  new ConferenciaMoldura(janela, area, std::move(lugar), posta);
}

}  // namespace tormalis
