// SPDX-License-Identifier: GPL-3.0-or-later
// One pointer-move handler call of the query window on the delivered data:
// pixel-to-point conversion, state lookup, grid lookup and the edits'
// updates. Target: median under 1 ms, so tracking never lags the pointer.
#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Mensagens.h"
#include "query/Consulta.h"

namespace tormalis {
namespace {

QApplication& Aplicacao() {
  static int argc = 1;
  static char nome[] = "bench_consulta_ponteiro";
  static char* argv[] = {nome, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication aplicacao(argc, argv);
  return aplicacao;
}

bool DadosCompletos(const std::filesystem::path& dados) {
  for (const char* arquivo :
       {"W1.txt", "maxt.txt", "rs_alt.txt", "ERRS.bin", "rs_lim.shp", "rs_munic.shp", "rs_lagoaDosPatos.shp"})
    if (!std::filesystem::exists(dados / arquivo)) return false;
  return true;
}

void BM_Map1MouseMove(benchmark::State& estado) {
  const std::string pasta = std::string(TORMALIS_FONTE) + "/";
  if (!DadosCompletos(pasta + "Dados")) {
    estado.SkipWithError("Dados holds no networks or map datasets yet");
    return;
  }
  Aplicacao();
  std::vector<std::string> mensagens;
  DefinirApresentador([&](QWidget*, const Mensagem& m) { mensagens.push_back(m.texto); });
  TFConsulta janela(pasta);
  janela.show();
  QApplication::processEvents();
  if (!mensagens.empty()) {
    estado.SkipWithError(("the start-up reported: " + mensagens.front()).c_str());
    DefinirApresentador({});
    return;
  }

  // A sweep over the whole map window, inside and outside the state.
  std::vector<std::pair<int, int>> pixels;
  for (int y = 3; y < 450; y += 23)
    for (int x = 5; x < 450; x += 19) pixels.emplace_back(x, y);
  size_t i = 0;
  for (auto _ : estado) {
    const auto [x, y] = pixels[i++ % pixels.size()];
    janela.Map1MouseMove(Qt::NoModifier, x, y);
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  DefinirApresentador({});
}
BENCHMARK(BM_Map1MouseMove)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tormalis
