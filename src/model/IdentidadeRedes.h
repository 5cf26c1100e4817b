// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which network set a data folder holds, and which program reads it: every
// output names both, so a number can be traced to the files that made it.
//
// The set is identified by a SHA-256 over its ten files and by the name its
// identity file ("redes.txt", written by the trainer) gives it. The identity
// file records the checksum of the files it describes; when the files are
// replaced (the research group's set copied over the demonstration set) the
// checksums differ and the stale name is not used.
#include <string>
#include <string_view>

namespace tormalis {

inline constexpr const char* kArquivoIdentidadeRedes = "redes.txt";

struct IdentidadeRedes {
  // SHA-256 (64 lowercase hex digits) of the ten network files in the order
  // W1, W2, W3, b1, b2, b3, minp, maxp, mint, maxt, taken one after the other
  // (as `cat W1.txt ... maxt.txt | sha256sum` gives it); empty when a file
  // could not be read.
  std::string soma;
  // The identity file's name for these files (Windows-1252); empty when there
  // is no identity file or it describes other files.
  std::string nome;
  // A demonstration set: the identity file says so, or the files are the
  // demonstration set this program is delivered with (whatever the identity
  // file says).
  bool demonstracao = false;
  // Why the name is missing (Windows-1252), empty when it is there.
  std::string aviso;

  // "sim", "não" (Windows-1252) or, for a set nothing identifies,
  // "desconhecido": an unknown set is never said to be the research's.
  std::string TextoDemonstracao() const;
  // The first 12 hex digits of the checksum, as shown to the user.
  std::string SomaCurta() const;
  // One Portuguese line (Windows-1252) naming the set, e.g.
  // "Demonstração 1 (sha256 1a2b3c4d5e6f), conjunto de demonstração" or
  // "conjunto sem identificação (sha256 1a2b3c4d5e6f)".
  std::string Descricao() const;
};

// The checksum of the demonstration set delivered in the data folder.
inline constexpr const char* kSomaDemonstracaoEntregue =
    "4cc5c3980f939ca35da2249862c5c79dd9e796735e293bf28c02ae1a49a04793";

// Identifies the set in pastaDados (ending with a separator). Never raises:
// a missing network file leaves the checksum empty, a missing, damaged or
// stale identity file leaves the name empty; `aviso` says which.
IdentidadeRedes IdentificarRedes(const std::string& pastaDados);

// SHA-256 of the ten network files in pastaDados; raises EEntradaSaida when
// one cannot be read.
std::string SomaRedes(const std::string& pastaDados);

// SHA-256 of bytes, 64 lowercase hex digits.
std::string Sha256Hex(std::string_view bytes);

// Whether a text is such a checksum: 64 lowercase hex digits.
bool SomaValida(std::string_view soma);

// The identity file's text (Windows-1252, CR LF) for a set: its name (without
// line ends), whether it is a demonstration set, and its checksum. Raises Erro
// for a name that is empty or holds a line end, or a checksum that is not 64
// hex digits.
std::string TextoIdentidadeRedes(const std::string& nome, bool demonstracao, const std::string& soma);

// The program's version, from the build ("0.1").
const char* VersaoPrograma();

}  // namespace tormalis
