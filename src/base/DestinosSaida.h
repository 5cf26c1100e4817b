// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files one run will write, checked before anything is written. An
// output may not be one of the run's input files, may not lie inside the
// data folder, and no two outputs may be the same file. Files are compared
// by identity (device and inode; for a file not there yet, its nearest
// existing folder's identity and the rest of its path), never by text, so
// "x.tif" and "./x.tif", a symbolic link and a hard link are all caught.
#include <string>
#include <vector>

#include "base/Erros.h"

namespace tormalis {

// An output the run refuses to write; the message names it and says why.
class EDestinoRecusado : public Erro {
 public:
  using Erro::Erro;
};

struct ArquivosExecucao {
  std::vector<std::string> entradas;  // files read ("-", standard input, is skipped)
  std::string pastaDados;             // empty: none
  std::vector<std::string> saidas;    // files to be written
};

// Raises EDestinoRecusado for the first output refused.
void VerificarDestinos(const ArquivosExecucao& arquivos);

// A folder the run writes files into (charts of a batch): refused when it
// lies in the data folder, is one of the inputs or outputs, or exists as
// something else than a folder. The files written into it are checked one
// by one with VerificarDestinos.
// nome: how messages call it ("A pasta dos gráficos", Windows-1252).
void VerificarPastaDestino(const std::string& pasta, const ArquivosExecucao& arquivos,
                           const std::string& nome = "A pasta");

// A file that is read back while it is written (a GeoTIFF) must be a regular
// file: an existing device, pipe or socket, or a link to one, is refused.
void ExigirArquivoComum(const std::string& saida);

}  // namespace tormalis
