// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far each of the 52 values of a network set may be off: a central
// interval of the ratio measured / estimated per value, kept in a text file
// beside the network files. The file names the set it was made for; a file
// made for other networks is ignored, so no output ever shows an interval
// the loaded set does not have.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tormalis {

inline constexpr const char* kArquivoIncertezaRedes = "incerteza.txt";

// What every output says once when the set carries no interval (Windows-1252).
inline constexpr const char* kSemIncerteza = "incerteza n\xE3o informada pelo conjunto de redes";

// The interval of one value: the value times `inferior` to the value times
// `superior`, from `comparacoes` held-out comparisons.
struct FaixaRazao {
  double inferior = 0;
  double superior = 0;
  int comparacoes = 0;
};

struct IncertezaRedes {
  bool presente = false;
  int nivel = 0;                        // nominal coverage in percent (80)
  std::string soma;                     // the set's checksum the file was made for
  std::string metodo;                   // how the intervals were made (Windows-1252)
  std::array<FaixaRazao, 52> faixas{};  // in the order of TabelaErosividade
  // Why there are no intervals (Windows-1252), empty when there are: always
  // starts with kSemIncerteza.
  std::string aviso;

  // The bounds of value i of the table. The ratios are positive, so a
  // bound is never negative for a value that is not.
  double Inferior(std::size_t i, double valor) const { return valor * faixas[i].inferior; }
  double Superior(std::size_t i, double valor) const { return valor * faixas[i].superior; }
};

// The file's text (Windows-1252, CR LF): comments, then sha256=, nivel=,
// metodo= and one line per value "ei30_f;3;0.7712;1.2804;24" (quantity,
// month 1..12 or "ano", lower and upper ratio, comparisons) in table order.
std::string TextoIncertezaRedes(const IncertezaRedes& incerteza);

// Reads such a text; raises Erro naming the line for anything malformed, a
// value missing or given twice, a ratio not positive or above 1000 or a
// lower above an upper bound.
IncertezaRedes LerTextoIncerteza(std::string_view texto);

// The intervals in pastaDados (ending with a separator) for the set whose
// checksum is `somaConjunto`. Never raises: a missing, damaged or foreign
// file gives no intervals and `aviso` says which.
IncertezaRedes IncertezaDaPasta(const std::string& pastaDados, const std::string& somaConjunto);

}  // namespace tormalis
