// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_raster/MascaraEstado.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Erros.h"
#include "map_core/CamadasMapa.h"
#include "map_core/ConjuntoDados.h"
#include "map_core/Mapa.h"

namespace tormalis {
namespace {

// One edge of a ring in grid coordinates (columns east, rows south), its
// upper end first.
struct Aresta {
  double linhaDe, linhaAte;  // linhaDe < linhaAte
  double colunaDe;           // the column at linhaDe
  double inclinacao;         // columns per row
};

void AnexarAnel(const OGRLinearRing& anel, const Geotransformacao& gt, std::vector<Aresta>& arestas) {
  const int n = anel.getNumPoints();
  for (int i = 0; i < n; ++i) {
    // The ring closes on itself: the last point joins the first.
    const int j = i + 1 < n ? i + 1 : 0;
    double c0 = (anel.getX(i) - gt[0]) / gt[1], l0 = (anel.getY(i) - gt[3]) / gt[5];
    double c1 = (anel.getX(j) - gt[0]) / gt[1], l1 = (anel.getY(j) - gt[3]) / gt[5];
    if (l0 == l1 || !std::isfinite(l0) || !std::isfinite(l1) || !std::isfinite(c0) || !std::isfinite(c1))
      continue;
    if (l0 > l1) {
      std::swap(l0, l1);
      std::swap(c0, c1);
    }
    arestas.push_back({l0, l1, c0, (c1 - c0) / (l1 - l0)});
  }
}

void AnexarPoligono(const OGRPolygon& poligono, const Geotransformacao& gt, std::vector<Aresta>& arestas) {
  for (const OGRLinearRing* anel : poligono) AnexarAnel(*anel, gt, arestas);
}

// The edges of every ring of the shape: outlines and holes alike, since the
// fill counts crossings.
std::vector<Aresta> Arestas(const OGRGeometry& forma, const Geotransformacao& gt) {
  std::vector<Aresta> arestas;
  switch (wkbFlatten(forma.getGeometryType())) {
    case wkbPolygon: AnexarPoligono(*forma.toPolygon(), gt, arestas); break;
    case wkbMultiPolygon:
      for (const OGRPolygon* p : *forma.toMultiPolygon()) AnexarPoligono(*p, gt, arestas);
      break;
    default: break;
  }
  return arestas;
}

// Sets to `valor` every cell whose centre lies inside the shape, by the
// even-odd rule on the crossings of each row's centre line: an edge counts
// when the line passes at or below its upper end and above its lower end, so
// that a vertex on the line is counted once. Edges are taken in order of
// their upper end and dropped past their lower end, so each row looks only
// at the edges it meets.
void Preencher(const OGRGeometry& forma, const Geotransformacao& gt, int32_t linhas, int32_t colunas,
               uint8_t valor, std::vector<uint8_t>& mascara) {
  std::vector<Aresta> arestas = Arestas(forma, gt);
  std::sort(arestas.begin(), arestas.end(),
            [](const Aresta& a, const Aresta& b) { return a.linhaDe < b.linhaDe; });
  std::vector<const Aresta*> ativas;
  std::vector<double> cruzamentos;
  std::size_t proxima = 0;
  for (int32_t r = 0; r < linhas; ++r) {
    const double centro = r + 0.5;
    while (proxima < arestas.size() && arestas[proxima].linhaDe <= centro)
      ativas.push_back(&arestas[proxima++]);
    std::erase_if(ativas, [centro](const Aresta* a) { return a->linhaAte <= centro; });
    if (ativas.empty()) continue;
    cruzamentos.clear();
    for (const Aresta* a : ativas) cruzamentos.push_back(a->colunaDe + (centro - a->linhaDe) * a->inclinacao);
    std::sort(cruzamentos.begin(), cruzamentos.end());
    uint8_t* linha = mascara.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(colunas);
    // Inside from each odd crossing to the next: the cells whose centre
    // c + 0.5 lies in [de, ate).
    for (std::size_t k = 0; k + 1 < cruzamentos.size(); k += 2) {
      const double de = std::max(std::ceil(cruzamentos[k] - 0.5), 0.0);
      const double ate = std::min(std::ceil(cruzamentos[k + 1] - 0.5), static_cast<double>(colunas));
      if (de < ate)
        std::fill(linha + static_cast<std::ptrdiff_t>(de), linha + static_cast<std::ptrdiff_t>(ate), valor);
    }
  }
}

// The shapes of the named layer; none when the layer or its dataset is missing.
std::vector<const OGRGeometry*> Formas(Mapa& mapa, const char* conjunto) {
  std::vector<const OGRGeometry*> formas;
  const CamadaMapa* camada = mapa.Layers.Item(conjunto);
  if (!camada || !camada->Conjunto()) return formas;
  const ConjuntoDados& dados = *camada->Conjunto();
  for (std::size_t i = 0; i < dados.Quantidade(); ++i)
    if (const OGRGeometry* g = dados.Geometria(i)) formas.push_back(g);
  return formas;
}

}  // namespace

std::vector<uint8_t> MascaraEstado(Mapa& mapa, int32_t linhas, int32_t colunas,
                                   const Geotransformacao& geotransformacao) {
  const std::vector<const OGRGeometry*> estado = Formas(mapa, ConjuntoLimite);
  if (estado.empty())
    throw Erro(std::string("O contorno do estado (") + ConjuntoLimite +
               ") n\xE3o est\xE1 na pasta de dados.");
  std::vector<uint8_t> mascara(static_cast<std::size_t>(std::max(linhas, 0)) *
                               static_cast<std::size_t>(std::max(colunas, 0)));
  for (const OGRGeometry* forma : estado) Preencher(*forma, geotransformacao, linhas, colunas, 1, mascara);
  for (const OGRGeometry* forma : Formas(mapa, ConjuntoLagoa))
    Preencher(*forma, geotransformacao, linhas, colunas, 0, mascara);
  return mascara;
}

}  // namespace tormalis
