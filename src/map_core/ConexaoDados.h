// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A connection to the data folder: the folder is opened as a vector data
// source with the shapefile driver only, so the folder's other files are
// left alone, and its datasets are looked up by name.
#include <map>
#include <memory>
#include <string>

#include <gdal_priv.h>

#include "map_core/ConjuntoDados.h"

namespace tormalis {

class ConexaoDados {
 public:
  // Raises EArquivoImproprio for a file of the folder's shapefiles that is
  // no regular file or is implausibly large; Conectar then fails.
  static void VerificarArquivosPasta(const std::string& pasta);
  // The folder, as the file system names it.
  void DefinirPasta(const std::string& pasta);
  // True when the folder opens as a source of shapefiles.
  bool Conectar();
  // The named dataset of the folder (opening the folder first when Conectar
  // was not called); null when the folder or the dataset is not there.
  // The same name gives the same dataset for the life of the connection.
  std::shared_ptr<ConjuntoDados> ObterConjunto(const std::string& nome);

 private:
  bool Abrir();

  std::string pasta_;
  GDALDatasetUniquePtr fonte_;
  std::map<std::string, std::shared_ptr<ConjuntoDados>> conjuntos_;
};

}  // namespace tormalis
