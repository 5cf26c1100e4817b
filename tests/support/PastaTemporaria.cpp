// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PastaTemporaria.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace tormalis::teste {

// Tries up to 100 random names under the system temp folder. create_directory returns false when
// the name already exists, and then a new name is drawn; other failures throw from
// create_directory itself.
PastaTemporaria::PastaTemporaria() {
  std::random_device rd;
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    auto c = std::filesystem::temp_directory_path() / ("tormalis-" + std::to_string(rd()));
    if (std::filesystem::create_directory(c)) {
      caminho_ = c;
      return;
    }
  }
  throw std::runtime_error("could not create a temporary folder");
}

// Owner permissions are added first so remove_all can enter folders a test made unreadable. Both
// calls use error_code, so the destructor never throws and a failed removal just leaves the
// folder.
PastaTemporaria::~PastaTemporaria() {
  std::error_code erro;
  std::filesystem::permissions(caminho_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, erro);
  std::filesystem::remove_all(caminho_, erro);
}

// trunc replaces any earlier content; the stream check after the write catches both a failed open
// and a short write.
void EscreverArquivo(const std::filesystem::path& arquivo, const std::string& bytes) {
  std::filesystem::create_directories(arquivo.parent_path());
  std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("could not write " + arquivo.string());
}

// A missing or unreadable file yields an empty string, not an error.
std::string LerArquivoInteiro(const std::filesystem::path& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace tormalis::teste
