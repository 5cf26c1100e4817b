// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PastaRelatorio.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tormalis {
namespace {

namespace fs = std::filesystem;

// Folders that hold installed programs on any Debian-like system.
constexpr const char* kPastasSistema[] = {"/usr", "/bin", "/sbin", "/lib", "/opt", "/snap"};

fs::path Resolvida(const std::string& pasta) {
  std::error_code erro;
  fs::path caminho = fs::weakly_canonical(fs::path(pasta), erro);
  if (erro) caminho = fs::path(pasta).lexically_normal();
  // "/usr/bin/" and "/usr/bin" are one folder.
  while (caminho.has_relative_path() && caminho.filename().empty()) caminho = caminho.parent_path();
  return caminho;
}

bool Dentro(const fs::path& caminho, const fs::path& pasta) {
  auto a = caminho.begin();
  for (auto p = pasta.begin(); p != pasta.end(); ++p, ++a)
    if (a == caminho.end() || *a != *p) return false;
  return true;
}

}  // namespace

bool EscreveAoLado(const std::string& pastaPrograma, const std::vector<std::string>& pastasInstaladas) {
  if (pastaPrograma.empty()) return false;
  const fs::path caminho = Resolvida(pastaPrograma);
  for (const char* sistema : kPastasSistema)
    if (Dentro(caminho, fs::path(sistema))) return false;
  for (const std::string& instalada : pastasInstaladas)
    if (!instalada.empty() && Dentro(caminho, Resolvida(instalada))) return false;
  struct stat info {};
  if (stat(caminho.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  return info.st_uid == geteuid() && access(caminho.c_str(), W_OK) == 0;
}

std::string PastaRelatorio(const std::string& pastaPrograma, const std::string& pastaCache) {
  if (EscreveAoLado(pastaPrograma, {TORMALIS_PASTA_PROGRAMAS})) return pastaPrograma;
  std::string pasta = pastaCache;
  if (!pasta.empty() && pasta.back() != '/') pasta += '/';
  pasta += "tormalis-rs/";
  // A folder that cannot be made shows up when the report is written, with
  // the system's reason; the program's folder is never the way out.
  std::error_code erro;
  fs::create_directories(pasta, erro);
  return pasta;
}

}  // namespace tormalis
