// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh temporary folder for one test, removed with everything in it.
#include <filesystem>
#include <string>

namespace tormalis::teste {

class PastaTemporaria {
 public:
  PastaTemporaria();
  ~PastaTemporaria();
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;

  const std::filesystem::path& Caminho() const { return caminho_; }
  // The folder as text with a trailing separator, as the program builds paths.
  std::string Texto() const { return caminho_.string() + "/"; }

 private:
  std::filesystem::path caminho_;
};

// Writes bytes to a file, creating its folder.
void EscreverArquivo(const std::filesystem::path& arquivo, const std::string& bytes);
// Reads a whole file as bytes.
std::string LerArquivoInteiro(const std::filesystem::path& arquivo);

}  // namespace tormalis::teste
