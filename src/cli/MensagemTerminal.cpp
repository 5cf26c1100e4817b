// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MensagemTerminal.h"

#include "model/Cp1252.h"
#include "model/Plataforma.h"

namespace tormalis {

std::string MensagemTerminal(const std::string& cp1252) {
  const std::string texto = TextoRelatorioErro(cp1252);
  // Leading and trailing spaces are cut, so "  Erro  " gives "Erro"; an empty or all-space text
  // gives an empty string before any conversion to UTF-8.
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return {};
  return Cp1252ParaUtf8(texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1));
}

std::string MensagemTerminal(const std::exception& erro) { return MensagemTerminal(erro.what()); }

}  // namespace tormalis
