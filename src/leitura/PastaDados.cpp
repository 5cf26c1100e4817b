// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitura/PastaDados.h"

namespace tormalis {

// An empty folder name gives "Dados", a path relative to the current folder; a separator is added
// only when one is missing.
PastaDados PastaDados::AoLadoDe(std::string_view pastaExecutavel) {
  std::string pasta(pastaExecutavel);
  if (!pasta.empty() && pasta.back() != '/') pasta += '/';
  return PastaDados(pasta + "Dados");
}

// Example: "/opt/x//" becomes "/opt/x", while "/" stays "/"; so caminho_ is never empty.
PastaDados::PastaDados(std::string_view caminho) : caminho_(caminho) {
  while (caminho_.size() > 1 && caminho_.back() == '/') caminho_.pop_back();
  if (caminho_.empty()) caminho_ = ".";
}

// back() is safe because the constructor never leaves caminho_ empty; only "/" already ends with a
// separator, so it is not doubled.
std::string PastaDados::ComSeparador() const { return caminho_.back() == '/' ? caminho_ : caminho_ + '/'; }

std::string PastaDados::Arquivo(std::string_view nome) const { return ComSeparador() + std::string(nome); }

}  // namespace tormalis
