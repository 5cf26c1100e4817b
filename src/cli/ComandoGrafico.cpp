// SPDX-License-Identifier: GPL-3.0-or-later
// `tormalis grafico`: the window's monthly chart of a query, as a file.
#include <filesystem>

#include "cli/Argumentos.h"
#include "cli/BuscaMunicipio.h"
#include "cli/Comandos.h"
#include "cli/LugarPedido.h"
#include "cli/ConsultaLinhaComando.h"
#include "cli/MensagemTerminal.h"
#include "grafico/DadosGrafico.h"
#include "grafico/PinturaGrafico.h"
#include "leitura/Coordenadas.h"
#include "model/Cp1252.h"
#include "model/DestinosSaida.h"

namespace tormalis {
namespace {

constexpr const char* kAjudaGrafico =
    "Uso: tormalis grafico --municipio NOME -o FIGURA [--dados PASTA]\n"
    "       tormalis grafico --lat LATITUDE --lon LONGITUDE [--alt METROS]\n"
    "                        -o FIGURA [--dados PASTA]\n"
    "\n"
    "O gráfico mensal da consulta, como em \"Relatório > Gráfico mensal\" da\n"
    "janela: EI30 e KE>25 de cada mês por Foster e por Wagner & Massambani,\n"
    "a participação de cada mês no ano e os totais anuais. O formato vem da\n"
    "extensão de FIGURA: .png, .svg ou .pdf. O caminho escrito vai para a\n"
    "saída padrão.\n"
    "\n"
    "  --municipio   um município da lista, como em \"tormalis municipio\"\n"
    "  --lat, --lon, --alt  um ponto, como em \"tormalis ponto\"\n"
    "  -o, --saida   a figura (.png, .svg ou .pdf)\n"
    "  --dados       pasta de dados (padrão: a variável TORMALIS_DADOS, senão Dados\n"
    "                ao lado do programa, senão a pasta instalada)\n";

const std::vector<Opcao> kOpcoesGrafico = {{"--municipio"}, {"--lat"}, {"--lon"},
                                           {"--alt"},       {"-o", "--saida"}, {"--dados"}};

}  // namespace

int ComandoGrafico(const Argv& argumentos, Terminal& t) {
  const Argumentos a(argumentos, kOpcoesGrafico, 0);
  if (a.Ajuda()) {
    t.saida << kAjudaGrafico;
    return 0;
  }
  const bool porPonto = PedePonto(a);
  const std::string destino = a.Exigir("-o");
  if (destino.empty()) throw EUso("O nome da figura (-o) est\xE1 vazio.");
  // A wrong extension is a usage error, found before the data is loaded.
  try {
    FormatoPeloNome(destino);
  } catch (const Erro& e) {
    throw EUso(e.what());
  }
  const LugarPedido lugar = LerLugar(a, porPonto);

  const PastaDados dados = PastaDadosDe(a, t);
  // Refused as lote, mapa and relatorio refuse theirs: never over the data.
  VerificarDestinos({{}, dados.Caminho(), {destino}});
  ConsultaLinhaComando consulta(dados);
  for (const FalhaCarga& falha : consulta.Avisos())
    t.erros << "aviso: " << MensagemTerminal(falha.Texto()) << '\n';
  const ResultadoConsulta r = ConsultarLugar(consulta, a, lugar);
  if (r.Lagoa) t.erros << MensagemTerminal(kMensagemLagoa) << '\n';

  GravarGrafico(destino, DadosDaConsulta(r.Estado, consulta.ProvenienciaRedes().redes.Descricao(),
                                         consulta.ProvenienciaRedes().incerteza));
  t.saida << std::filesystem::absolute(destino).lexically_normal().string() << '\n';
  return 0;
}

}  // namespace tormalis
