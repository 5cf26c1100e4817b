// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitura/LocalizarDados.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/Cp1252.h"
#include "base/Erros.h"

#ifndef TORMALIS_COMPARTILHADA
// The share folder used when the build defines none; PastaCompartilhadaInstalada returns it, and
// OrigensDados takes it as its default compartilhadaInstalada.
#define TORMALIS_COMPARTILHADA "/usr/local/share/tormalis-rs"
#endif
#ifndef TORMALIS_COMPARTILHADA_RELATIVA
// Compartilhadas joins this to the program's folder unless it is absolute, so a tree unpacked
// anywhere still finds its share folder.
#define TORMALIS_COMPARTILHADA_RELATIVA "../share/tormalis-rs"
#endif

namespace tormalis {
namespace fs = std::filesystem;
namespace {

// A path with "..", "." and doubled separators resolved by text alone, so the
// same folder reached two ways is listed once and reads plainly in messages.
std::string Normal(const fs::path& caminho) {
  // Example: "a/b/../Dados/" becomes "a/Dados/" here and "a/Dados" after the loop below; a lone
  // "/" is kept because the loop stops at one character.
  std::string texto = caminho.lexically_normal().string();
  while (texto.size() > 1 && texto.back() == '/') texto.pop_back();
  return texto.empty() ? "." : texto;
}

// Places are compared by their normalized text and a repeated one is dropped, so the first origin
// given for a folder is the one reported and the search order stays as added.
void Acrescentar(std::vector<LugarProcurado>& lugares, const fs::path& caminho, const char* origem) {
  const std::string texto = Normal(caminho);
  for (const auto& lugar : lugares)
    if (lugar.caminho == texto) return;
  lugares.push_back({texto, origem});
}

// The error_code overload turns a missing or unreadable path into false instead of an exception,
// so one bad place does not stop the search.
bool EhPasta(const std::string& caminho) {
  std::error_code erro;
  return fs::is_directory(caminho, erro);
}

// The share folders, from the program's folder and at the installed prefix.
std::vector<fs::path> Compartilhadas(const OrigensDados& o) {
  // Relative folder first, then the installed one; an empty setting adds nothing, so the list may
  // hold zero, one or two folders.
  std::vector<fs::path> pastas;
  if (!o.compartilhadaRelativa.empty()) {
    const fs::path relativa(o.compartilhadaRelativa);
    pastas.push_back(relativa.is_absolute() ? relativa : fs::path(o.pastaPrograma) / relativa);
  }
  if (!o.compartilhadaInstalada.empty()) pastas.emplace_back(o.compartilhadaInstalada);
  return pastas;
}

}  // namespace

std::string PastaCompartilhadaInstalada() { return TORMALIS_COMPARTILHADA; }

std::string PastaCompartilhadaRelativa() { return TORMALIS_COMPARTILHADA_RELATIVA; }

std::optional<std::string> OrigensDados::Ambiente() {
  const char* valor = std::getenv(kVariavelDados);
  // An empty variable is treated like an unset one, so LocalizarDados falls through to the default
  // places.
  if (valor == nullptr || *valor == '\0') return std::nullopt;
  return std::string(valor);
}

// Paths are kept in UTF-8 and converted here because the origin labels and the error message
// around this text are Windows-1252; lines are joined by "\n" with none after the last.
std::string LocalizacaoDados::TextoProcurados() const {
  std::string texto;
  for (const auto& lugar : procurados) {
    if (!texto.empty()) texto += '\n';
    texto += "  " + Utf8ParaCp1252(lugar.caminho) + " (" + lugar.origem + ")";
  }
  return texto;
}

// Exactly one branch fills the list: --dados, when present even if empty, wins over the variable,
// and the variable wins over the defaults, so a named folder is the only candidate.
LocalizacaoDados LocalizarDados(const OrigensDados& o) {
  LocalizacaoDados r;
  if (o.opcao) {
    Acrescentar(r.procurados, fs::path(o.opcao->empty() ? "." : *o.opcao), "op\xE7\xE3o --dados");
  } else if (o.ambiente && !o.ambiente->empty()) {
    Acrescentar(r.procurados, fs::path(*o.ambiente), "vari\xE1vel TORMALIS_DADOS");
  } else {
    Acrescentar(r.procurados, fs::path(o.pastaPrograma) / "Dados", "ao lado do programa");
    for (const auto& pasta : Compartilhadas(o)) Acrescentar(r.procurados, pasta / "Dados", "pasta instalada");
  }
  // The first candidate that is a directory wins; the candidates after it are still kept in
  // procurados.
  for (const auto& lugar : r.procurados) {
    if (EhPasta(lugar.caminho)) {
      r.pasta = PastaDados(lugar.caminho);
      r.encontrada = true;
      return r;
    }
  }
  // On failure the first candidate is reported as the folder while encontrada stays false, so
  // callers must check encontrada before using pasta.
  if (!r.procurados.empty()) r.pasta = PastaDados(r.procurados.front().caminho);
  return r;
}

PastaDados ExigirPastaDados(const OrigensDados& origens) {
  // An empty name is most often a variable that was not set ("--dados $X").
  if (origens.opcao && origens.opcao->empty())
    throw Erro("O nome da pasta de dados (--dados) est\xE1 vazio; d\xEA o nome de uma pasta.");
  LocalizacaoDados r = LocalizarDados(origens);
  if (!r.encontrada)
    throw Erro("Erro ao abrir a pasta Dados: pasta n\xE3o encontrada. Procurada em:\n" + r.TextoProcurados());
  return r.pasta;
}

// Unlike LocalizarDados, this ignores --dados and the variable: it looks beside the program, then
// in the share folders, and accepts only a regular file, so a folder with that name does not
// count.
std::optional<std::string> LocalizarAjuda(const OrigensDados& o, std::vector<LugarProcurado>* procurados) {
  std::vector<LugarProcurado> lugares;
  Acrescentar(lugares, fs::path(o.pastaPrograma) / kArquivoAjuda, "ao lado do programa");
  for (const auto& pasta : Compartilhadas(o)) Acrescentar(lugares, pasta / kArquivoAjuda, "pasta instalada");
  std::optional<std::string> achado;
  for (const auto& lugar : lugares) {
    std::error_code erro;
    if (fs::is_regular_file(lugar.caminho, erro)) {
      achado = lugar.caminho;
      break;
    }
  }
  // Every candidate is reported, including those after the one found, because the whole list is
  // built before the search.
  if (procurados != nullptr) *procurados = std::move(lugares);
  return achado;
}

}  // namespace tormalis
