// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subcommands of `tormalis`. Each takes the arguments after its name, as
// its table read them, writes its answer to saida and its messages to erros (both UTF-8), and
// returns the exit status; an error it raises ends it (EUso: status 2, any
// other: status 1).
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "leitura/LocalizarDados.h"
#include "leitura/PastaDados.h"
#include "terminal/Argumentos.h"

namespace tormalis {

struct Terminal {
  std::ostream& saida;
  std::ostream& erros;
  // Standard error is a terminal: progress bars are drawn.
  bool errosTerminal = false;
  // The folder of the executable, ending in a separator; "Dados" may lie in it.
  std::string pastaExecutavel;
  // The report's date; empty for today's.
  std::string dataRelatorio;
  // TORMALIS_DADOS as the environment gives it.
  std::optional<std::string> dadosAmbiente;
  // The installed share folder looked at last; none for the build's own.
  std::optional<std::string> compartilhadaInstalada;
};

using Argv = std::vector<std::string>;

// Each subcommand's option table and the subcommand itself, which runs on
// the arguments its table read (--help is answered before it runs).
extern const DefinicaoComando kTabelaPonto, kTabelaMunicipio, kTabelaLote, kTabelaMapa, kTabelaRelatorio,
    kTabelaGrafico, kTabelaChuvas;
int ComandoPonto(const Argumentos& a, Terminal& t);
int ComandoMunicipio(const Argumentos& a, Terminal& t);
int ComandoLote(const Argumentos& a, Terminal& t);
int ComandoMapa(const Argumentos& a, Terminal& t);
int ComandoRelatorio(const Argumentos& a, Terminal& t);
int ComandoGrafico(const Argumentos& a, Terminal& t);
int ComandoChuvas(const Argumentos& a, Terminal& t);

// The subcommands' names, as the general help lists them.
std::vector<std::string> NomesSubcomandos();

// The whole tool: argumentos without the program's name.
int ExecutarTormalis(const Argv& argumentos, Terminal& t);

// Where the data are looked for: --dados (when given), the environment and
// the folders of Terminal.
OrigensDados OrigensDe(const Terminal& t, std::optional<std::string> opcao);

// The data folder found from --dados, TORMALIS_DADOS, beside the executable or
// installed; raises Erro naming every place looked at when there is none.
PastaDados PastaDadosDe(const Argumentos& a, const Terminal& t);

}  // namespace tormalis
