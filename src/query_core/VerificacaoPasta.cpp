// SPDX-License-Identifier: GPL-3.0-or-later
#include "query_core/VerificacaoPasta.h"

#include <cmath>
#include <cstdio>

#include "location/Quadro.h"
#include "map_core/CamadasMapa.h"
#include "map_core/ConjuntoDados.h"

namespace tormalis {
namespace {

FalhaCarga Falha(std::string arquivo, std::string motivo) {
  // Every failure built here is marked as stopping use of its file.
  FalhaCarga f;
  f.arquivo = std::move(arquivo);
  f.motivo = std::move(motivo);
  f.interrompeu = true;
  return f;
}

std::string Juntar(const std::vector<std::string>& partes) {
  std::string texto;
  // A separator goes only between parts, so an empty list gives an empty text.
  for (const std::string& p : partes) texto += (texto.empty() ? "" : "; ") + p;
  return texto;
}

void VerificarConjunto(const Mapa& mapa, const char* nome, std::vector<FalhaCarga>& falhas) {
  const std::string arquivo = std::string(nome) + ".shp";
  const CamadaMapa* camada = mapa.Layers.Item(nome);
  const ConjuntoDados* conjunto = camada ? camada->Conjunto().get() : nullptr;
  // A missing layer and a layer without a dataset produce the same failure.
  if (!conjunto) {
    falhas.push_back(Falha(arquivo,
                           "o conjunto de dados falta na pasta ou n\xE3o p\xF4"
                           "de ser aberto"));
    return;
  }
  // Without its .shp a dataset still opens from its table, with no shape.
  bool algumaForma = false;
  // The scan stops at the first shape found; a dataset with no records counts as having no shapes.
  for (std::size_t i = 0; i < conjunto->Quantidade() && !algumaForma; ++i)
    algumaForma = conjunto->Geometria(i) != nullptr;
  // When there are warnings, they are reported instead of the empty-dataset failure.
  if (!conjunto->Avisos().empty())
    falhas.push_back(
        Falha(arquivo, "o conjunto de dados est\xE1 danificado (" + Juntar(conjunto->Avisos()) + ")"));
  else if (!algumaForma)
    falhas.push_back(Falha(arquivo, "o conjunto de dados est\xE1 vazio: nenhuma forma"));
  // The field check is separate from the others, so the municipality dataset can collect two
  // failures.
  if (std::string(nome) == ConjuntoMunicipios && conjunto->IndiceCampo(CampoNomeMunicipio) < 0)
    falhas.push_back(Falha(arquivo, std::string("falta o campo ") + CampoNomeMunicipio));
}

std::string Graus(double valor) {
  char texto[32];
  // The value is printed with three significant digits, then the point is turned into a comma for
  // the Portuguese message.
  std::snprintf(texto, sizeof texto, "%.3g", valor);
  std::string t = texto;
  for (char& c : t)
    if (c == '.') c = ',';
  return t + "\xB0";
}

}  // namespace

std::vector<FalhaCarga> VerificarPastaDados(const Mapa& mapa, const TMatriz& grade) {
  std::vector<FalhaCarga> falhas;
  // The three datasets are checked in this fixed order, and their failures come out in the same
  // order.
  for (const char* nome : {ConjuntoMunicipios, ConjuntoLimite, ConjuntoLagoa})
    VerificarConjunto(mapa, nome, falhas);

  // An empty grid is the loader's to report.
  const int linhas = grade.NumLinhas(), colunas = grade.NumColunas();
  if (linhas > 0 && colunas > 0) {
    const double altura = (LatMax - LatMin) / linhas;
    const double largura = (LonMax - LonMin) / colunas;
    // The cell height and width are in degrees over the state's frame. A ratio of 1.02, for
    // example, is 0.02 away from 1, which exceeds 0.01 and adds a failure for the grid.
    if (std::fabs(altura / largura - 1.0) > kToleranciaCelula)
      falhas.push_back(Falha("rs_alt.txt", "as c\xE9lulas da grade de " + std::to_string(linhas) +
                                               " linhas por " + std::to_string(colunas) +
                                               " colunas n\xE3o s\xE3o quadradas sobre o quadro do estado (" +
                                               Graus(altura) + " de altura por " + Graus(largura) +
                                               " de largura; esperado 800 por 954)"));
  }
  return falhas;
}

}  // namespace tormalis
