// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The crosshair over the map: the vertical line Ex and the horizontal line
// Ey on the window, above the map panel, and the two coordinate labels
// PanelLat and PanelLon inside the map panel, above the map.
#include <QPoint>
#include <QString>
#include <cstdint>

class QFrame;
class QLabel;
class QWidget;

namespace tormalis {

class MiraConsulta {
 public:
  // janela: the window's client area; painel: the map panel (Panel3) with
  // the map widget inside.
  MiraConsulta(QWidget* janela, QWidget* painel, QWidget* mapa);

  QFrame* Ex;
  QFrame* Ey;
  QLabel* PanelLat;
  QLabel* PanelLon;

  // The crosshair's lasting record in the window's coordinates: map pixel
  // x + 5 and y + 8. The labels are placed from it and the report marks its
  // picture at (ExLeft - 5, EyTop - 8).
  int ExLeft() const { return exLeft_; }
  int EyTop() const { return eyTop_; }

  // Places and shows the crosshair for map pixel (x, y); the label texts are
  // the caller's.
  void PosicionaMira(int32_t x, int32_t y);
  void EscondeMira();
  // Hidden, with empty labels.
  void Limpar();

  // Where the lines and labels stand, with their texts and whether they
  // show: a query put back leaves the crosshair as it found it.
  struct Posicao {
    int exLeft, eyTop;
    QPoint ex, ey, lat, lon;
    QString textoLat, textoLon;
    bool visivel;
  };
  Posicao Guardar() const;
  void Restaurar(const Posicao& posicao);

 private:
  QWidget* janela_;
  QWidget* mapa_;
  int exLeft_;
  int eyTop_;
};

}  // namespace tormalis
