// SPDX-License-Identifier: GPL-3.0-or-later
// `tormalis chuvas`: erosivity measured from the user's own rainfall
// records, and set beside the networks' values for the place when asked.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "base/Cp1252.h"
#include "base/DestinosSaida.h"
#include "base/FormatoNumero.h"
#include "base/GravacaoAtomica.h"
#include "base/MensagemTerminal.h"
#include "base/MotivoSistema.h"
#include "base/TextoEcoado.h"
#include "chuvas/Chuvas.h"
#include "cli/Comandos.h"
#include "cli/OpcoesComuns.h"
#include "grafico/DadosGrafico.h"
#include "grafico/PinturaGrafico.h"
#include "leitura/Csv.h"
#include "query_core/ConsultaLinhaComando.h"
#include "query_core/InterfaceConsulta.h"
#include "terminal/Argumentos.h"

namespace tormalis {
namespace {

// User text is always passed through TextoEcoadoUtf8 before it goes into an error message.
std::string Ecoado(const std::string& texto) { return TextoEcoadoUtf8(texto); }

RegraSeparacao LerSeparacao(const std::string& texto) {
  if (texto == "seca") return RegraSeparacao::Seca;
  if (texto == "6h-1mm") return RegraSeparacao::SeisHoras1mm;
  // Both decimal separators are accepted for the 1.27 mm rule.
  if (texto == "6h-1,27mm" || texto == "6h-1.27mm") return RegraSeparacao::SeisHoras127;
  throw EUso("--separacao: \"" + Ecoado(texto) + "\" n\xE3o \xE9 seca, 6h-1mm nem 6h-1,27mm.");
}

RegraErosiva LerErosiva(const std::string& texto) {
  if (texto == "cabeda") return RegraErosiva::Cabeda;
  if (texto == "wischmeier") return RegraErosiva::Wischmeier;
  if (texto == "todas") return RegraErosiva::Todas;
  throw EUso("--erosiva: \"" + Ecoado(texto) + "\" n\xE3o \xE9 cabeda, wischmeier nem todas.");
}

// Exact string comparison: "05", " 5" or "5.0" are refused, because they are not what to_string
// gives for an accepted step.
int LerPasso(const std::string& texto) {
  for (int passo : kPassosAceitos)
    if (texto == std::to_string(passo)) return passo;
  throw EUso("--passo: \"" + Ecoado(texto) + "\" n\xE3o \xE9 1, 5, 10, 15 nem 30.");
}

// A comma becomes a point first, so "90,5" reads as 90.5. stod failing (no number, out of range)
// is caught and leaves fim at 0. fim must reach the end, so "90%" is refused. The negated range
// test also refuses NaN, which stod can read from "nan".
double LerCobertura(const std::string& texto) {
  std::string t = texto;
  for (char& c : t)
    if (c == ',') c = '.';
  std::size_t fim = 0;
  double valor = -1.0;
  try {
    valor = std::stod(t, &fim);
  } catch (const std::exception&) {
    fim = 0;
  }
  if (fim == 0 || fim != t.size() || !(valor >= 0.0 && valor <= 100.0))
    throw EUso("--cobertura-minima: \"" + Ecoado(texto) + "\" n\xE3o \xE9 uma porcentagem de 0 a 100.");
  return valor;
}

std::string Numero(double valor, int casas) { return FormatarNumero(valor, casas, kSeparadoresBrasil); }

}  // namespace

// Literals are split after escapes such as \xB5 when a letter a–f follows, because a hex escape
// swallows every hex digit after it: "\xB5es" would not end at B5.
const DefinicaoComando kTabelaChuvas{
    "Uso: tormalis chuvas ENTRADA.csv -o PASTA [op\xC3\xA7\xC3\xB5"
    "es]\n",
    "A erosividade medida nos registros de chuva de uma esta\xC3\xA7\xC3\xA3o: as tormentas,\n"
    "sua energia cin\xC3\xA9tica, EI30 e KE>25 pelas equa\xC3\xA7\xC3\xB5"
    "es de Foster et al. (1981)\n"
    "e de Wagner & Massambani (1988), e tamb\xC3\xA9m de Brown & Foster (1987), por\n"
    "m\xC3\xAAs, por ano e em m\xC3\xA9"
    "dias de longo prazo; com --municipio ou --lat/--lon,\n"
    "lado a lado com os valores das redes para o lugar.\n"
    "\n"
    "ENTRADA: CSV (separador , ou ;) com duas colunas, data e hora e chuva em\n"
    "mm (0.2 ou 0,2), com ou sem cabe\xC3\xA7"
    "alho; datas aaaa-mm-dd hh:mm ou\n"
    "dd/mm/aaaa hh:mm (segundos, se houver, 00). As linhas podem vir em qualquer\n"
    "ordem; datas repetidas ou imposs\xC3\xADveis e chuva negativa s\xC3\xA3o erros que\n"
    "nomeiam a linha. Sup\xC3\xB5"
    "e-se que:\n"
    "  - cada linha \xC3\xA9 um intervalo de passo fixo (1, 5, 10, 15 ou 30 minutos,\n"
    "    descoberto pelas linhas ou dado por --passo) e a hora marca o FIM do\n"
    "    intervalo (--inicio-do-intervalo: o in\xC3\xAD"
    "cio);\n"
    "  - um intervalo sem linha, ou com a chuva em branco, n\xC3\xA3o tem registro:\n"
    "    n\xC3\xA3o \xC3\xA9 contado como seco, encerra a tormenta em curso e reduz a\n"
    "    cobertura do m\xC3\xAAs; com --zeros-omitidos, o registrador n\xC3\xA3o escreve\n"
    "    os intervalos secos e os que faltam entre a primeira e a \xC3\xBAltima\n"
    "    linha valem zero;\n"
    "  - as horas s\xC3\xA3o as do rel\xC3\xB3gio local; com --fuso, s\xC3\xA3o UTC e os meses e\n"
    "    as horas escritas s\xC3\xA3o contados no fuso dado.\n"
    "Com --pontos-quebra, cada linha d\xC3\xA1 a chuva acumulada at\xC3\xA9 a hora (o\n"
    "pluviograma digitalizado), que cai uniformemente entre duas linhas; o\n"
    "acumulado s\xC3\xB3 pode voltar a zero (uma nova folha).\n"
    "\n"
    "Tormentas: por padr\xC3\xA3o, os crit\xC3\xA9rios de Cabeda (1976), os dos estudos de\n"
    "pluviogramas do Rio Grande do Sul: uma nova tormenta depois de 6 h com\n"
    "menos de 1,0 mm, e \xC3\xA9 erosiva a que soma ao menos 10 mm ou tem ao menos\n"
    "6 mm em 15 minutos.\n"
    "\n"
    "Sa\xC3\xAD"
    "das em PASTA (criada se n\xC3\xA3o existir), cada arquivo escrito inteiro ou\n"
    "n\xC3\xA3o escrito:\n"
    "  eventos.csv   uma linha por tormenta, erosiva ou n\xC3\xA3o: in\xC3\xAD"
    "cio, fim, chuva,\n"
    "                I15 e I30 (mm/h), e por equa\xC3\xA7\xC3\xA3o (_f, _wm, _bf) a energia\n"
    "                (MJ/ha), EI30 (MJ mm ha-1 h-1) e KE>25 (MJ/ha)\n"
    "  meses.csv     por ano e m\xC3\xAAs: tormentas, erosivas, chuva, KE>25 e EI30 das\n"
    "                tormentas erosivas que come\xC3\xA7"
    "am no m\xC3\xAAs, cobertura em %\n"
    "  anos.csv      o mesmo por ano\n"
    "  medias.csv    as m\xC3\xA9"
    "dias mensais e a anual (soma dos meses) de KE>25 e\n"
    "                EI30, nas colunas de \"tormalis ponto --formato csv\", sobre os\n"
    "                meses com a cobertura m\xC3\xADnima, e quantos anos entram em cada\n"
    "  comparacao.csv, comparacao.png, comparacao.svg  com um lugar: medido e\n"
    "                estimado pelas redes, m\xC3\xAAs a m\xC3\xAAs, e a diferen\xC3\xA7"
    "a relativa\n",
    JuntarOpcoes(
        {{{"--separacao", "", "REGRA",
           "seca (6 h sem chuva alguma), 6h-1mm (padr\xC3\xA3o) ou\n"
           "6h-1,27mm (6 h com menos de 1,27 mm, Wischmeier & Smith, 1978)"},
          {"--erosiva", "", "REGRA",
           "cabeda (padr\xC3\xA3o: 10 mm ou 6 mm em 15 min), wischmeier\n"
           "(12,7 mm ou 6,35 mm em 15 min) ou todas"},
          {"--passo", "", "MINUTOS", "o passo em minutos: 1, 5, 10, 15 ou 30"},
          {"--pontos-quebra", "", "", "a chuva acumulada, em pontos de quebra"},
          {"--zeros-omitidos", "", "", "o registrador n\xC3\xA3o escreve linhas de intervalos secos"},
          {"--inicio-do-intervalo", "", "",
           "a hora de cada linha \xC3\xA9 o in\xC3\xAD"
           "cio do intervalo"},
          {"--fuso", "", "FUSO",
           "as horas est\xC3\xA3o em UTC; os meses contam-se neste fuso:\n"
           "-03:00 ou UTC-3 (o do Rio Grande do Sul), sem hor\xC3\xA1rio de ver\xC3\xA3o"},
          {"--cobertura-minima", "", "PORCENTO",
           "a parte do m\xC3\xAAs com registros, em %, para o m\xC3\xAAs\n"
           "entrar nas m\xC3\xA9"
           "dias (padr\xC3\xA3o: 90)"}},
         OpcoesLugar(),
         {{"-o", "--saida", "PASTA",
           "a pasta das sa\xC3\xAD"
           "das"},
          {"--planilha", "", "",
           "CSV para planilhas em portugu\xC3\xAAs: ponto e v\xC3\xADrgula, v\xC3\xADrgula\n"
           "decimal, UTF-8 com BOM, fim de linha CR LF"},
          {"-q", "--quieto", "",
           "sem o resumo na sa\xC3\xAD"
           "da padr\xC3\xA3o"},
          OpcaoDados()}}),
    1, ""};

// Runs in this order: operands and options are read, the place is checked, the outputs are
// checked, the series is computed, the folder is created, files are written, and then the summary
// is printed. Any failure leaves as an exception.
int ComandoChuvas(const Argumentos& a, Terminal& t) {
  if (a.Operandos().empty()) throw EUso("Falta a s\xE9rie de chuva (ENTRADA).");
  const std::string entrada = a.Operandos().front();
  // Argumentos accepts "-" as an operand, so it has to be refused here.
  if (entrada == "-") throw EUso("A s\xE9rie de chuva tem de ser um arquivo, n\xE3o a entrada padr\xE3o.");
  // Exigir("-o") also finds a value given as --saida, since it is stored under "-o".
  const std::string pasta = a.Exigir("-o");
  if (pasta.empty())
    throw EUso(
        "O nome da pasta de sa\xED"
        "da (-o) est\xE1 vazio.");

  OpcoesChuvas opcoes;
  // The options that conflict with --pontos-quebra are refused before --passo is read, so LerPasso
  // never runs for breakpoint series.
  if (a.Tem("--pontos-quebra")) {
    opcoes.serie.formato = FormatoSerie::PontosQuebra;
    for (const char* op : {"--passo", "--zeros-omitidos", "--inicio-do-intervalo"})
      if (a.Tem(op)) throw EUso(std::string(op) + " n\xE3o vale com --pontos-quebra.");
  }
  if (auto v = a.Valor("--passo")) opcoes.serie.passo = LerPasso(*v);
  opcoes.serie.zerosOmitidos = a.Tem("--zeros-omitidos");
  opcoes.serie.inicioDoIntervalo = a.Tem("--inicio-do-intervalo");
  // Errors from Fuso::Ler are raised again as EUso, so a bad time zone is treated as a
  // command-line error.
  if (auto v = a.Valor("--fuso")) {
    try {
      opcoes.fuso = Fuso::Ler(*v);
    } catch (const Erro& e) {
      throw EUso(e.what());
    }
  }
  if (auto v = a.Valor("--separacao")) opcoes.separacao = LerSeparacao(*v);
  if (auto v = a.Valor("--erosiva")) opcoes.erosiva = LerErosiva(*v);
  if (auto v = a.Valor("--cobertura-minima")) opcoes.coberturaMinima = LerCobertura(*v);
  if (a.Tem("--planilha")) opcoes.formato = FormatoCsv::Planilha();
  // Also true for --quieto, stored under "-q".
  const bool quieto = a.Tem("-q");

  // Any one of the four place options turns on the comparison.
  const bool comLugar = a.Tem("--municipio") || a.Tem("--lat") || a.Tem("--lon") || a.Tem("--alt");
  std::optional<LugarPedido> lugar;
  if (comLugar) lugar = LerLugar(a, PedePonto(a));

  // The comparison files are added only when there is a place, so the list checked below names
  // every file this run may write.
  std::vector<std::string> saidas = ArquivosChuvas(pasta);
  const auto caminho = [&](const char* nome) { return (std::filesystem::path(pasta) / nome).string(); };
  if (lugar)
    for (const char* nome : {"comparacao.csv", "comparacao.png", "comparacao.svg"})
      saidas.push_back(caminho(nome));

  // The networks' values first: a place that has none stops the run before
  // the series is read.
  std::optional<PastaDados> dados;
  std::optional<ResultadoConsulta> consultado;
  std::string redes;
  IncertezaRedes incerteza;
  if (lugar) {
    dados = PastaDadosDe(a, t);
    VerificarDestinos({{entrada}, dados->Caminho(), saidas});
    ConsultaLinhaComando consulta(*dados);
    // Load warnings go to the error stream and do not stop the run.
    for (const FalhaCarga& falha : consulta.Avisos())
      t.erros << "aviso: " << MensagemTerminal(falha.Texto()) << '\n';
    consultado = ConsultarLugar(consulta, *lugar);
    // A place that falls on a lagoon stops the run with kMensagemLagoa, still before the series is
    // read.
    if (consultado->Lagoa) throw Erro(kMensagemLagoa);
    redes = consulta.ProvenienciaRedes().redes.Descricao();
    incerteza = consulta.ProvenienciaRedes().incerteza;
  } else {
    VerificarDestinos({{entrada}, {}, saidas});
  }

  // The series is read only after the place and the destinations have passed their checks.
  ResultadoChuvas r = CalcularChuvasArquivo(entrada, opcoes);

  // The error_code form does not throw. An existing folder is not an error, so an earlier output
  // folder can be used again.
  std::error_code erro;
  std::filesystem::create_directories(pasta, erro);
  if (erro)
    throw Erro("N\xE3o foi poss\xEDvel criar a pasta \"" + Ecoado(pasta) +
               "\": " + MotivoSistema(erro.value()) + ".");
  GravarChuvas(pasta, r, opcoes);
  // Only months that meet the minimum coverage enter these averages.
  const MediasChuvas medias = r.resumo.Medias(opcoes.coberturaMinima);
  if (consultado) {
    const TabelaErosividade& estimada = consultado->Estado.Erosividade();
    GravarArquivoAtomico(caminho("comparacao.csv"), TextoComparacao(medias, estimada, opcoes.formato));
    DadosGrafico grafico = DadosDaConsulta(consultado->Estado, redes, incerteza);
    // The table holds four values per month at 4*m+q and the annual ones at 48+q. For March (m =
    // 2), indices 8–11 are blanked, and 48–51 as well, since the annual value is the sum of the
    // months.
    grafico.medida = medias.tabela;
    // Months without any year of records have no measured value, nor has the year then.
    for (int m = 0; m < 12; ++m)
      if (medias.anos[static_cast<std::size_t>(m)] == 0)
        for (int q = 0; q < 4; ++q) {
          (*grafico.medida)[static_cast<std::size_t>(4 * m + q)] = std::nan("");
          (*grafico.medida)[static_cast<std::size_t>(48 + q)] = std::nan("");
        }
    // mais is the largest count of years in any month. When menos equals it the caption names one
    // count, otherwise a range, for example "chuva.csv, 8 a 10 anos por mês.".
    int menos = 0, mais = 0;
    for (int anos : medias.anos) {
      menos = menos == 0 ? anos : std::min(menos, anos);
      mais = std::max(mais, anos);
    }
    // The file name is converted to CP1252 to match the single-byte text joined to it.
    grafico.origemMedida =
        Utf8ParaCp1252(std::filesystem::path(entrada).filename().string()) + ", " +
        (menos == mais ? std::to_string(mais) : std::to_string(menos) + " a " + std::to_string(mais)) +
        (mais == 1 ? " ano" : " anos") + " por m\xEAs.";
    GravarGrafico(caminho("comparacao.png"), grafico);
    GravarGrafico(caminho("comparacao.svg"), grafico);
  }

  if (!quieto) {
    const auto meses = r.resumo.Meses();
    std::string periodo;
    if (!meses.empty()) {
      // Month keys are year*12 + month − 1. Key 24241 gives 24241 % 12 + 1 = 2 and 24241 / 12 =
      // 2020, so "2/2020".
      const int primeiro = meses.begin()->first, ultimo = meses.rbegin()->first;
      periodo = std::to_string(primeiro % 12 + 1) + "/" + std::to_string(primeiro / 12) + " a " +
                std::to_string(ultimo % 12 + 1) + "/" + std::to_string(ultimo / 12);
    }
    // The smallest count of years over the twelve months is the number of full years behind the
    // annual average.
    const int anosCompletos = *std::min_element(medias.anos.begin(), medias.anos.end());
    // r.passo is 0 for a breakpoint series, so the line then says "pontos de quebra" instead of a
    // step.
    t.saida << "S\xC3\xA9rie: " << r.linhas << " linhas"
            << (r.passo ? ", passo de " + std::to_string(r.passo) + " min"
                        : std::string(", pontos de quebra"))
            << (r.ordenada ? ", fora de ordem (ordenadas)" : "") << ", de " << periodo << '\n';
    t.saida << "Tormentas: " << r.tormentas << ", erosivas: " << r.erosivas << '\n';
    t.saida << "Anos nas m\xC3\xA9"
               "dias (o m\xC3\xAAs com menos): "
            << anosCompletos << " (cobertura m\xC3\xADnima de " << Numero(opcoes.coberturaMinima, 0)
            << " %)\n";
    // Reads the annual row; by the labels below, q = 0 and 1 are KE>25 and q = 2 and 3 are EI30,
    // for Foster and Wagner & Massambani.
    const auto anual = [&](int q) { return medias.tabela[static_cast<std::size_t>(48 + q)]; };
    // Without completa there is no annual average, because at least one month has no year with the
    // minimum coverage.
    if (medias.completa)
      t.saida << "EI30 anual m\xC3\xA9"
                 "dio: "
              << Numero(anual(2), 0) << " (Foster), " << Numero(anual(3), 0)
              << " (Wagner & Massambani) MJ mm ha-1 h-1 ano-1\n"
              << "KE>25 anual m\xC3\xA9"
                 "dio: "
              << Numero(anual(0), 2) << " (Foster), " << Numero(anual(1), 2)
              << " (Wagner & Massambani) MJ ha-1 ano-1\n";
    else
      t.saida << "EI30 anual m\xC3\xA9"
                 "dio: sem valor; h\xC3\xA1 meses sem nenhum ano com a cobertura m\xC3\xADnima\n";
    // Indices 50 and 51 are the annual EI30 values in the networks' table, the same positions as
    // anual(2) and anual(3).
    if (consultado)
      t.saida << "Redes no lugar: EI30 anual " << Numero(consultado->Estado.Erosividade()[50], 0)
              << " (Foster), " << Numero(consultado->Estado.Erosividade()[51], 0)
              << " (Wagner & Massambani)\n";
    // Each output is printed as an absolute, normalized path, including the comparison files when
    // there is a place.
    for (const std::string& s : saidas)
      t.saida << std::filesystem::absolute(s).lexically_normal().string() << '\n';
  }
  // Reached only when everything was written; every failure leaves earlier by an exception.
  return 0;
}

}  // namespace tormalis
