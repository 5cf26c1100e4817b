// SPDX-License-Identifier: GPL-3.0-or-later
// `tormalis relatorio`: the window's report of a query, written to a folder.
#include <filesystem>

#include "base/Cp1252.h"
#include "base/DestinosSaida.h"
#include "base/MensagemTerminal.h"
#include "cli/Comandos.h"
#include "cli/OpcoesComuns.h"
#include "cli/RelatorioLinhaComando.h"
#include "leitura/Coordenadas.h"
#include "query_core/BuscaMunicipio.h"
#include "query_core/ConsultaLinhaComando.h"
#include "query_core/InterfaceLinhaComando.h"
#include "report_core/DocumentoRelatorio.h"
#include "report_core/FiguraMapa.h"
#include "report_core/TextosRelatorio.h"
#include "terminal/Argumentos.h"

namespace tormalis {
namespace {}  // namespace

const DefinicaoComando kTabelaRelatorio{
    "Uso: tormalis relatorio --municipio NOME -o PASTA [--pdf] [--dados PASTA]\n"
    "       tormalis relatorio --lat LATITUDE --lon LONGITUDE [--alt METROS]\n"
    "                          -o PASTA [--pdf] [--dados PASTA]\n",
    "O relatório da janela para a consulta: Relat.html e a figura do mapa\n"
    "imagemRS.bmp, escritos na PASTA (criada se preciso); com --pdf, também\n"
    "Relat.pdf, impresso como pela janela do relatório. Os caminhos escritos\n"
    "vão para a saída padrão.\n",
    JuntarOpcoes({OpcoesLugar(),
                  {{"-o", "--saida", "PASTA", "a pasta do relatório"},
                   {"--pdf", "", "", "também o PDF"},
                   OpcaoDados()}}),
    0, ""};

int ComandoRelatorio(const Argumentos& a, Terminal& t) {
  const bool porPonto = PedePonto(a);
  const std::string destino = a.Exigir("-o");
  if (destino.empty()) throw EUso("A pasta do relat\xF3rio (-o) est\xE1 vazia.");
  // "-" is standard output elsewhere; a report is a folder of files.
  if (destino == "-")
    throw EUso(
        "O relat\xF3rio \xE9 uma pasta de arquivos e n\xE3o vai para a sa\xED"
        "da padr\xE3o.");
  // The paths written are shown in full.
  std::string pasta = std::filesystem::absolute(destino).lexically_normal().string();
  if (pasta.back() != '/') pasta += '/';

  const LugarPedido lugar = LerLugar(a, porPonto);

  const PastaDados dados = PastaDadosDe(a, t);
  // The report's files may not land in the data folder.
  std::vector<std::string> saidas = {pasta + kArquivoRelatorio, pasta + kArquivoFiguraMapa};
  if (a.Tem("--pdf")) saidas.push_back(pasta + kArquivoRelatorioPdf);
  VerificarDestinos({{}, dados.Caminho(), saidas});

  ConsultaLinhaComando consulta(dados);
  for (const FalhaCarga& falha : consulta.Avisos())
    t.erros << "aviso: " << MensagemTerminal(falha.Texto()) << '\n';
  const ResultadoConsulta r = ConsultarLugar(consulta, lugar);
  if (r.Lagoa) t.erros << MensagemTerminal(kMensagemLagoa) << '\n';

  const std::string data = t.dataRelatorio.empty() ? TextoDataHoje() : t.dataRelatorio;
  for (const std::string& escrito : EscreverRelatorio(consulta, r, pasta, a.Tem("--pdf"), data))
    t.saida << escrito << '\n';
  return 0;
}

}  // namespace tormalis
