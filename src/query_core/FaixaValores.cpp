// SPDX-License-Identifier: GPL-3.0-or-later
#include "query_core/FaixaValores.h"

#include "base/Cp1252.h"
#include "base/FormatoNumero.h"
#include "base/TextoNumero.h"
#include "model/Bandas.h"

namespace tormalis {
namespace {

// Each value is rounded to the decimals of its band's quantity, as the window shows that value.
std::string Formatado(double valor, std::size_t indice, SeparadoresNumero separadores) {
  return FormatarNumero(valor, GrandezaDaBanda(static_cast<int>(indice)).casas, separadores);
}

}  // namespace

// Two columns per quantity, lower before upper, in the order of Grandezas.
LinhaCsv ColunasFaixaCsv() {
  LinhaCsv colunas;
  for (const Grandeza& g : Grandezas) {
    colunas.push_back(std::string(g.coluna) + "_inferior");
    colunas.push_back(std::string(g.coluna) + "_superior");
  }
  return colunas;
}

// For one period, four quantities in turn, each giving its lower and upper bound.
LinhaCsv CamposFaixaCsv(const IncertezaRedes& incerteza, const TabelaErosividade& tabela, int periodo,
                        bool lagoa, const FormatoCsv& formato) {
  LinhaCsv campos;
  for (int q = 0; q < 4; ++q) {
    const auto i = static_cast<std::size_t>(IndiceBanda(periodo, q));
    // On the lagoon both fields are empty rather than absent, so the row keeps its column count.
    campos.push_back(lagoa ? std::string() : formato.Numero(TextoCurto(incerteza.Inferior(i, tabela[i]))));
    campos.push_back(lagoa ? std::string() : formato.Numero(TextoCurto(incerteza.Superior(i, tabela[i]))));
  }
  return campos;
}

std::string TextoFaixa(const IncertezaRedes& incerteza, const TabelaErosividade& tabela, std::size_t indice,
                       SeparadoresNumero separadores) {
  if (!incerteza.presente) return {};
  // The bounds are joined by an en dash in UTF-8, padded with spaces.
  return Formatado(incerteza.Inferior(indice, tabela[indice]), indice, separadores) + " \xE2\x80\x93 " +
         Formatado(incerteza.Superior(indice, tabela[indice]), indice, separadores);
}

std::string RotuloFaixa(const IncertezaRedes& incerteza, const TabelaErosividade& tabela,
                        std::size_t indice) {
  if (!incerteza.presente) return {};
  return "faixa prov\xC3\xA1vel: " + TextoFaixa(incerteza, tabela, indice);
}

std::string FraseSentidoFaixa(const IncertezaRedes& incerteza) {
  // An empty warning falls back to kSemIncerteza; either text is converted from Windows-1252 to
  // UTF-8.
  if (!incerteza.presente) return Cp1252ParaUtf8(incerteza.aviso.empty() ? kSemIncerteza : incerteza.aviso);
  // Integer division turns the level into tenths: 80 gives "8 de cada 10", and so does 85.
  return "Faixa prov\xC3\xA1vel (" + std::to_string(incerteza.nivel) +
         " %): onde o valor medido deve cair em " + std::to_string(incerteza.nivel / 10) +
         " de cada 10 lugares, a julgar pelo erro das redes em munic\xC3\xADpios medidos que elas n\xC3\xA3o "
         "viram.";
}

std::string FraseFaixaAnual(const IncertezaRedes& incerteza, const TabelaErosividade& tabela,
                            SeparadoresNumero separadores) {
  if (!incerteza.presente)
    return "Incerteza: " + Cp1252ParaUtf8(incerteza.aviso.empty() ? kSemIncerteza : incerteza.aviso) + ".";
  // Period 12 is the year; with quantity 2 this is the annual EI30 (Foster) cell of the table.
  const std::size_t anual = static_cast<std::size_t>(IndiceBanda(12, 2));
  return "Faixa prov\xC3\xA1vel do EI30 anual (F): " + TextoFaixa(incerteza, tabela, anual, separadores) +
         " \xE2\x80\x94 em " + std::to_string(incerteza.nivel / 10) +
         " de cada 10 munic\xC3\xADpios medidos que as redes n\xC3\xA3o viram, o valor medido caiu numa "
         "faixa "
         "como esta; fora dela, o valor pode estar mais longe.";
}

}  // namespace tormalis
