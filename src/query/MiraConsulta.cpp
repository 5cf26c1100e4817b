// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/MiraConsulta.h"

#include <QFrame>
#include <QLabel>

namespace tormalis {

namespace {

QFrame* Linha(QWidget* janela, const char* nome, int x, int y, int largura, int altura) {
  auto* linha = new QFrame(janela);
  linha->setObjectName(nome);
  linha->setGeometry(x, y, largura, altura);
  linha->setAutoFillBackground(true);
  QPalette paleta = linha->palette();
  paleta.setColor(QPalette::Window, Qt::black);
  linha->setPalette(paleta);
  // The line lies right where the user points: clicks go through to the map.
  linha->setAttribute(Qt::WA_TransparentForMouseEvents);
  return linha;
}

QLabel* Rotulo(QWidget* painel, const char* nome, int x, int y) {
  auto* rotulo = new QLabel(painel);
  rotulo->setObjectName(nome);
  rotulo->setGeometry(x, y, 55, 15);
  rotulo->setAlignment(Qt::AlignCenter);
  rotulo->setAutoFillBackground(true);
  QPalette paleta = rotulo->palette();
  paleta.setColor(QPalette::Window, Qt::white);
  paleta.setColor(QPalette::WindowText, Qt::black);
  rotulo->setPalette(paleta);
  QFont fonte = rotulo->font();
  fonte.setBold(true);
  rotulo->setFont(fonte);
  // A reading of the point, not a control: the map beneath takes the pointer.
  rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
  return rotulo;
}

}  // namespace

MiraConsulta::MiraConsulta(QWidget* janela, QWidget* painel, QWidget* mapa)
    : Ex(Linha(janela, "Ex", 4, 6, 1, 450)),
      Ey(Linha(janela, "Ey", 8, 4, 450, 1)),
      PanelLat(Rotulo(painel, "PanelLat", 5, 2)),
      PanelLon(Rotulo(painel, "PanelLon", 13, 23)),
      janela_(janela),
      mapa_(mapa),
      exLeft_(Ex->x()),
      eyTop_(Ey->y()) {
  // Above the map and its panel.
  PanelLat->raise();
  PanelLon->raise();
  Ey->raise();
  Ex->raise();
  // Nothing to mark before the first query; without data none comes.
  EscondeMira();
}

void MiraConsulta::PosicionaMira(int32_t x, int32_t y) {
  exLeft_ = x + 5;
  eyTop_ = y + 8;
  // The record is 4 pixels left of and 1 below where the map draws the
  // point; the lines themselves go through the drawn point.
  const QPoint pixel = mapa_->mapTo(janela_, QPoint(x, y));
  Ex->move(pixel.x(), Ex->y());
  Ey->move(Ey->x(), pixel.y());
  // The labels take the record's window coordinates as they are, so they
  // sit a few pixels off the lines inside the map panel.
  PanelLon->move(450 - exLeft_ < 250 ? exLeft_ - 60 : exLeft_, 5);
  PanelLat->move(exLeft_ > 100 ? 5 : 390, eyTop_ - 5);
  Ex->show();
  Ey->show();
  PanelLon->show();
  PanelLat->show();
}

void MiraConsulta::EscondeMira() {
  Ey->hide();
  Ex->hide();
  PanelLon->hide();
  PanelLat->hide();
}

void MiraConsulta::Limpar() {
  Ex->hide();
  Ey->hide();
  PanelLat->clear();
  PanelLon->clear();
  PanelLat->hide();
  PanelLon->hide();
}

MiraConsulta::Posicao MiraConsulta::Guardar() const {
  return {exLeft_,         eyTop_,           Ex->pos(),        Ey->pos(),      PanelLat->pos(),
          PanelLon->pos(), PanelLat->text(), PanelLon->text(), !Ex->isHidden()};
}

void MiraConsulta::Restaurar(const Posicao& posicao) {
  exLeft_ = posicao.exLeft;
  eyTop_ = posicao.eyTop;
  Ex->move(posicao.ex);
  Ey->move(posicao.ey);
  PanelLat->move(posicao.lat);
  PanelLon->move(posicao.lon);
  PanelLat->setText(posicao.textoLat);
  PanelLon->setText(posicao.textoLon);
  for (QWidget* parte : std::initializer_list<QWidget*>{Ex, Ey, PanelLon, PanelLat})
    parte->setVisible(posicao.visivel);
}

}  // namespace tormalis
