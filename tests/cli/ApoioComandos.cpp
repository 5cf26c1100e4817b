// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/cli/ApoioComandos.h"

#include <sstream>

#include "cli/Comandos.h"
#include "location/Grade.h"
#include "model/IdentidadeRedes.h"
#include "model/uConsulta.h"
#include "tests/support/FixturePastaDados.h"
#include "tests/support/FixtureRedes.h"

namespace tormalis::teste {

// The folder is made on the first call and lasts to the end of the program; the comma expression
// writes the fixture data while the static is initialised, which happens once.
const PastaTemporaria& PastaFixture() {
  static const PastaTemporaria pasta;
  static const bool criada = (CriarPastaDadosFixture(pasta.Caminho()), true);
  (void)criada;
  return pasta;
}

// Same pattern, but after writing the fixture it adds an identity file to Dados/ that names the
// networks kNomeConjuntoNomeado, built from what SomaRedes gives for that data.
const PastaTemporaria& PastaNomeada() {
  static const PastaTemporaria pasta;
  static const bool criada = [] {
    CriarPastaDadosFixture(pasta.Caminho());
    const std::string dados = pasta.Texto() + "Dados/";
    EscreverArquivo(dados + kArquivoIdentidadeRedes,
                    TextoIdentidadeRedes(kNomeConjuntoNomeado, true, SomaRedes(dados)));
    return true;
  }();
  (void)criada;
  return pasta;
}

Execucao Rodar(const std::vector<std::string>& argumentos, const std::string& dataRelatorio) {
  std::ostringstream saida, erros;
  // Neither the environment nor an installed copy of the data may stand in
  // for the fixture.
  Terminal t{saida, erros, false, PastaFixture().Texto(), dataRelatorio, std::nullopt, std::string()};
  const int situacao = ExecutarTormalis(argumentos, t);
  return {situacao, saida.str(), erros.str()};
}

TabelaErosividade TabelaDireta(const std::string& latitude, const std::string& longitude, int32_t altitude) {
  // The fixture networks are loaded once and reused by every call.
  static const auto redes = RedesFixture();
  TabelaErosividade tabela{};
  CalcularErosividadeRede(latitude, longitude, altitude, redes, TConsulta{}, tabela);
  return tabela;
}

int32_t AltitudeFixture(double latitude, double longitude) {
  // The grid is loaded once; the point's cell, found the way a municipality's is, gives the
  // altitude.
  static const TMatriz grade = GradeFixture();
  const Celula c = CelulaLocalidade(grade, latitude, longitude);
  return AltitudeGrade(grade, c.linha, c.coluna);
}

}  // namespace tormalis::teste
