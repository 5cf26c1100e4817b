// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/WidgetMapa.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "base/Erros.h"
#include "map_core/QuadroMapa.h"

namespace tormalis {
namespace {

// Floor rather than truncation, so a position of -0.5 just outside the left or top edge gives
// pixel -1, not 0.
QPoint PixelDoEvento(const QMouseEvent& evento) {
  return {static_cast<int>(std::floor(evento.position().x())),
          static_cast<int>(std::floor(evento.position().y()))};
}

}  // namespace

WidgetMapa::WidgetMapa(std::shared_ptr<Mapa> mapa, QWidget* parent)
    : QWidget(parent), mapa_(std::move(mapa)) {
  // Every method dereferences mapa_, so a null map is refused here.
  if (!mapa_) throw Erro("The map window needs a map");
  setFixedSize(LadoMapa, LadoMapa);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The callback captures this; the destructor unregisters it with the saved id, so the map stops
  // calling the window once the window is gone.
  observador_ = mapa_->Observar([this] { MapaMudou(); });
  // The initial state; later changes arrive through MapaMudou.
  setEnabled(mapa_->Habilitado());
}

WidgetMapa::~WidgetMapa() { mapa_->DeixarDeObservar(observador_); }

void WidgetMapa::MapaMudou() {
  setEnabled(mapa_->Habilitado());
  update();
}

const QImage& WidgetMapa::ImagemAtual() const {
  // Comparing the stack's symbols also catches a colour changed after the
  // layer was added, which the map does not announce.
  auto assinatura = AssinaturaDoMapa(mapa_->Layers);
  // On the first call the cache is null, so the picture is always drawn once; afterwards only a
  // different signature redraws it.
  if (cache_.isNull() || assinatura != assinatura_) {
    cache_ = DesenharMapa(mapa_->Layers);
    assinatura_ = std::move(assinatura);
  }
  return cache_;
}

QImage WidgetMapa::Imagem() const { return ImagemAtual(); }

// Saves the cached picture itself, so the file matches what the window shows.
bool WidgetMapa::ExportarImagem(const QString& arquivo) const { return ImagemAtual().save(arquivo, "BMP"); }

void WidgetMapa::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.drawImage(0, 0, ImagemAtual());
}

void WidgetMapa::mouseMoveEvent(QMouseEvent* evento) {
  const QPoint p = PixelDoEvento(*evento);
  emit MovimentoPonteiro(evento->modifiers(), p.x(), p.y());
}

void WidgetMapa::mouseReleaseEvent(QMouseEvent* evento) {
  const QPoint p = PixelDoEvento(*evento);
  emit BotaoSolto(evento->button(), evento->modifiers(), p.x(), p.y());
}

void WidgetMapa::leaveEvent(QEvent* evento) {
  // The base handler runs before the signal is sent.
  QWidget::leaveEvent(evento);
  emit PonteiroSaiu();
}

}  // namespace tormalis
