// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interval beside each value, as every output of a query shows it: the
// value times the set's lower and upper ratio, in the value's own format.
#include <cstddef>
#include <string>

#include "base/FormatoNumero.h"
#include "leitura/Csv.h"
#include "model/IncertezaRedes.h"
#include "model/TabelaErosividade.h"

namespace tormalis {

// The columns that follow every other column of a CSV of values when the set
// carries intervals: ke25_f_inferior, ke25_f_superior, ... ei30_wm_superior.
LinhaCsv ColunasFaixaCsv();

// Their fields for one period (0..11, 12 the year): each bound in its
// shortest exact text; empty on the lagoon.
LinhaCsv CamposFaixaCsv(const IncertezaRedes& incerteza, const TabelaErosividade& tabela, int periodo,
                        bool lagoa, const FormatoCsv& formato);

// "5.900 – 7.400" (UTF-8): value i's bounds in the format the window gives
// the value (its decimals, decimal comma, thousands point); empty when the
// set has no intervals.
std::string TextoFaixa(const IncertezaRedes& incerteza, const TabelaErosividade& tabela, std::size_t indice,
                       SeparadoresNumero separadores = kSeparadoresBrasil);

// "faixa provável: 5.900 – 7.400" (UTF-8), or empty without intervals.
std::string RotuloFaixa(const IncertezaRedes& incerteza, const TabelaErosividade& tabela, std::size_t indice);

// One sentence for the end of a document (UTF-8): the annual EI30 (Foster)
// interval and what it means, or kSemIncerteza when the set has none.
// The report passes its own separators.
std::string FraseFaixaAnual(const IncertezaRedes& incerteza, const TabelaErosividade& tabela,
                            SeparadoresNumero separadores = kSeparadoresBrasil);

// What the intervals are, in one sentence (UTF-8), for a tooltip or a note;
// kSemIncerteza without intervals.
std::string FraseSentidoFaixa(const IncertezaRedes& incerteza);

}  // namespace tormalis
