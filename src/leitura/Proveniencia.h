// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where an output's numbers come from: the data folder's network set and the
// program that ran it. Every output of a query names both, written by these
// functions alone, so the window and the command line say the same.
#include <string>

#include "leitura/Csv.h"
#include "leitura/LocalizarDados.h"
#include "model/IdentidadeRedes.h"
#include "model/IncertezaRedes.h"

namespace tormalis {

struct ProvenienciaSaida {
  IdentidadeRedes redes;
  std::string versao;  // the program's version
  // The set's intervals, when its folder carries them for these networks.
  IncertezaRedes incerteza;
};

// The set in pastaDados (ending with a separator), its intervals and this
// program's version.
ProvenienciaSaida ProvenienciaDaPasta(const std::string& pastaDados);

// The columns that close every CSV table of values, after the table's own, so
// that the positions of those keep working: conjunto_redes,
// demonstracao_redes, sha256_redes, versao_tormalis.
LinhaCsv ColunasProveniencia();
// Their fields (UTF-8), the same on every row: the set's name (empty when the
// set has none), "sim" or "não", the checksum, the version.
LinhaCsv CamposProveniencia(const ProvenienciaSaida& p);

// The closing line of a text output (Windows-1252):
// "Redes: Demonstração 1 (sha256 1a2b3c4d5e6f), conjunto de demonstração · Tormalis RS 0.1".
std::string LinhaProveniencia(const ProvenienciaSaida& p);

// The help's first line (Windows-1252): the set loaded from the data folder,
// said plainly to be a demonstration set when it is one, e.g.
// "Conjunto de redes carregado: Demonstração 1 (sha256 1a2b3c4d5e6f) — conjunto
// de demonstração; os valores não são os das redes da pesquisa."
std::string LinhaAjudaRedes(const LocalizacaoDados& dados);

}  // namespace tormalis
