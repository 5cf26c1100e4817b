#include "report/ArquivoRelatorio.h"

#include <cerrno>
#include <cstring>

#include "model/Erros.h"

namespace tormalis {
namespace {

[[noreturn]] void FalhaES(int codigo) {
  // A failing stream call without errno still is an input/output error.
  if (codigo == 0) codigo = EIO;
  throw EEntradaSaida(std::strerror(codigo), codigo);
}

}  // namespace

ArquivoRelatorio::ArquivoRelatorio(std::string caminho) : caminho_(std::move(caminho)) {
  errno = 0;
  arquivo_.reset(std::fopen(caminho_.c_str(), "wb"));
  if (!arquivo_) FalhaES(errno);
}

ArquivoRelatorio::~ArquivoRelatorio() {
  if (!arquivo_) return;
  arquivo_.reset();
  std::remove(caminho_.c_str());
}

void ArquivoRelatorio::EscreverLinha(std::string_view linha) {
  if (!arquivo_) FalhaES(EBADF);
  errno = 0;
  if (std::fwrite(linha.data(), 1, linha.size(), arquivo_.get()) != linha.size() ||
      std::fwrite("\r\n", 1, 2, arquivo_.get()) != 2)
    FalhaES(errno);
}

void ArquivoRelatorio::Fechar() {
  if (!arquivo_) FalhaES(EBADF);
  errno = 0;
  // The close flushes the last lines: its failure is a failed write.
  const int resultado = std::fclose(arquivo_.release());
  if (resultado != 0) {
    const int codigo = errno;
    std::remove(caminho_.c_str());
    FalhaES(codigo);
  }
}

}  // namespace tormalis
