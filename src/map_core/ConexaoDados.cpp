// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_core/ConexaoDados.h"

#include "map_core/MensagensGdal.h"

namespace tormalis {

void ConexaoDados::DefinirPasta(const std::string& pasta) {
  pasta_ = pasta;
  fonte_.reset();
  conjuntos_.clear();
}

bool ConexaoDados::Abrir() {
  if (fonte_) return true;
  RegistrarGdal();
  const char* const drivers[] = {"ESRI Shapefile", nullptr};
  fonte_.reset(GDALDataset::Open(pasta_.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers));
  return fonte_ != nullptr;
}

bool ConexaoDados::Conectar() { return Abrir(); }

std::shared_ptr<ConjuntoDados> ConexaoDados::ObterConjunto(const std::string& nome) {
  if (auto achado = conjuntos_.find(nome); achado != conjuntos_.end()) return achado->second;
  if (!Abrir()) return nullptr;
  OGRLayer* camada = fonte_->GetLayerByName(nome.c_str());
  if (!camada) return nullptr;
  auto conjunto = std::make_shared<ConjuntoDados>(*camada);
  conjuntos_.emplace(nome, conjunto);
  return conjunto;
}

}  // namespace tormalis
