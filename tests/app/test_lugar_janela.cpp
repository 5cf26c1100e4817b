// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window opens: the whole of it, frame included, on the screen.
#include <optional>

#include <gtest/gtest.h>

#include "app/LugarJanela.h"

using namespace tormalis;

namespace {

struct CasoLugar {
  const char* nome;
  QRect area;                 // the screen's free area
  std::optional<QRect> dono;  // the frame of the window to stand beside
  QSize tamanho;              // asked for
  QRect esperado;             // the client rectangle
};

void PrintTo(const CasoLugar& caso, std::ostream* saida) { *saida << caso.nome; }

// The frame a window manager draws: 1 pixel at the sides and bottom, a
// 22-pixel title bar.
const QMargins kMargens(1, 22, 1, 1);

class CasosLugarJanela : public ::testing::TestWithParam<CasoLugar> {};

TEST_P(CasosLugarJanela, AJanelaInteiraFicaNaTela) {
  const CasoLugar& caso = GetParam();
  const QRect cliente = LugarJanela(caso.area, caso.dono, kMargens, caso.tamanho);
  EXPECT_EQ(cliente, caso.esperado);
  EXPECT_TRUE(caso.area.contains(cliente.marginsAdded(kMargens)));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CasosLugarJanela,
    ::testing::Values(
        CasoLugar{"AoLadoDoDonoComEspaco",
                  {0, 0, 1600, 1024},
                  QRect(100, 100, 748, 576),
                  {660, 600},
                  {100 + 748 + 8 + 1, 100 + 22, 660, 600}},
        // The owner centred on a 1280-pixel screen: no room on its right, so
        // the help stands against the screen's right edge, frame included.
        CasoLugar{"DonoNoCentroSemEspacoAoLado",
                  {0, 0, 1280, 1024},
                  QRect(266, 203, 748, 597),
                  {660, 600},
                  {1280 - 1 - 660, 203 + 22, 660, 600}},
        CasoLugar{"DonoEmBaixo",
                  {0, 0, 1280, 1024},
                  QRect(0, 700, 748, 597),
                  {660, 600},
                  {1280 - 1 - 660, 1024 - 1 - 600, 660, 600}},
        CasoLugar{
            "TelaMenorQueAJanela", {0, 0, 640, 480}, QRect(0, 0, 640, 480), {660, 600}, {1, 22, 638, 457}},
        CasoLugar{
            "SemDonoNoCentro", {0, 0, 1280, 1024}, std::nullopt, {660, 600}, {308 + 1, 200 + 22, 660, 600}},
        CasoLugar{"SegundaTelaComBarraDeTarefas",
                  {1280, 30, 1024, 738},
                  QRect(1300, 40, 748, 597),
                  {660, 600},
                  {2304 - 1 - 660, 40 + 22, 660, 600}}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
