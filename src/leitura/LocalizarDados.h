// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a run finds its data folder and its help document, the same way for
// the window and the command line, wherever the programs lie: the folder the
// user named (--dados), the environment variable TORMALIS_DADOS, "Dados"
// beside the program (a build folder, a copied program), then the installed
// share folder, first as seen from the program's own folder (a tree unpacked
// anywhere) and then at the prefix the programs were built for.
#include <optional>
#include <string>
#include <vector>

#include "leitura/PastaDados.h"

namespace tormalis {

inline constexpr const char* kVariavelDados = "TORMALIS_DADOS";
inline constexpr const char* kArquivoAjuda = "Ajuda.html";

// The installed share folder of the build ("/usr/share/tormalis-rs") and the
// same folder relative to the installed programs' folder ("../share/tormalis-rs").
std::string PastaCompartilhadaInstalada();
std::string PastaCompartilhadaRelativa();

struct OrigensDados {
  std::optional<std::string> opcao;     // --dados
  std::optional<std::string> ambiente;  // TORMALIS_DADOS; empty counts as unset
  std::string pastaPrograma;            // the executable's folder
  std::string compartilhadaRelativa = PastaCompartilhadaRelativa();
  std::string compartilhadaInstalada = PastaCompartilhadaInstalada();

  // The variable read from this process's environment.
  static std::optional<std::string> Ambiente();
};

struct LugarProcurado {
  std::string caminho;  // as the file system takes it (UTF-8)
  std::string origem;   // why it was looked at, Windows-1252: "ao lado do programa"
};

struct LocalizacaoDados {
  // The folder found, or the first place looked at when none was.
  PastaDados pasta{""};
  bool encontrada = false;
  std::vector<LugarProcurado> procurados;

  // One line per place looked at, "  <caminho> (<origem>)", Windows-1252.
  std::string TextoProcurados() const;
};

// The places, in order, and the first that is a folder. A folder named by
// --dados or TORMALIS_DADOS is the only place looked at: the user's choice
// never falls back to another set of networks.
LocalizacaoDados LocalizarDados(const OrigensDados& origens);

// The folder found; raises Erro naming every place looked at when there is none.
PastaDados ExigirPastaDados(const OrigensDados& origens);

// The help document beside the program, then in the share folders; the first
// that exists, or nothing. `procurados` gets every place looked at.
std::optional<std::string> LocalizarAjuda(const OrigensDados& origens,
                                          std::vector<LugarProcurado>* procurados = nullptr);

}  // namespace tormalis
