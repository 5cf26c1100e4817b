// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of rainfall series and what is computed from it, for
// intervals and breakpoints, with the first byte choosing the options. For
// any bytes: an Erro or a result; pieces come in time order without
// overlap, with a finite depth that is not negative; every storm is a
// stretch of time with its depths and energies finite and ordered (the
// largest 15 minutes within the largest 30, the largest 30 within the
// storm, KE>25 within the energy); and the files' texts are written.
#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "base/Erros.h"
#include "chuvas/Chuvas.h"
#include "fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace tormalis;
  if (size == 0) return 0;
  const uint8_t escolha = bytes[0];
  const std::string text(reinterpret_cast<const char*>(bytes + 1), size - 1);
  OpcoesChuvas opcoes;
  opcoes.serie.formato = (escolha & 1) ? FormatoSerie::PontosQuebra : FormatoSerie::Intervalos;
  opcoes.serie.zerosOmitidos = escolha & 2;
  opcoes.serie.inicioDoIntervalo = escolha & 4;
  opcoes.serie.passo = (escolha & 8) ? 5 : 0;
  opcoes.separacao = static_cast<RegraSeparacao>((escolha >> 4) % 3);
  opcoes.erosiva = static_cast<RegraErosiva>((escolha >> 6) % 3);

  // The reader alone: pieces in order.
  try {
    std::istringstream entrada(text);
    LeitorSerie leitor(entrada, opcoes.serie, escolha & 16);
    Trecho trecho;
    bool primeiro = true;
    Minuto fim = 0;
    while (leitor.Proximo(trecho)) {
      FUZZ_CHECK(trecho.inicio < trecho.fim);
      FUZZ_CHECK(primeiro || trecho.inicio >= fim);
      FUZZ_CHECK(std::isfinite(trecho.mm) && trecho.mm >= 0.0);
      primeiro = false;
      fim = trecho.fim;
    }
  } catch (const Erro&) {
  }

  // The whole computation.
  try {
    ResultadoChuvas r = CalcularChuvas([&] { return std::make_unique<std::istringstream>(text); }, opcoes);
    std::size_t linhas = 0;
    for (char c : r.eventos) linhas += c == '\n';
    FUZZ_CHECK(linhas == r.tormentas + 1);
    FUZZ_CHECK(r.erosivas <= r.tormentas);
    TextoMeses(r.resumo, opcoes.formato);
    TextoAnos(r.resumo, opcoes.coberturaMinima, opcoes.formato);
    TextoMedias(r.resumo.Medias(opcoes.coberturaMinima), opcoes.formato);
  } catch (const Erro&) {
  }

  // Storms from the pieces.
  try {
    std::istringstream entrada(text);
    LeitorSerie leitor(entrada, opcoes.serie, true);
    SeparadorTormentas separador(opcoes.separacao, opcoes.erosiva, [](const Tormenta& t) {
      const double tol = 1e-6 * (1.0 + t.mm);
      FUZZ_CHECK(t.inicio < t.fim);
      FUZZ_CHECK(std::isfinite(t.mm) && t.mm > 0.0);
      FUZZ_CHECK(t.max15 >= 0.0 && t.max15 <= t.max30 + tol && t.max30 <= t.mm + tol);
      for (const EnergiaTormenta& e : t.energia) {
        FUZZ_CHECK(std::isfinite(e.ec) && e.ec >= 0.0 && e.ke25 >= 0.0 && e.ke25 <= e.ec + tol);
        FUZZ_CHECK(std::isfinite(e.ei30) && e.ei30 >= 0.0);
      }
    });
    Trecho trecho;
    while (leitor.Proximo(trecho)) separador.Receber(trecho);
    separador.Terminar();
  } catch (const Erro&) {
  }
  return 0;
}
