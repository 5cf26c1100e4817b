// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer of --version, the same for both programs: the program and its
// version, the network set its data folder holds and where that folder is.
#include <string>

#include "leitura/LocalizarDados.h"
#include "model/IdentidadeRedes.h"
#include "model/IncertezaRedes.h"

namespace tormalis {

// UTF-8 lines, e.g.
//   tormalis 0.1
//   Conjunto de redes: Demonstração 1 (sha256 1a2b3c4d5e6f), conjunto de demonstração
//   Incerteza: faixa provável de 80 % para cada um dos 52 valores (incerteza.txt)
//   Pasta de dados: /usr/share/tormalis-rs/Dados
// and the licence in closing lines. A missing data folder is a line of the answer, naming the places looked
// at.
std::string TextoVersao(const std::string& programa, const OrigensDados& origens);

// "Redes: <set>" for the about box (Windows-1252); empty when the data
// folder is not there.
std::string LinhaRedes(const LocalizacaoDados& dados);
// "Redes: <set>" (Windows-1252).
std::string TextoRedes(const IdentidadeRedes& redes);

// "Incerteza: ..." (Windows-1252): whether the set carries its intervals,
// and why not when it does not.
std::string TextoIncerteza(const IncertezaRedes& incerteza);
// The same in a few words for the about box ("Com a faixa provável (80 %)
// de cada valor" or kSemIncerteza); empty when the data folder is not there.
std::string LinhaIncerteza(const LocalizacaoDados& dados);

}  // namespace tormalis
