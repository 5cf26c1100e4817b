// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ImagemArquivo.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "model/Erros.h"
#include "model/GravacaoAtomica.h"

namespace tormalis {
namespace {

// unique_ptr calls its deleter only for a non-null pointer, so fclose never gets null. The file is
// closed on every exit, including the throws from FalhaES.
struct FecharArquivo {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using Arquivo = std::unique_ptr<std::FILE, FecharArquivo>;

[[noreturn]] void FalhaES(const char* acao, const std::string& caminho, int codigo) {
  throw EEntradaSaida(std::string(acao) + " file \"" + caminho + "\". " +
                          std::error_code(codigo, std::generic_category()).message(),
                      codigo);
}

}  // namespace

std::string LerImagemArquivo(const std::string& caminho) {
  // Cleared so that the code handed to FalhaES comes from this fopen and not from an earlier call.
  errno = 0;
  Arquivo f(std::fopen(caminho.c_str(), "rb"));
  if (!f) FalhaES("Cannot open", caminho, errno);
  std::string imagem;
  // The size on disk is only a hint for the first block: read until the end.
  std::error_code erro;
  const auto tamanho = std::filesystem::file_size(caminho, erro);
  // The +1 lets a file of its stated size end in one read. For 100 bytes the block is 65536, fread
  // returns 100 (fewer than asked) and the loop stops.
  size_t bloco = erro ? size_t{1} << 16 : std::max<size_t>(tamanho + 1, size_t{1} << 16);
  for (;;) {
    const size_t usado = imagem.size();
    imagem.resize(usado + bloco);
    const size_t lidos = std::fread(imagem.data() + usado, 1, bloco, f.get());
    imagem.resize(usado + lidos);
    if (lidos < bloco) break;
    // From the third pass on the block equals the bytes already read, so the buffer doubles: reads
    // of 65536, 65536, then 131072, 262144 and so on.
    bloco = std::max(bloco, usado);
  }
  // fread need not set errno, so EIO stands in when it is still 0.
  if (std::ferror(f.get())) FalhaES("Cannot read", caminho, errno ? errno : EIO);
  return imagem;
}

void GravarImagemArquivo(const std::string& caminho, std::string_view bytes) {
  GravarArquivoAtomico(caminho, bytes);
}

}  // namespace tormalis
