// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/DestinosSaida.h"

#include <filesystem>
#include <optional>
#include <sys/stat.h>

#include "base/Cp1252.h"
#include "base/TextoEcoado.h"

namespace tormalis {
namespace {

namespace fs = std::filesystem;

// A file's identity is its device and inode pair, compared field by field.
struct Identidade {
  dev_t dispositivo;
  ino_t inode;
  bool operator==(const Identidade&) const = default;
};

std::optional<Identidade> IdentidadeDe(const fs::path& caminho) {
  struct stat info {};
  // stat follows symbolic links, so a link and its target get the same identity. It gives nullopt
  // when the path is missing or cannot be reached.
  if (stat(caminho.c_str(), &info) != 0) return std::nullopt;
  return Identidade{info.st_dev, info.st_ino};
}

// Where an output will be: the file itself when it exists; otherwise its
// nearest existing folder and the path below that folder.
struct Lugar {
  Identidade ancora;
  std::string resto;   // empty when the file exists
  fs::path pastaReal;  // the existing folder that holds it, links resolved
  bool pasta = false;  // the output is an existing folder
};

Lugar LugarDe(const std::string& caminho) {
  fs::path p = fs::absolute(caminho);
  // A trailing slash ("dir/") leaves an empty filename, so the last real component is used
  // instead.
  if (!p.has_filename()) p = p.parent_path();
  std::error_code erro;
  if (const auto id = IdentidadeDe(p)) {
    // For an existing path, the anchor is the path itself, resto is empty, pastaReal is its
    // resolved parent, and `pasta` says whether it is a directory.
    Lugar l{*id, {}, fs::canonical(p, erro).parent_path(), fs::is_directory(p, erro)};
    return l;
  }
  fs::path resto = p.filename();
  fs::path pasta = p.parent_path();
  std::optional<Identidade> id;
  // Climbs toward the root, moving each missing component into resto. With only /tmp existing,
  // "/tmp/novo/a.tif" gives the anchor /tmp and resto "novo/a.tif".
  while (!(id = IdentidadeDe(pasta)) && pasta.has_relative_path()) {
    resto = pasta.filename() / resto;
    pasta = pasta.parent_path();
  }
  // Falls back to the root; when even that fails, a zeroed identity is used.
  if (!id) id = IdentidadeDe(pasta.root_path());
  return {id.value_or(Identidade{}), resto.string(), fs::canonical(pasta, erro)};
}

// Paths go into messages converted to Windows-1252 and passed through TextoEcoado.
std::string Eco(const std::string& caminho) { return TextoEcoado(Utf8ParaCp1252(caminho)); }

// The output lies in the data folder or below it, or is one of its files
// under another name (a hard link).
bool NaPastaDados(const Lugar& saida, const std::string& pastaDados) {
  const auto dados = IdentidadeDe(pastaDados);
  if (!dados) return false;
  // Compares the identity of every folder from pastaReal up to the root, so a folder reached
  // through a link into the data folder still counts. The break stops at the root, whose parent is
  // itself.
  for (fs::path p = saida.pastaReal; !p.empty(); p = p.parent_path()) {
    if (IdentidadeDe(p) == dados) return true;
    if (p == p.parent_path()) break;
  }
  // Only an existing output can be a hard link. The scan covers just the direct entries of the
  // data folder, and an unreadable folder yields no entries.
  if (!saida.resto.empty()) return false;
  std::error_code erro;
  for (const fs::directory_entry& arquivo : fs::directory_iterator(pastaDados, erro))
    if (IdentidadeDe(arquivo.path()) == saida.ancora) return true;
  return false;
}

// Two missing files under the same existing folder match only when their remaining paths are equal
// as text.
bool MesmoLugar(const Lugar& a, const Lugar& b) { return a.ancora == b.ancora && a.resto == b.resto; }

}  // namespace

void VerificarPastaDestino(const std::string& pasta, const ArquivosExecucao& arquivos,
                           const std::string& nome) {
  if (pasta.empty()) throw EDestinoRecusado(nome + ": o nome est\xE1 vazio; d\xEA o nome de uma pasta.");
  std::error_code erro;
  if (fs::exists(pasta, erro) && !fs::is_directory(pasta, erro))
    throw EDestinoRecusado(nome + " \"" + Eco(pasta) +
                           "\" j\xE1 existe como arquivo; d\xEA o nome de uma pasta.");
  Lugar lugar = LugarDe(pasta);
  // LugarDe sets an existing folder's pastaReal to its parent. Replacing it with the folder itself
  // makes NaPastaDados catch the data folder given as the destination.
  if (lugar.pasta) lugar.pastaReal = fs::canonical(pasta, erro);
  if (!arquivos.pastaDados.empty() && NaPastaDados(lugar, arquivos.pastaDados))
    throw EDestinoRecusado(nome + " \"" + Eco(pasta) + "\" fica na pasta de dados \"" +
                           Eco(arquivos.pastaDados) + "\"; escolha outra pasta.");
  // Each input and output is compared with the folder; "-" (standard input) is skipped.
  for (const auto* lista : {&arquivos.entradas, &arquivos.saidas})
    for (const std::string& arquivo : *lista)
      if (arquivo != "-" && MesmoLugar(LugarDe(arquivo), lugar))
        throw EDestinoRecusado(nome + " \"" + Eco(pasta) + "\" e o arquivo \"" + Eco(arquivo) +
                               "\" s\xE3o o mesmo caminho; d\xEA nomes diferentes.");
}

void ExigirArquivoComum(const std::string& saida) {
  struct stat info {};
  // stat follows links, so a link to a device is refused too. A missing file passes, and
  // directories are left to the other checks.
  if (stat(saida.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
    throw EDestinoRecusado(
        "A sa\xED"
        "da \"" +
        Eco(saida) +
        "\" n\xE3o \xE9 um arquivo comum (um dispositivo ou um pipe); este formato s\xF3 "
        "\xE9 gravado num arquivo: d\xEA o nome de um arquivo.");
}

void VerificarDestinos(const ArquivosExecucao& arquivos) {
  std::vector<Lugar> lugares;
  // Outputs are checked in order, and the first refusal is raised. lugares[j] always matches
  // saidas[j], because a place is added only after its output passes.
  for (std::size_t i = 0; i < arquivos.saidas.size(); ++i) {
    const std::string& saida = arquivos.saidas[i];
    if (saida.empty())
      throw EDestinoRecusado(
          "O nome da sa\xED"
          "da est\xE1 vazio; d\xEA o nome de um arquivo.");
    const Lugar lugar = LugarDe(saida);
    if (lugar.pasta)
      throw EDestinoRecusado(
          "A sa\xED"
          "da \"" +
          Eco(saida) + "\" \xE9 uma pasta; d\xEA o nome de um arquivo.");
    for (const std::string& entrada : arquivos.entradas) {
      // Only an existing output can be an input's file, so an output not there yet skips this
      // test.
      if (entrada == "-" || !lugar.resto.empty()) continue;
      if (IdentidadeDe(entrada) == lugar.ancora)
        throw EDestinoRecusado(
            "A sa\xED"
            "da \"" +
            Eco(saida) + "\" \xE9 o pr\xF3prio arquivo de entrada \"" + Eco(entrada) +
            "\"; escolha outro nome para a sa\xED"
            "da.");
    }
    if (!arquivos.pastaDados.empty() && NaPastaDados(lugar, arquivos.pastaDados))
      throw EDestinoRecusado(
          "A sa\xED"
          "da \"" +
          Eco(saida) + "\" fica na pasta de dados \"" + Eco(arquivos.pastaDados) +
          "\"; escolha outra pasta.");
    // Compares with the earlier outputs only, so each duplicate pair is reported once, at its
    // second name.
    for (std::size_t j = 0; j < lugares.size(); ++j)
      if (MesmoLugar(lugares[j], lugar))
        throw EDestinoRecusado(
            "As sa\xED"
            "das \"" +
            Eco(arquivos.saidas[j]) + "\" e \"" + Eco(saida) +
            "\" s\xE3o o mesmo arquivo; d\xEA nomes diferentes.");
    lugares.push_back(lugar);
  }
}

}  // namespace tormalis
