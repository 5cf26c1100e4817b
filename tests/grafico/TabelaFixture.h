// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A point with round values, easy to check by eye: EI30 by Foster grows by
// 100 a month from January (100.4 ... 1200.4), by Wagner & Massambani it is
// 0.9 of that; KE>25 is 10.25 and 11 times the month's number.
#include "grafico/DadosGrafico.h"

namespace tormalis::teste {

inline DadosGrafico DadosFixture() {
  DadosGrafico d;
  for (int mes = 0; mes < 12; ++mes) {
    const double n = mes + 1;
    d.tabela[static_cast<std::size_t>(4 * mes + 0)] = 10.25 * n;
    d.tabela[static_cast<std::size_t>(4 * mes + 1)] = 11.0 * n;
    d.tabela[static_cast<std::size_t>(4 * mes + 2)] = 100.0 * n + 0.4;
    d.tabela[static_cast<std::size_t>(4 * mes + 3)] = 0.9 * (100.0 * n + 0.4);
  }
  for (std::size_t i = 0; i < 48; ++i) d.tabela[48 + i % 4] += d.tabela[i];
  d.local = "S\xE3o Jo\xE3o do Pol\xEAsine";
  d.latitude =
      "29\xB0"
      "38'40\"";
  d.longitude =
      "53\xB0"
      "26'47\"";
  d.altitude = 61;
  d.redes = "Demonstra\xE7\xE3o 1 (sha256 1a2b3c4d5e6f), conjunto de demonstra\xE7\xE3o";
  return d;
}

}  // namespace tormalis::teste
