// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map window: 450 x 450 pixels showing a Mapa through the fixed frame.
// It never zooms or pans. The picture is drawn once into a cache and drawn
// again only when the layer stack changes.
#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>

#include "map_core/Mapa.h"
#include "map_image/DesenhoMapa.h"

namespace tormalis {

class WidgetMapa : public QWidget {
  Q_OBJECT

 public:
  // The map is shared so that it outlives the window whatever the order of
  // destruction of their owners.
  explicit WidgetMapa(std::shared_ptr<Mapa> mapa, QWidget* parent = nullptr);
  ~WidgetMapa() override;

  Mapa& ModeloMapa() const { return *mapa_; }

  // The current picture of the map, LadoMapa x LadoMapa.
  QImage Imagem() const;
  // Writes the current picture as a Windows bitmap, pixel for pixel.
  bool ExportarImagem(const QString& arquivo) const;

 signals:
  // Pointer positions are in this window's pixels.
  void MovimentoPonteiro(Qt::KeyboardModifiers modificadores, int x, int y);
  void BotaoSolto(Qt::MouseButton botao, Qt::KeyboardModifiers modificadores, int x, int y);
  // The pointer left the map.
  void PonteiroSaiu();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void leaveEvent(QEvent* evento) override;

 private:
  void MapaMudou();
  const QImage& ImagemAtual() const;

  std::shared_ptr<Mapa> mapa_;
  int observador_ = -1;
  mutable QImage cache_;
  mutable std::vector<AssinaturaCamada> assinatura_;
};

}  // namespace tormalis
