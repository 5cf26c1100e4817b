// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A batch of points from a CSV file: one query by coordinates per row, the
// answers as CSV. A row that fails is reported in its own row and the batch
// goes on.
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "leitura/Csv.h"
#include "query_core/ConsultaLinhaComando.h"

namespace tormalis {

// The largest input a batch reads: it is held in memory while it runs.
inline constexpr std::size_t kMaximoEntradaLote = std::size_t{256} << 20;

// Where the batch finds its fields; -1 for a column the file does not have.
struct ColunasLote {
  bool cabecalho = false;
  int nome = -1, latitude = -1, longitude = -1, altitude = -1;
  std::size_t largura = 0;  // input columns carried into the output
};

// A first row naming latitude and longitude (nome, latitude/lat,
// longitude/lon/long, altitude/alt; case and accents ignored) is a header.
// Otherwise by position: 2 columns latitude, longitude; 3 columns latitude,
// longitude, altitude when the first field reads as a coordinate, else nome,
// latitude, longitude; 4 or more nome, latitude, longitude, altitude. Raises
// Erro when there are no such columns. largura: the widest row's width.
ColunasLote IdentificarColunas(const LinhaCsv& primeira, std::size_t largura);

struct ResumoLote {
  std::size_t linhas = 0, ok = 0, lagoa = 0, fora = 0, erros = 0;
};

// A row the batch wrote values for (ok), as it was written.
struct LinhaCalculada {
  const LinhaCsv& campos;  // the input fields
  std::string nome;        // the name column's text (UTF-8); empty without one
  std::size_t linha;       // the input line the row starts on, from 1
  const ResultadoConsulta& resultado;
};

// The input is read twice, record by record (once for the columns, once for
// the queries), so memory stays that of the text. The output: the input
// columns, latitude_rede, longitude_rede, altitude_usada, situacao (ok,
// lagoa, fora do estado or the error's message; a record that could not be
// read, an unclosed quote, is an error naming its line), the 52 values
// ke25_f_jan ... ei30_wm_anual, empty when the row has no table, and last the
// provenance columns (ColunasProveniencia), the same on every row. A point on
// the lagoon has no values either: the networks are not meant for water, and
// the window's zeros would pull down any mean taken over the column.
// The input is UTF-8 (see TextoUtf8); formato says how the output is written.
// aoCalcular sees each row with values after it is written; what it raises
// stops the batch.
// Raises Erro, before writing anything, for an input without points; stops
// at the first failed write of saida.
ResumoLote ExecutarLote(ConsultaLinhaComando& consulta, std::string_view entrada, std::ostream& saida,
                        const std::function<void(std::size_t, std::size_t)>& progresso = {},
                        const FormatoCsv& formato = {},
                        const std::function<void(const LinhaCalculada&)>& aoCalcular = {});

// "10 linhas: 7 ok, 1 na lagoa, 1 fora do estado, 1 com erro." (UTF-8).
std::string TextoResumo(const ResumoLote& resumo);

}  // namespace tormalis
