// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_raster/BandasSig.h"

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "model/Bandas.h"

namespace tormalis {

std::string UnidadeBanda(int indice) {
  // Table indices come four per month: indice / 4 below 12 is a month, and 12 is the year.
  std::string unidade = GrandezaDaBanda(indice).unidade;
  // The quantities' units are given per year; a month's value is per month.
  const std::string ano = "ano-1";
  // Only a unit ending in "ano-1" is changed, and only for a monthly band. Index 5 (month 1) is
  // rewritten, while index 49 (period 12) keeps its annual unit.
  if (indice / 4 < 12 && unidade.size() >= ano.size() &&
      unidade.compare(unidade.size() - ano.size(), ano.size(), ano) == 0)
    unidade.replace(unidade.size() - ano.size(), ano.size(), "m\xC3\xAAs-1");
  return unidade;
}

void DescreverBandaSig(GDALRasterBand& banda, int indice, int posicao, double semDados) {
  const Grandeza& g = GrandezaDaBanda(indice);
  banda.SetDescription(NomeBanda(indice).c_str());
  banda.SetNoDataValue(semDados);
  banda.SetUnitType(UnidadeBanda(indice).c_str());
  banda.SetMetadataItem("GRANDEZA", g.titulo);
  // NomesMeses.at throws for an index whose period is past the list.
  banda.SetMetadataItem("MES", Cp1252ParaUtf8(NomesMeses.at(static_cast<std::size_t>(indice / 4))).c_str());
  banda.SetMetadataItem("PERIODO", indice / 4 < 12 ? "mensal" : "anual");
  // Only the first band is grey; the rest carry no colour interpretation.
  banda.SetColorInterpretation(posicao == 0 ? GCI_GrayIndex : GCI_Undefined);
}

}  // namespace tormalis
