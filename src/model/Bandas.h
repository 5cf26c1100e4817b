// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 52 values of the erosivity table named for files: quantities, months
// and their column and band names.
#include <array>
#include <string>

namespace tormalis {

struct Grandeza {
  const char* codigo;   // as typed on the command line: "ke25-f"
  const char* coluna;   // in column and band names: "ke25_f"
  const char* titulo;   // as the report heads it: "KE>25 (F)"
  const char* unidade;  // as the report prints it, in plain text
  int casas;            // decimals shown by the window
};

inline constexpr std::array<Grandeza, 4> Grandezas = {{
    {"ke25-f", "ke25_f", "KE>25 (F)", "MJ ha-1 ano-1", 2},
    {"ke25-wm", "ke25_wm", "KE>25 (W&M)", "MJ ha-1 ano-1", 2},
    {"ei30-f", "ei30_f", "EI30 (F)", "MJ mm h-1 ha-1 ano-1", 0},
    {"ei30-wm", "ei30_wm", "EI30 (W&M)", "MJ mm h-1 ha-1 ano-1", 0},
}};

// Row names of the values table (Windows-1252), January first, then the
// annual row: the report's rows, the command line's and the window's tables.
inline constexpr std::array<const char*, 13> NomesMeses = {
    "Janeiro", "Fevereiro", "Mar\xE7o", "Abril",    "Maio",     "Junho", "Julho",
    "Agosto",  "Setembro",  "Outubro",  "Novembro", "Dezembro", "Anual"};

// Month abbreviations of column names, January first, then the annual sum.
inline constexpr std::array<const char*, 13> AbreviaturasMeses = {
    "jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez", "anual"};

// The title of the 52 values, as the report and the GeoTIFF files head them.
inline constexpr const char* kTituloRelatorio = "Erosividade da Chuva para o Estado do Rio Grande do Sul";

inline constexpr int kNumBandas = 52;

// Table index of a period (0..11 months, 12 annual) and a quantity (0..3).
inline constexpr int IndiceBanda(int periodo, int grandeza) { return 4 * periodo + grandeza; }

// "ke25_f_jan" ... "ei30_wm_anual".
std::string NomeBanda(int indice);
// "KE>25 (F) - Janeiro" (Windows-1252).
std::string TituloBanda(int indice);
const Grandeza& GrandezaDaBanda(int indice);

}  // namespace tormalis
