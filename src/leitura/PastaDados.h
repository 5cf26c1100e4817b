// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data folder of a run, decided once: "Dados" beside the executable, or
// the folder the user named. It is handed down to whatever reads from it,
// and every file in it is reached through Arquivo, so no path to the data is
// ever put together by hand.
#include <string>
#include <string_view>

namespace tormalis {

class PastaDados {
 public:
  // The folder "Dados" in the executable's folder (with or without its
  // trailing separator).
  static PastaDados AoLadoDe(std::string_view pastaExecutavel);

  // A folder named by the user, as given; trailing separators are dropped
  // and an empty name is the current folder.
  explicit PastaDados(std::string_view caminho);

  // The folder without a trailing separator ("/opt/tormalis/Dados"), as the
  // map's data connection takes it.
  const std::string& Caminho() const { return caminho_; }
  // The folder with one trailing separator, as the network loader takes it.
  std::string ComSeparador() const;
  // A file of the folder: "/opt/tormalis/Dados/ERRS.bin".
  std::string Arquivo(std::string_view nome) const;

 private:
  std::string caminho_;
};

}  // namespace tormalis
