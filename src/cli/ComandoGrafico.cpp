// SPDX-License-Identifier: GPL-3.0-or-later
// `tormalis grafico`: the window's monthly chart of a query, as a file.
#include <filesystem>

#include "base/Cp1252.h"
#include "base/DestinosSaida.h"
#include "base/MensagemTerminal.h"
#include "cli/Comandos.h"
#include "cli/OpcoesComuns.h"
#include "grafico/DadosGrafico.h"
#include "grafico/PinturaGrafico.h"
#include "leitura/Coordenadas.h"
#include "query_core/BuscaMunicipio.h"
#include "query_core/ConsultaLinhaComando.h"
#include "terminal/Argumentos.h"

namespace tormalis {
namespace {}  // namespace

// Command table for `grafico`: the usage text, the description shown in help, and the options,
// which are the place options joined with `-o` and the data-folder option.
const DefinicaoComando kTabelaGrafico{
    "Uso: tormalis grafico --municipio NOME -o FIGURA [--dados PASTA]\n"
    "       tormalis grafico --lat LATITUDE --lon LONGITUDE [--alt METROS]\n"
    "                        -o FIGURA [--dados PASTA]\n",
    "O gráfico mensal da consulta, como em \"Relatório > Gráfico mensal\" da\n"
    "janela: EI30 e KE>25 de cada mês por Foster e por Wagner & Massambani,\n"
    "a participação de cada mês no ano e os totais anuais. O formato vem da\n"
    "extensão de FIGURA: .png, .svg ou .pdf. O caminho escrito vai para a\n"
    "saída padrão.\n",
    JuntarOpcoes(
        {OpcoesLugar(), {{"-o", "--saida", "FIGURA", "a figura (.png, .svg ou .pdf)"}, OpcaoDados()}}),
    0, ""};

int ComandoGrafico(const Argumentos& a, Terminal& t) {
  // Read before LerLugar, which takes this flag to choose between the coordinate options and the
  // municipality option.
  const bool porPonto = PedePonto(a);
  const std::string destino = a.Exigir("-o");
  // Exigir returns the value given to `-o`, but `-o ""` still passes there, so an empty name is
  // refused here as a usage error.
  if (destino.empty()) throw EUso("O nome da figura (-o) est\xE1 vazio.");
  // A wrong extension is a usage error, found before the data is loaded.
  try {
    // The returned format is discarded; the call only checks that the extension is .png, .svg or
    // .pdf.
    FormatoPeloNome(destino);
  } catch (const Erro& e) {
    // The library's message is kept, but rethrown as EUso so the failure counts as incorrect use.
    throw EUso(e.what());
  }
  const LugarPedido lugar = LerLugar(a, porPonto);

  const PastaDados dados = PastaDadosDe(a, t);
  // Refused as lote, mapa and relatorio refuse theirs: never over the data.
  VerificarDestinos({{}, dados.Caminho(), {destino}});
  // Failed loads come back as warnings and are printed; they do not stop the chart.
  ConsultaLinhaComando consulta(dados);
  for (const FalhaCarga& falha : consulta.Avisos())
    t.erros << "aviso: " << MensagemTerminal(falha.Texto()) << '\n';
  const ResultadoConsulta r = ConsultarLugar(consulta, lugar);
  // A point in the lagoon is reported on standard error, yet the chart is still written from
  // whatever state the query returned.
  if (r.Lagoa) t.erros << MensagemTerminal(kMensagemLagoa) << '\n';

  // The chart carries the network set's description and its uncertainty alongside the queried
  // values.
  GravarGrafico(destino, DadosDaConsulta(r.Estado, consulta.ProvenienciaRedes().redes.Descricao(),
                                         consulta.ProvenienciaRedes().incerteza));
  // The printed path is absolute and normalized, so `a/../g.png` is printed as the working
  // directory followed by `/g.png`.
  t.saida << std::filesystem::absolute(destino).lexically_normal().string() << '\n';
  return 0;
}

}  // namespace tormalis
