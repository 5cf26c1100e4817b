// SPDX-License-Identifier: GPL-3.0-or-later
// The map picture: the first drawing of about 500 municipalities (target
// under 50 ms) and a repaint of the window from its cache (under 2 ms).
#include <QApplication>
#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>

#include <benchmark/benchmark.h>

#include "map/WidgetMapa.h"
#include "map_core/CamadasMapa.h"
#include "map_image/DesenhoMapa.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

void GarantirAplicacao() {
  static int argc = 1;
  static char nome[] = "bench_map_desenho";
  static char* argv[] = {nome, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication aplicacao(argc, argv);
}

// A 25 x 20 grid of 50-vertex polygons over the state's area.
void EscreverMunicipios(const std::filesystem::path& pasta) {
  constexpr int kColunas = 25;
  constexpr int kLinhas = 20;
  constexpr int kVertices = 50;
  const double largura = 7.0 / kColunas;
  const double altura = 6.0 / kLinhas;
  std::vector<std::string> formas;
  std::vector<std::string> nomes;
  for (int l = 0; l < kLinhas; ++l) {
    for (int c = 0; c < kColunas; ++c) {
      const double cx = -57.0 + (c + 0.5) * largura;
      const double cy = -33.5 + (l + 0.5) * altura;
      std::ostringstream wkt;
      wkt.precision(12);
      wkt << "POLYGON((";
      for (int v = 0; v <= kVertices; ++v) {
        const double a = 2 * std::numbers::pi * (v % kVertices) / kVertices;
        wkt << (v ? "," : "") << cx + 0.5 * largura * std::cos(a) << ' ' << cy + 0.5 * altura * std::sin(a);
      }
      wkt << "))";
      formas.push_back(wkt.str());
      nomes.push_back("M" + std::to_string(formas.size()));
    }
  }
  teste::EscreverShapefile(pasta, "rs_munic", formas, nomes);
}

class Municipios {
 public:
  Municipios() {
    EscreverMunicipios(pasta_.Caminho());
    ok_ = ConectaMapa(*mapa_, pasta_.Caminho().string());
  }
  bool Ok() const { return ok_; }
  const std::shared_ptr<Mapa>& Modelo() const { return mapa_; }

 private:
  teste::PastaTemporaria pasta_;
  std::shared_ptr<Mapa> mapa_ = std::make_shared<Mapa>();
  bool ok_ = false;
};

void BM_PrimeiroDesenhoMunicipios(benchmark::State& estado) {
  GarantirAplicacao();
  Municipios municipios;
  if (!municipios.Ok()) {
    estado.SkipWithError("the data folder did not open");
    return;
  }
  for (auto _ : estado) benchmark::DoNotOptimize(DesenharMapa(municipios.Modelo()->Layers));
}
BENCHMARK(BM_PrimeiroDesenhoMunicipios)->Unit(benchmark::kMillisecond);

// Counts its paints, so the figure is known to come from real repaints.
class JanelaContada : public WidgetMapa {
 public:
  using WidgetMapa::WidgetMapa;
  benchmark::IterationCount pinturas = 0;

 protected:
  void paintEvent(QPaintEvent* evento) override {
    WidgetMapa::paintEvent(evento);
    ++pinturas;
  }
};

void BM_RepinturaDoCache(benchmark::State& estado) {
  GarantirAplicacao();
  Municipios municipios;
  if (!municipios.Ok()) {
    estado.SkipWithError("the data folder did not open");
    return;
  }
  JanelaContada widget(municipios.Modelo());
  widget.show();
  QApplication::processEvents();
  widget.Imagem();
  widget.pinturas = 0;
  for (auto _ : estado) widget.repaint();
  if (widget.pinturas < estado.iterations()) estado.SkipWithError("repaint did not paint");
}
BENCHMARK(BM_RepinturaDoCache)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tormalis
