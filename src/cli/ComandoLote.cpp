// `tormalis lote`: a CSV file of points, one query by coordinates per row.
#include <fstream>
#include <memory>

#include "cli/Argumentos.h"
#include "cli/BarraProgresso.h"
#include "cli/Comandos.h"
#include "cli/ConsultaLinhaComando.h"
#include "model/Cp1252.h"
#include "cli/Lote.h"
#include "cli/MensagemTerminal.h"
#include "leitura/Entrada.h"

namespace tormalis {
namespace {

constexpr const char* kAjudaLote =
    "Uso: tormalis lote ENTRADA.csv [-o SAIDA.csv] [--dados PASTA]\n"
    "\n"
    "A erosividade de cada ponto de um arquivo CSV, uma consulta por\n"
    "coordenadas por linha (\"-\" lê a entrada padrão).\n"
    "\n"
    "Colunas: nome (opcional), latitude, longitude, altitude (opcional), nas\n"
    "formas de \"tormalis ponto\"; com um cabeçalho que as nomeie, em qualquer\n"
    "ordem. Separador vírgula, ponto e vírgula ou tabulação.\n"
    "\n"
    "Saída: as colunas da entrada, latitude_rede, longitude_rede,\n"
    "altitude_usada, situacao (ok, lagoa, fora do estado ou a mensagem de\n"
    "erro) e os 52 valores ke25_f_jan ... ei30_wm_anual. Uma linha com erro\n"
    "não interrompe o lote; um resumo vai para a saída de erros.\n"
    "\n"
    "  -o, --saida   arquivo de saída (padrão: a saída padrão)\n"
    "  --dados       pasta de dados (padrão: a variável TORMALIS_DADOS, senão Dados\n"
    "                ao lado do programa, senão a pasta instalada)\n";

const std::vector<Opcao> kOpcoesLote = {{"-o", "--saida"}, {"--dados"}};

}  // namespace

int ComandoLote(const Argv& argumentos, Terminal& t) {
  const Argumentos a(argumentos, kOpcoesLote, 1);
  if (a.Ajuda()) {
    t.saida << kAjudaLote;
    return 0;
  }
  if (a.Operandos().empty()) throw EUso("Falta o arquivo de entrada.");
  const std::string entrada = LerEntrada(a.Operandos().front(), kMaximoEntradaLote);

  ConsultaLinhaComando consulta(PastaDadosDe(a, t));
  for (const FalhaCarga& falha : consulta.Avisos())
    t.erros << "aviso: " << MensagemTerminal(falha.Texto()) << '\n';

  std::unique_ptr<std::ofstream> arquivo;
  const auto caminho = a.Valor("-o");
  if (caminho) {
    arquivo = std::make_unique<std::ofstream>(*caminho, std::ios::binary | std::ios::trunc);
    if (!*arquivo) throw Erro("N\xE3o foi poss\xEDvel criar \"" + Utf8ParaCp1252(*caminho) + "\".");
  }
  std::ostream& saida = arquivo ? *arquivo : t.saida;

  BarraProgresso barra(t.erros, t.errosTerminal, "lote");
  const ResumoLote resumo = ExecutarLote(consulta, entrada, saida, [&](std::size_t f, std::size_t n) {
    barra.Atualizar(f, n);
  });
  barra.Concluir();
  saida.flush();
  if (!saida) throw Erro("Falha ao escrever a sa\xED" "da do lote.");
  t.erros << "tormalis lote: " << TextoResumo(resumo) << '\n';
  return 0;
}

}  // namespace tormalis
