// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names made from free text, such as a point's name in a batch file:
// one name in the folder it is written to, whatever the text holds.
#include <set>
#include <string>
#include <string_view>

namespace tormalis {

// The text (UTF-8; bytes that are no UTF-8 are read as Windows-1252) as
// one file name: no path separator, no control character, none of the
// characters other systems refuse (<>:"|?*), no leading dot or trailing dot
// or blank, runs of blanks and replaced characters as one "_", at most
// kMaximoNomeArquivo bytes, whole characters. Empty when nothing is left.
std::string NomeArquivoSeguro(std::string_view texto);

inline constexpr std::size_t kMaximoNomeArquivo = 120;

// Names handed out once each: a name already given (compared without case,
// as some file systems do) gets "_2", "_3", ... before its extension.
class NomesUnicos {
 public:
  // base: a name from NomeArquivoSeguro; extensao with its dot (".png").
  std::string Reservar(const std::string& base, const std::string& extensao);

 private:
  std::set<std::string> usados_;
};

}  // namespace tormalis
