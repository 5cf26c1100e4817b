// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running `tormalis` in the test's process on a fixture data folder that is
// written once for the whole test program.
#include <string>
#include <vector>

#include "model/TabelaErosividade.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis::teste {

struct Execucao {
  int situacao;
  std::string saida, erros;  // UTF-8
};

// The folder holding the fixture "Dados" (see FixturePastaDados.h). Its
// networks have no identity file.
const PastaTemporaria& PastaFixture();

// The name of the set in PastaNomeada (Windows-1252): a comma and double
// quotes, which a CSV file must quote.
inline constexpr const char* kNomeConjuntoNomeado = "Demonstra\xE7\xE3o 2, \"ensaio\"";
// Another fixture "Dados", its networks named kNomeConjuntoNomeado, a
// demonstration set, by their identity file.
const PastaTemporaria& PastaNomeada();

// The date the reports carry unless told otherwise.
inline constexpr const char* kDataRelatorio = "01/02/2024";

// The tool with the fixture folder as the executable's folder and the
// report date given.
Execucao Rodar(const std::vector<std::string>& argumentos, const std::string& dataRelatorio = kDataRelatorio);

// The table of the point computed directly by the model, on the fixture networks.
TabelaErosividade TabelaDireta(const std::string& latitude, const std::string& longitude, int32_t altitude);

// The fixture grid's altitude for a point, found as a municipality's.
int32_t AltitudeFixture(double latitude, double longitude);

}  // namespace tormalis::teste
