// SPDX-License-Identifier: GPL-3.0-or-later
#include <map>
#include <new>

#include "cli/Argumentos.h"
#include "cli/Comandos.h"
#include "model/Cp1252.h"
#include "cli/MensagemTerminal.h"
#include "leitura/TextoVersao.h"
#include "model/TextoEcoado.h"

namespace tormalis {
namespace {

constexpr const char* kAjuda =
    "Uso: tormalis SUBCOMANDO [OPÇÕES]\n"
    "     tormalis --version\n"
    "\n"
    "Erosividade da chuva para o estado do Rio Grande do Sul, sem a janela.\n"
    "\n"
    "Subcomandos:\n"
    "  ponto       a erosividade de um ponto dado por latitude e longitude\n"
    "  municipio   a erosividade de um município da lista\n"
    "  lote        a erosividade de cada ponto de um arquivo CSV\n"
    "  mapa        o mapa do estado de uma grandeza (GeoTIFF e PNG)\n"
    "  relatorio   o relatório da janela, em HTML e PDF\n"
    "  grafico     o gráfico mensal da janela (PNG, SVG ou PDF)\n"
    "  chuvas      a erosividade medida em registros de chuva (tormentas, EI30,\n"
    "              KE>25) e, com um lugar, comparada com a das redes\n"
    "\n"
    "Use \"tormalis SUBCOMANDO --help\" para as opções de cada um.\n"
    "\n"
    "Opções:\n"
    "  --version   a versão do programa e o conjunto de redes da pasta de dados\n"
    "  -h, --help  esta ajuda\n"
    "\n"
    "Pasta de dados: a de --dados; senão a da variável de ambiente TORMALIS_DADOS;\n"
    "senão Dados ao lado do programa; senão a pasta instalada (share/tormalis-rs/Dados).\n"
    "\n"
    "Situação de saída: 0 sucesso, 1 erro, 2 uso incorreto.\n";

using Comando = int (*)(const Argv&, Terminal&);

const std::map<std::string, Comando>& Comandos() {
  static const std::map<std::string, Comando> comandos = {
      {"ponto", ComandoPonto},     {"municipio", ComandoMunicipio}, {"lote", ComandoLote},
      {"mapa", ComandoMapa},       {"relatorio", ComandoRelatorio},
      {"grafico", ComandoGrafico}, {"chuvas", ComandoChuvas}};
  return comandos;
}

}  // namespace

OrigensDados OrigensDe(const Terminal& t, std::optional<std::string> opcao) {
  OrigensDados origens{std::move(opcao), t.dadosAmbiente, t.pastaExecutavel};
  if (t.compartilhadaInstalada) origens.compartilhadaInstalada = *t.compartilhadaInstalada;
  return origens;
}

PastaDados PastaDadosDe(const Argumentos& a, const Terminal& t) {
  return ExigirPastaDados(OrigensDe(t, a.Valor("--dados")));
}

int ExecutarTormalis(const Argv& argumentosDados, Terminal& t) {
  // "--dados PASTA" before the subcommand (or around --version) is the
  // subcommand's own, moved to its end.
  Argv argumentos = argumentosDados;
  std::optional<std::string> pastaDados;
  for (std::size_t i = 0; i + 1 < argumentos.size() && (i == 0 || argumentos[0] == "--version");)
    if (argumentos[i] == "--dados") {
      pastaDados = argumentos[i + 1];
      argumentos.erase(argumentos.begin() + static_cast<std::ptrdiff_t>(i),
                       argumentos.begin() + static_cast<std::ptrdiff_t>(i + 2));
    } else {
      ++i;
    }
  if (pastaDados && !argumentos.empty() && argumentos.front() != "--version" &&
      argumentos.front() != "versao") {
    argumentos.push_back("--dados");
    argumentos.push_back(*pastaDados);
  }
  if (argumentos.empty()) {
    t.erros << kAjuda;
    return 2;
  }
  const std::string& nome = argumentos.front();
  if (nome == "--help" || nome == "-h" || nome == "ajuda") {
    t.saida << kAjuda;
    return 0;
  }
  if (nome == "--version" || nome == "versao") {
    if (argumentos.size() > 1) {
      t.erros << "tormalis: --version não tem argumentos\n";
      return 2;
    }
    t.saida << TextoVersao("tormalis", OrigensDe(t, pastaDados));
    return 0;
  }
  const auto comando = Comandos().find(nome);
  if (comando == Comandos().end()) {
    t.erros << "tormalis: subcomando desconhecido: " << Cp1252ParaUtf8(TextoEcoadoUtf8(nome)) << "\n\n"
            << kAjuda;
    return 2;
  }
  try {
    return comando->second(Argv(argumentos.begin() + 1, argumentos.end()), t);
  } catch (const EUso& e) {
    t.erros << "tormalis " << nome << ": " << MensagemTerminal(e) << "\nUse \"tormalis " << nome
            << " --help\" para ver as opções.\n";
    return 2;
  } catch (const std::bad_alloc&) {
    // Inputs are capped by size; what still does not fit says so plainly.
    t.erros << "tormalis " << nome << ": "
            << MensagemTerminal("Mem\xF3ria insuficiente para concluir a opera\xE7\xE3o.") << '\n';
    return 1;
  } catch (const std::exception& e) {
    t.erros << "tormalis " << nome << ": " << MensagemTerminal(e) << '\n';
    return 1;
  }
}

}  // namespace tormalis
