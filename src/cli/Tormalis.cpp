#include <map>

#include "cli/Argumentos.h"
#include "cli/Comandos.h"
#include "model/Cp1252.h"
#include "cli/MensagemTerminal.h"

namespace tormalis {
namespace {

constexpr const char* kAjuda =
    "Uso: tormalis SUBCOMANDO [OPÇÕES]\n"
    "\n"
    "Erosividade da chuva para o estado do Rio Grande do Sul, sem a janela.\n"
    "\n"
    "Subcomandos:\n"
    "  ponto       a erosividade de um ponto dado por latitude e longitude\n"
    "  municipio   a erosividade de um município da lista\n"
    "  lote        a erosividade de cada ponto de um arquivo CSV\n"
    "  mapa        o mapa do estado de uma grandeza (GeoTIFF e PNG)\n"
    "  relatorio   o relatório da janela, em HTML e PDF\n"
    "\n"
    "Use \"tormalis SUBCOMANDO --help\" para as opções de cada um.\n"
    "Situação de saída: 0 sucesso, 1 erro, 2 uso incorreto.\n";

using Comando = int (*)(const Argv&, Terminal&);

const std::map<std::string, Comando>& Comandos() {
  static const std::map<std::string, Comando> comandos = {
      {"ponto", ComandoPonto},     {"municipio", ComandoMunicipio}, {"lote", ComandoLote},
      {"mapa", ComandoMapa},       {"relatorio", ComandoRelatorio}};
  return comandos;
}

}  // namespace

PastaDados PastaDadosDe(const Argumentos& a, const Terminal& t) {
  if (const auto pasta = a.Valor("--dados")) return PastaDados(*pasta);
  return PastaDados::AoLadoDe(t.pastaExecutavel);
}

int ExecutarTormalis(const Argv& argumentos, Terminal& t) {
  if (argumentos.empty()) {
    t.erros << kAjuda;
    return 2;
  }
  const std::string& nome = argumentos.front();
  if (nome == "--help" || nome == "-h" || nome == "ajuda") {
    t.saida << kAjuda;
    return 0;
  }
  const auto comando = Comandos().find(nome);
  if (comando == Comandos().end()) {
    t.erros << "tormalis: subcomando desconhecido: " << nome << "\n\n" << kAjuda;
    return 2;
  }
  try {
    return comando->second(Argv(argumentos.begin() + 1, argumentos.end()), t);
  } catch (const EUso& e) {
    t.erros << "tormalis " << nome << ": " << MensagemTerminal(e) << "\nUse \"tormalis " << nome
            << " --help\" para ver as opções.\n";
    return 2;
  } catch (const std::exception& e) {
    t.erros << "tormalis " << nome << ": " << MensagemTerminal(e) << '\n';
    return 1;
  }
}

}  // namespace tormalis
