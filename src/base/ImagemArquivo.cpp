// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ImagemArquivo.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "base/TextoEcoado.h"

namespace tormalis {
namespace {

// Closes the descriptor when it goes out of scope, so each throw in LerImagemArquivo after a
// successful open still closes the file; copying is deleted so the descriptor is closed once.
class Descritor {
 public:
  explicit Descritor(int fd) : fd_(fd) {}
  ~Descritor() {
    if (fd_ >= 0) close(fd_);
  }
  Descritor(const Descritor&) = delete;
  Descritor& operator=(const Descritor&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

std::string Mebibytes(std::uintmax_t bytes) {
  // Rounds up to whole mebibytes: 1 byte gives "1 MiB", 1048577 bytes give "2 MiB".
  return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MiB";
}

// Empty when the file's kind and size are those of a data file.
std::string MotivoImproprio(const struct stat& info, std::uintmax_t maximo) {
  // A folder is checked first so it gets its own reason; the size is only judged for regular
  // files.
  if (S_ISDIR(info.st_mode)) return "\xE9 uma pasta, n\xE3o um arquivo";
  if (!S_ISREG(info.st_mode)) return "n\xE3o \xE9 um arquivo comum (um dispositivo, um pipe ou um soquete)";
  if (static_cast<std::uintmax_t>(info.st_size) > maximo)
    return "tem " + Mebibytes(static_cast<std::uintmax_t>(info.st_size)) +
           ", mais do que um arquivo deste tipo pode ter (at\xE9 " + Mebibytes(maximo) + ")";
  return {};
}

// Unlike EArquivoImproprio's Portuguese text, this message is English followed by the generic
// category's text for the code.
[[noreturn]] void FalhaES(const char* acao, const std::string& caminho, int codigo) {
  throw EEntradaSaida(std::string(acao) + " file \"" + caminho + "\". " +
                          std::error_code(codigo, std::generic_category()).message(),
                      codigo);
}

}  // namespace

EArquivoImproprio::EArquivoImproprio(const std::string& caminho, const std::string& motivo, int codigo)
    : EEntradaSaida("O arquivo \"" + TextoEcoadoUtf8(caminho) + "\" " + motivo + ".", codigo),
      motivo_(motivo) {}

void VerificarArquivoComum(const std::string& caminho, std::uintmax_t maximo) {
  struct stat info {};
  // A failed stat, a missing file included, raises nothing here; whoever opens the file reports
  // it.
  if (stat(caminho.c_str(), &info) != 0) return;
  if (const std::string motivo = MotivoImproprio(info, maximo); !motivo.empty())
    throw EArquivoImproprio(caminho, motivo, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
}

std::string LerImagemArquivo(const std::string& caminho, std::uintmax_t maximo) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  Descritor f(open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (f.fd() < 0) FalhaES("Cannot open", caminho, errno);
  struct stat info {};
  if (fstat(f.fd(), &info) != 0) FalhaES("Cannot read", caminho, errno);
  if (const std::string motivo = MotivoImproprio(info, maximo); !motivo.empty())
    throw EArquivoImproprio(caminho, motivo, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
  // The size is only a hint: a file that grows is read up to the cap.
  std::string imagem;
  // The first block is the reported size plus one, at least 64 KiB, so a file whose size has not
  // changed is read in one call and the next read returns 0. Example: a 100-byte file gets 65536
  // bytes of room, reads 100, then reads 0 and stops.
  std::size_t bloco = std::max<std::size_t>(static_cast<std::size_t>(info.st_size) + 1, std::size_t{1} << 16);
  for (;;) {
    const std::size_t usado = imagem.size();
    imagem.resize(usado + bloco);
    const ssize_t lidos = read(f.fd(), imagem.data() + usado, bloco);
    if (lidos < 0) {
      // The unread tail is dropped before retrying or raising, so the buffer never holds bytes
      // that were not read.
      imagem.resize(usado);
      if (errno == EINTR) continue;
      FalhaES("Cannot read", caminho, errno);
    }
    imagem.resize(usado + static_cast<std::size_t>(lidos));
    if (lidos == 0) break;
    // Checked after each read, so at most one block beyond maximo is held before refusing; the
    // copy of info with the bytes read as its size keeps the regular-file mode, so MotivoImproprio
    // gives the size reason.
    if (imagem.size() > maximo) {
      struct stat agora = info;
      agora.st_size = static_cast<off_t>(imagem.size());
      throw EArquivoImproprio(caminho, MotivoImproprio(agora, maximo), EFBIG);
    }
    // The block grows to at least what is already read, so the room roughly doubles each pass and
    // a growing file takes few reads.
    bloco = std::max(bloco, usado);
  }
  return imagem;
}

}  // namespace tormalis
