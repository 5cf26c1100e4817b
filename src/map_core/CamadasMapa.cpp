// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_core/CamadasMapa.h"

#include <memory>

#include "map_core/ConexaoDados.h"

namespace tormalis {
namespace {

// A dataset missing from the folder still gives a layer, with a null dataset, which draws and
// finds nothing.
std::shared_ptr<CamadaMapa> NovaCamada(ConexaoDados& conexao, const char* conjunto, uint32_t cor,
                                       EstiloCamada estilo) {
  auto camada = std::make_shared<CamadaMapa>(conexao.ObterConjunto(conjunto));
  camada->Cor = cor;
  camada->Estilo = estilo;
  return camada;
}

// The search of the named layer; a layer that is not there, or whose dataset
// was missing, finds nothing.
ConjuntoRegistros Procurar(Mapa& mapa, const char* conjunto, const PontoMapa& ponto,
                           const std::string& expressao) {
  // Item skips layers without a dataset, so such a layer is treated as absent here.
  const CamadaMapa* camada = mapa.Layers.Item(conjunto);
  if (!camada) return {};
  return camada->ProcurarForma(ponto, RelacaoContem, expressao);
}

}  // namespace

bool ConectaMapa(Mapa& mapa, const std::string& pastaDados) {
  ConexaoDados conexao;
  conexao.DefinirPasta(pastaDados);
  // Returns before any layer is added, so a failed connection leaves the stack as it was.
  if (!conexao.Conectar()) {
    mapa.DefinirHabilitado(false);
    return false;
  }
  mapa.DefinirHabilitado(true);
  // Each addition takes index 0. After these three calls the lagoon is at 0 (drawn on top), the
  // state limit at 1 and the municipalities at 2.
  mapa.Layers.Adicionar(NovaCamada(conexao, ConjuntoMunicipios, CorPadraoCamada, EstiloCamada::Preenchida));
  mapa.Layers.Adicionar(NovaCamada(conexao, ConjuntoLimite, CorLimite, EstiloCamada::Contorno));
  mapa.Layers.Adicionar(NovaCamada(conexao, ConjuntoLagoa, CorLagoa, EstiloCamada::Preenchida));
  return true;
}

bool PontoNaLagoa(Mapa& mapa, const PontoMapa& ponto) {
  // Fim means the search found no shape.
  return !Procurar(mapa, ConjuntoLagoa, ponto, "").Fim();
}

bool MunicipioNoPonto(Mapa& mapa, const PontoMapa& ponto, std::string& nome) {
  const ConjuntoRegistros registros = Procurar(mapa, ConjuntoMunicipios, ponto, "");
  if (registros.Fim()) return false;
  nome = registros.ValorTexto(CampoNomeMunicipio);
  return true;
}

bool PontoNoEstado(Mapa& mapa, const PontoMapa& ponto) {
  // The blank expression filters nothing, the same as "".
  return !Procurar(mapa, ConjuntoLimite, ponto, " ").Fim();
}

void AdicionaContornoRelatorio(Mapa& mapa, const std::string& pastaDados) {
  // A connection of its own that is never connected: the dataset lookup opens
  // the folder by itself.
  ConexaoDados conexao;
  conexao.DefinirPasta(pastaDados);
  // The outline takes index 0, above the lagoon. While it is there, Item("rs_lim") returns this
  // layer rather than the blue limit at index 1, because Item gives the lowest index.
  mapa.Layers.Adicionar(NovaCamada(conexao, ConjuntoLimite, CorContornoRelatorio, EstiloCamada::Contorno));
}

// Removes whatever layer is at index 0. Only the outline is removed if nothing was added after
// AdicionaContornoRelatorio; on an empty stack Remover throws.
void RemoveContornoRelatorio(Mapa& mapa) { mapa.Layers.Remover(0); }

}  // namespace tormalis
