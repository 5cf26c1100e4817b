// SPDX-License-Identifier: GPL-3.0-or-later
// The GeoTIFF written whole or not at all: GDAL writes into the temporary
// file of an ArquivoAtomico, which then takes the target's name.
#include <cerrno>
#include <cstring>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "base/TextoEcoado.h"
#include "cli_raster/GeoTiff.h"

namespace tormalis {
namespace {

// GDAL passes the system's own English text on ("_tiffWriteProc:No space
// left on device"); the common ones are told the user in Portuguese.
int CodigoNaMensagem(const std::string& mensagem) {
  for (int codigo : {ENOSPC, EFBIG, EDQUOT, EIO, EACCES, EROFS})
    if (mensagem.find(std::strerror(codigo)) != std::string::npos) return codigo;
  return 0;
}

}  // namespace

namespace {

// Runs escrever on arquivo's temporary file, then Concluir.
template <typename Escrever>
void Atomico(ArquivoAtomico& arquivo, Escrever escrever) {
  try {
    escrever(arquivo.CaminhoEscrita());
  } catch (const Erro& e) {
    std::string mensagem = e.what();
    if (const int codigo = CodigoNaMensagem(mensagem))
      throw EEntradaSaida(MensagemFalhaEscrita(arquivo.Destino(), codigo), codigo);
    // The writer names the file it was given: the user knows it by its target.
    const std::string temporario = Utf8ParaCp1252(arquivo.CaminhoEscrita());
    // Searched on past each replacement: the target may contain the
    // temporary path (a device is written under its own name).
    const std::string destino = TextoEcoadoUtf8(arquivo.Destino());
    for (auto at = mensagem.find(temporario); at != std::string::npos;
         at = mensagem.find(temporario, at + destino.size())) {
      mensagem.replace(at, temporario.size(), destino);
    }
    throw Erro(mensagem);
  }
  arquivo.Concluir();
}

}  // namespace

void EscreverGeoTiffAtomico(ArquivoAtomico& arquivo, const GradeEstado& grade, const std::vector<int>& bandas,
                            const ProdutorFaixa& produzir, const OpcoesGeoTiff& opcoes,
                            const ProgressoGeoTiff& progresso) {
  Atomico(arquivo, [&](const std::string& caminho) {
    EscreverGeoTiff(caminho, grade, bandas, produzir, opcoes, progresso);
  });
}

void EscreverGeoTiffAtomico(ArquivoAtomico& arquivo, const GradeEstado& grade, const ValoresMapa& valores,
                            const OpcoesGeoTiff& opcoes, const ProgressoGeoTiff& progresso) {
  Atomico(arquivo,
          [&](const std::string& caminho) { EscreverGeoTiff(caminho, grade, valores, opcoes, progresso); });
}

}  // namespace tormalis
