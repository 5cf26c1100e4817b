// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Bandas.h"

namespace tormalis {

// Inverts IndiceBanda: index % 4 is the quantity, so index 9 gives Grandezas[1]; a negative index
// fails at()'s bound check and throws.
const Grandeza& GrandezaDaBanda(int indice) { return Grandezas.at(static_cast<std::size_t>(indice % 4)); }

// index / 4 is the period, so index 9 gives "ke25_wm_mar" and 48 to 51 give the annual names.
std::string NomeBanda(int indice) {
  return std::string(GrandezaDaBanda(indice).coluna) + "_" +
         AbreviaturasMeses.at(static_cast<std::size_t>(indice / 4));
}

std::string TituloBanda(int indice) {
  return std::string(GrandezaDaBanda(indice).titulo) + " - " +
         NomesMeses.at(static_cast<std::size_t>(indice / 4));
}

}  // namespace tormalis
