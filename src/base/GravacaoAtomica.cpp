// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/GravacaoAtomica.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "base/MotivoSistema.h"
#include "base/TextoEcoado.h"

namespace tormalis {
namespace {

constexpr int kTentativas = 100;
// Room for the prefix and the suffix within a file name's 255 bytes.
constexpr std::size_t kNomeMaximo = 200;

// A hidden name beside the target, unique to this process and this call.
std::string NomeTemporario(const std::string& pasta, const std::string& nome) {
  static std::atomic<unsigned long> contador{0};
  const auto relogio =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  return pasta + "/." + nome.substr(0, kNomeMaximo) + "." + std::to_string(getpid()) + "-" +
         std::to_string(++contador) + "-" + std::to_string(relogio % 1000000007ULL) + ".tmp";
}

}  // namespace

std::string MensagemFalhaEscrita(const std::string& caminho, int codigo) {
  return "N\xE3o foi poss\xEDvel escrever \"" + TextoEcoado(Utf8ParaCp1252(caminho)) +
         "\": " + MotivoSistema(codigo) + ".";
}

ArquivoAtomico::ArquivoAtomico(const std::string& destino) : destino_(destino), dado_(destino) {
  namespace fs = std::filesystem;
  if (destino.empty()) Falhar(ENOENT);
  struct stat info {};
  // A symbolic link keeps pointing at the file it names: the file is replaced.
  if (lstat(destino.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    std::error_code erro;
    const fs::path real = fs::canonical(destino, erro);
    if (!erro) destino_ = real.string();
  }
  existia_ = stat(destino_.c_str(), &info) == 0;
  if (existia_ && S_ISDIR(info.st_mode)) Falhar(EISDIR);
  if (existia_ && !S_ISREG(info.st_mode)) {
    direto_ = true;
    fd_ = open(destino_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd_ < 0) Falhar(errno);
    escrita_ = destino_;
    return;
  }
  modo_ = existia_ ? info.st_mode & 07777 : 0;

  const fs::path caminho(destino_);
  const std::string nome = caminho.filename().string();
  if (nome.empty() || nome == "." || nome == "..") Falhar(EISDIR);
  pasta_ = caminho.has_parent_path() ? caminho.parent_path().string() : ".";

#ifdef O_TMPFILE
  // An unnamed file vanishes with the process that made it, even under kill -9.
  fd_ = open(pasta_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd_ >= 0) {
    escrita_ = "/proc/self/fd/" + std::to_string(fd_);
    if (access(escrita_.c_str(), F_OK) == 0) {
      semNome_ = true;
      return;
    }
    close(fd_);
    fd_ = -1;
  }
#endif
  for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
    const std::string temporario = NomeTemporario(pasta_, nome);
    fd_ = open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      nomeado_ = escrita_ = temporario;
      return;
    }
    if (errno != EEXIST) Falhar(errno);
  }
  Falhar(EEXIST);
}

ArquivoAtomico::~ArquivoAtomico() {
  if (!concluido_) Descartar();
}

void ArquivoAtomico::Descartar() noexcept {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!nomeado_.empty()) unlink(nomeado_.c_str());
  nomeado_.clear();
}

void ArquivoAtomico::Falhar(int codigo) {
  Descartar();
  throw EEntradaSaida(MensagemFalhaEscrita(dado_, codigo), codigo);
}

void ArquivoAtomico::Escrever(std::string_view bytes) {
  if (fd_ < 0 || concluido_) Falhar(EBADF);
  while (!bytes.empty()) {
    const ssize_t escritos = write(fd_, bytes.data(), bytes.size());
    if (escritos < 0) {
      if (errno == EINTR) continue;
      Falhar(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(escritos));
  }
}

void ArquivoAtomico::Concluir() {
  if (fd_ < 0 || concluido_) Falhar(EBADF);
  if (direto_) {
    // Terminals and pipes have nothing to flush (EINVAL); anything else failed.
    if (fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) Falhar(errno);
    const int fechado = close(fd_);
    fd_ = -1;
    if (fechado != 0 && errno != EINTR) Falhar(errno);
    concluido_ = true;
    return;
  }
  // The new file keeps the permissions of the one it replaces.
  if (existia_ && fchmod(fd_, modo_) != 0) Falhar(errno);
  // Delayed write errors (a disk that filled up meanwhile) show here.
  if (fsync(fd_) != 0) Falhar(errno);
  if (semNome_) {
    for (int tentativa = 0; nomeado_.empty(); ++tentativa) {
      if (tentativa == kTentativas) Falhar(EEXIST);
      const std::string temporario = NomeTemporario(pasta_, std::filesystem::path(destino_).filename());
      if (linkat(AT_FDCWD, escrita_.c_str(), AT_FDCWD, temporario.c_str(), AT_SYMLINK_FOLLOW) == 0)
        nomeado_ = temporario;
      else if (errno != EEXIST)
        Falhar(errno);
    }
  }
  if (rename(nomeado_.c_str(), destino_.c_str()) != 0) Falhar(errno);
  nomeado_.clear();
  close(fd_);
  fd_ = -1;
  concluido_ = true;
  // The new name itself reaches the disk with its folder.
  const int pasta = open(pasta_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (pasta >= 0) {
    fsync(pasta);
    close(pasta);
  }
}

void GravarArquivoAtomico(const std::string& caminho, std::string_view bytes) {
  ArquivoAtomico arquivo(caminho);
  arquivo.Escrever(bytes);
  arquivo.Concluir();
}

}  // namespace tormalis
