// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding a municipality of the list by a name typed on the command line,
// ignoring case, accents, blanks and punctuation.
#include <string>
#include <string_view>
#include <vector>

#include "base/Erros.h"
#include "location/uBD.h"

namespace tormalis {

// An unknown or ambiguous name; the message lists the closest names.
class EMunicipioNaoEncontrado : public Erro {
 public:
  using Erro::Erro;
};

// The name reduced to lower-case ASCII letters and digits (Windows-1252 in):
// "Não-Me-Toque" and "nao me toque" give the same key.
std::string ChaveNome(std::string_view nome);

// The list index of the record named `nome` (Windows-1252). A name equal to
// exactly one record's wins; otherwise a name that begins exactly one
// record's. Raises EMunicipioNaoEncontrado naming the candidates when several
// records fit, or the closest names when none does.
int ProcurarMunicipio(const TBDErosividade& bd, const std::string& nome);

}  // namespace tormalis
