// SPDX-License-Identifier: GPL-3.0-or-later
#include <new>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "base/MensagemTerminal.h"
#include "base/TextoEcoado.h"
#include "cli/Comandos.h"
#include "leitura/TextoVersao.h"
#include "terminal/Argumentos.h"

namespace tormalis {
namespace {

using FuncaoComando = int (*)(const Argumentos&, Terminal&);

// One row of the dispatch table: tabela gives the options and help that the arguments are parsed
// against, and funcao runs on the parsed result.
struct Subcomando {
  const char* nome;
  const DefinicaoComando* tabela;
  FuncaoComando funcao;
  const char* resumo;  // its line in the general help; "\n" continues it
};

// The subcommands, in the general help's order.
const Subcomando kSubcomandos[] = {
    {"ponto", &kTabelaPonto, ComandoPonto, "a erosividade de um ponto dado por latitude e longitude"},
    {"municipio", &kTabelaMunicipio, ComandoMunicipio, "a erosividade de um município da lista"},
    {"lote", &kTabelaLote, ComandoLote, "a erosividade de cada ponto de um arquivo CSV"},
    {"mapa", &kTabelaMapa, ComandoMapa, "o mapa do estado de uma grandeza (GeoTIFF e PNG)"},
    {"relatorio", &kTabelaRelatorio, ComandoRelatorio, "o relatório da janela, em HTML e PDF"},
    {"grafico", &kTabelaGrafico, ComandoGrafico, "o gráfico mensal da janela (PNG, SVG ou PDF)"},
    {"chuvas", &kTabelaChuvas, ComandoChuvas,
     "a erosividade medida em registros de chuva (tormentas, EI30,\n"
     "KE>25) e, com um lugar, comparada com a das redes"},
};

// The help is built once, on the first call, and kept in a function-local static.
const DefinicaoComando& Geral() {
  static const DefinicaoComando geral = [] {
    std::string lista = "Subcomandos:\n";
    for (const Subcomando& s : kSubcomandos) {
      std::string nome = s.nome;
      // Each name sits in a field of 12 after two spaces, so the summaries start at column 14. For
      // example, "ponto" (5 characters) gets 7 padding spaces.
      lista += "  " + nome + std::string(12 - nome.size(), ' ');
      // A "\n" in a summary continues it on a new line indented by 14 spaces, so it lines up under
      // the first line's text.
      for (const char* c = s.resumo; *c; ++c) lista += *c == '\n' ? "\n              " : std::string(1, *c);
      lista += '\n';
    }
    return DefinicaoComando{
        "Uso: tormalis SUBCOMANDO [OPÇÕES]\n"
        "     tormalis --version\n",
        "Erosividade da chuva para o estado do Rio Grande do Sul, sem a janela.\n"
        "\n" +
            lista +
            "\n"
            "Use \"tormalis SUBCOMANDO --help\" para as opções de cada um.\n",
        {{"--version", "", "", "a versão do programa e o conjunto de redes da pasta de dados"},
         {"-h", "--help", "", "esta ajuda"}},
        0,
        "Pasta de dados: a de --dados; senão a da variável de ambiente TORMALIS_DADOS;\n"
        "senão Dados ao lado do programa; senão a pasta instalada (share/tormalis-rs/Dados).\n"
        "\n"
        "Situação de saída: 0 sucesso, 1 erro, 2 uso incorreto.\n",
        "Opções:"};
  }();
  return geral;
}

// Linear search by exact name; nullptr when no subcommand matches.
const Subcomando* ProcurarSubcomando(const std::string& nome) {
  for (const Subcomando& s : kSubcomandos)
    if (nome == s.nome) return &s;
  return nullptr;
}

}  // namespace

std::vector<std::string> NomesSubcomandos() {
  std::vector<std::string> nomes;
  for (const Subcomando& s : kSubcomandos) nomes.push_back(s.nome);
  return nomes;
}

// Candidates in order: the --dados option, the environment variable, the executable's folder, then
// the installed folder. The installed folder is set only when the terminal reports one.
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
  // Only position 0 is examined, unless the first argument is --version, in which case the whole
  // list is examined. Trace: ["--dados","A","--dados","B","ponto"] removes both pairs at i = 0,
  // leaving pastaDados "B" and ["ponto"]. The scan then stops because i is 1 and the first
  // argument is not --version.
  for (std::size_t i = 0; i + 1 < argumentos.size() && (i == 0 || argumentos[0] == "--version");)
    if (argumentos[i] == "--dados") {
      pastaDados = argumentos[i + 1];
      argumentos.erase(argumentos.begin() + static_cast<std::ptrdiff_t>(i),
                       argumentos.begin() + static_cast<std::ptrdiff_t>(i + 2));
    } else {
      ++i;
    }
  // The folder is re-appended so that the subcommand's own parser reads it. The version text takes
  // pastaDados directly instead.
  if (pastaDados && !argumentos.empty() && argumentos.front() != "--version" &&
      argumentos.front() != "versao") {
    argumentos.push_back("--dados");
    argumentos.push_back(*pastaDados);
  }
  // With no arguments, the general help goes to the error stream with usage status 2. An explicit
  // help request instead prints it to the normal output with status 0.
  if (argumentos.empty()) {
    t.erros << TextoAjuda(Geral());
    return 2;
  }
  const std::string& nome = argumentos.front();
  if (nome == "--help" || nome == "-h" || nome == "ajuda") {
    t.saida << TextoAjuda(Geral());
    return 0;
  }
  if (nome == "--version" || nome == "versao") {
    // Any --dados pair has already been removed here, so anything left over is a usage error.
    if (argumentos.size() > 1) {
      t.erros << "tormalis: --version não tem argumentos\n";
      return 2;
    }
    t.saida << TextoVersao("tormalis", OrigensDe(t, pastaDados));
    return 0;
  }
  const Subcomando* comando = ProcurarSubcomando(nome);
  if (!comando) {
    // The unknown name is echoed back through TextoEcoadoUtf8 and Cp1252ParaUtf8 before the
    // general help.
    t.erros << "tormalis: subcomando desconhecido: " << Cp1252ParaUtf8(TextoEcoadoUtf8(nome)) << "\n\n"
            << TextoAjuda(Geral());
    return 2;
  }
  try {
    // Arguments after the subcommand name are parsed against its table. An EUso thrown by the
    // parse or by the command itself ends with status 2.
    const Argumentos a(Argv(argumentos.begin() + 1, argumentos.end()), *comando->tabela);
    if (a.Ajuda()) {
      t.saida << TextoAjuda(*comando->tabela);
      return 0;
    }
    return comando->funcao(a, t);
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
