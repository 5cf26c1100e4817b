// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_core/MarcacaoVisualizador.h"

#include <cctype>
#include <vector>

namespace tormalis {
namespace {

// Uses the C locale's test for blank bytes; the cast keeps bytes above 127 from reaching isspace
// as negative values.
bool Espaco(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool IguaisSemCaixa(std::string_view a, std::string_view b) {
  // Strings of different lengths never match. A substr cut short at the tag's end is therefore
  // simply no match, and nothing is read past the end.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The tag's name without "<", "/" and attributes.
std::string_view NomeDaMarca(std::string_view marca, bool& fecha) {
  // Index 1 skips the "<", and a "/" right after it marks a closing tag: "</TD>" gives fecha true
  // and the name "TD".
  size_t i = 1;
  fecha = i < marca.size() && marca[i] == '/';
  if (fecha) ++i;
  // The name ends at a blank, ">" or "/", so "<br/>" gives "br" and "<TABLE BORDER>" gives
  // "TABLE".
  size_t fim = i;
  while (fim < marca.size() && !Espaco(marca[fim]) && marca[fim] != '>' && marca[fim] != '/') ++fim;
  return marca.substr(i, fim - i);
}

// A table tag with every valueless BORDER given the value 1.
std::string BordaComValor(std::string_view marca) {
  std::string saida;
  size_t i = 0;
  while (i < marca.size()) {
    // A word counts only when a blank comes before it, so the "border" inside "data-border" is
    // left alone.
    const bool inicioDePalavra = i > 0 && Espaco(marca[i - 1]);
    if (inicioDePalavra && IguaisSemCaixa(marca.substr(i, 6), "border")) {
      size_t j = i + 6;
      // The word must end at a blank, ">" or "/", so "BORDERCOLOR" is not touched. Blanks are then
      // skipped, so "BORDER =2" keeps its own value.
      const bool palavraInteira =
          j < marca.size() && (Espaco(marca[j]) || marca[j] == '>' || marca[j] == '/');
      while (j < marca.size() && Espaco(marca[j])) ++j;
      if (palavraInteira && (j >= marca.size() || marca[j] != '=')) {
        // The word keeps its own case: "<TABLE border>" becomes "<TABLE border=1>".
        saida.append(marca.substr(i, 6)).append("=1");
        i += 6;
        continue;
      }
    }
    saida += marca[i++];
  }
  return saida;
}

}  // namespace

std::string AdaptarMarcacaoAoVisualizador(std::string_view html) {
  std::string saida;
  saida.reserve(html.size() + 16);
  // One entry per open table: whether a row is open in it.
  std::vector<bool> linhaAberta;
  size_t i = 0;
  while (i < html.size()) {
    const size_t abre = html.find('<', i);
    const size_t fecha = abre == std::string_view::npos ? abre : html.find('>', abre);
    // When a "<" has no ">" after it, the rest of the text is copied as it stands and the loop
    // ends.
    if (fecha == std::string_view::npos) {
      saida.append(html.substr(i));
      break;
    }
    saida.append(html.substr(i, abre - i));
    const std::string_view marca = html.substr(abre, fecha + 1 - abre);
    i = fecha + 1;
    bool fechamento = false;
    const std::string_view nome = NomeDaMarca(marca, fechamento);
    const bool celula = IguaisSemCaixa(nome, "td") || IguaisSemCaixa(nome, "th");
    const bool linha = IguaisSemCaixa(nome, "tr");
    if (IguaisSemCaixa(nome, "table")) {
      if (!fechamento) {
        // A new table starts with no row open. Its tag is written here, with its border mended,
        // instead of at the shared append below.
        linhaAberta.push_back(false);
        saida += BordaComValor(marca);
        continue;
      }
      // A "</TABLE>" with no open table is still copied; there is just nothing to pop.
      if (!linhaAberta.empty()) linhaAberta.pop_back();
    } else if (celula || linha) {
      // TR, TD and TH tags outside every table are dropped by skipping the append, but the text
      // between them is still copied.
      if (linhaAberta.empty()) continue;
      if (linha) {
        // Only the innermost open table is tracked: "<TR>" opens its row and "</TR>" closes it.
        linhaAberta.back() = !fechamento;
      } else if (!fechamento && !linhaAberta.back()) {
        saida += "<TR>";
        linhaAberta.back() = true;
      }
    }
    saida.append(marca);
  }
  return saida;
}

}  // namespace tormalis
