// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_core/ConexaoDados.h"

#include <filesystem>

#include "base/ImagemArquivo.h"
#include "map_core/MensagensGdal.h"

namespace tormalis {

void ConexaoDados::VerificarArquivosPasta(const std::string& pasta) {
  // GDAL reads every shapefile of the folder: one linked to a pipe or a
  // device would hang it or fill the memory.
  std::error_code erro;
  // The error_code overload makes an unreadable folder yield no entries instead of throwing, so
  // this check passes and the open below decides.
  for (const auto& entrada : std::filesystem::directory_iterator(pasta, erro)) {
    std::string extensao = entrada.path().extension().string();
    // Lower-cased so that ".SHP" matches too.
    for (char& c : extensao)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const char* ext : {".shp", ".shx", ".dbf", ".prj", ".cpg", ".qix", ".sbn", ".sbx"})
      if (extensao == ext) VerificarArquivoComum(entrada.path().string(), kMaximoImagemArquivo);
  }
}

void ConexaoDados::DefinirPasta(const std::string& pasta) {
  pasta_ = pasta;
  // Drops the open source and the cached datasets, so no dataset of the previous folder is
  // returned.
  fonte_.reset();
  conjuntos_.clear();
}

bool ConexaoDados::Abrir() {
  // An open source is reused without checking the files again.
  if (fonte_) return true;
  try {
    VerificarArquivosPasta(pasta_);
  } catch (const EArquivoImproprio&) {
    return false;
  }
  RegistrarGdal();
  // The list of allowed drivers must end with a null entry.
  const char* const drivers[] = {"ESRI Shapefile", nullptr};
  fonte_.reset(GDALDataset::Open(pasta_.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers));
  return fonte_ != nullptr;
}

bool ConexaoDados::Conectar() { return Abrir(); }

std::shared_ptr<ConjuntoDados> ConexaoDados::ObterConjunto(const std::string& nome) {
  // The cache is consulted before opening, so the same name keeps giving the same object.
  if (auto achado = conjuntos_.find(nome); achado != conjuntos_.end()) return achado->second;
  if (!Abrir()) return nullptr;
  OGRLayer* camada = fonte_->GetLayerByName(nome.c_str());
  // A missing dataset is not cached, so a later call asks the source again.
  if (!camada) return nullptr;
  auto conjunto = std::make_shared<ConjuntoDados>(*camada);
  conjuntos_.emplace(nome, conjunto);
  return conjunto;
}

}  // namespace tormalis
