// SPDX-License-Identifier: GPL-3.0-or-later
// `tormalis mapa`: one quantity of one month, or the whole table, over the
// state's grid, as a GeoTIFF and optionally a picture.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

#include "base/Cp1252.h"
#include "base/DestinosSaida.h"
#include "base/GravacaoAtomica.h"
#include "base/MensagemTerminal.h"
#include "base/TextoEcoado.h"
#include "base/TextoNumero.h"
#include "cli/Comandos.h"
#include "cli/OpcoesComuns.h"
#include "cli_raster/BandasSig.h"
#include "cli_raster/GeoTiff.h"
#include "cli_raster/GradeEstado.h"
#include "cli_raster/MapaErosividade.h"
#include "leitura/Proveniencia.h"
#include "map_image/EstiloQgis.h"
#include "map_image/FiguraErosividade.h"
#include "model/AvaliadorCompilado.h"
#include "model/Bandas.h"
#include "model/IdentidadeRedes.h"
#include "query_core/ConsultaLinhaComando.h"
#include "terminal/Argumentos.h"
#include "terminal/BarraProgresso.h"

namespace tormalis {
namespace {

unsigned LerThreads(const std::optional<std::string>& texto) {
  if (!texto) return 0;
  const std::string& t = *texto;
  if (t.empty() || t.size() > 4 || t.find_first_not_of("0123456789") != std::string::npos || std::stoi(t) < 1)
    throw EUso("--threads precisa de um n\xFAmero de 1 a 9999: " + Utf8ParaCp1252(t) + ".");
  return static_cast<unsigned>(std::stoi(t));
}

CompressaoMapa LerCompressao(const std::optional<std::string>& texto) {
  if (!texto || *texto == "deflate") return CompressaoMapa::Deflate;
  if (*texto == "zstd") return CompressaoMapa::Zstd;
  if (*texto == "nenhuma") return CompressaoMapa::Nenhuma;
  throw EUso("Compress\xE3o desconhecida: " + TextoEcoadoUtf8(*texto) + " (use deflate, zstd ou nenhuma).");
}

// What made the file, as every output names it: the CSV columns' names in
// capitals, GDAL's custom for metadata items.
std::vector<std::pair<std::string, std::string>> MetadadosProveniencia(const ProvenienciaSaida& p) {
  const LinhaCsv nomes = ColunasProveniencia(), campos = CamposProveniencia(p);
  std::vector<std::pair<std::string, std::string>> itens;
  for (std::size_t i = 0; i < nomes.size() && i < campos.size(); ++i) {
    std::string nome = nomes[i];
    // ASCII only: under a Turkish locale toupper leaves "i" as it is.
    for (char& c : nome)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    itens.emplace_back(nome, campos[i]);
  }
  return itens;
}

// The smallest and largest value of the quantity's twelve months over the
// state, each month's times razao(its band) (a bound's map).
void FaixaDosMeses(const GradeEstado& grade, const AvaliadorCompilado& avaliador, int grandeza,
                   unsigned threads, const std::function<double(int)>& razao, double& minimo,
                   double& maximo) {
  bool primeiro = true;
  // A month at a time: one band in memory, whatever the grid.
  for (int mes = 0; mes < 12; ++mes) {
    const ValoresMapa mensal = CalcularMapa(grade, avaliador, {IndiceBanda(mes, grandeza)}, {}, threads);
    const double r = razao(IndiceBanda(mes, grandeza));
    for (float bruto : mensal.Valores.front()) {
      const float v = static_cast<float>(bruto * r);
      if (primeiro || v < minimo) minimo = v;
      if (primeiro || v > maximo) maximo = v;
      primeiro = false;
    }
  }
}

// The band's interval as metadata items: the level, the two ratios and the
// comparisons they rest on; with a bound mapped, which one.
std::vector<std::pair<std::string, std::string>> MetadadosFaixa(const IncertezaRedes& incerteza, int indice,
                                                                const std::string& limite) {
  if (!incerteza.presente) return {};
  const FaixaRazao& f = incerteza.faixas.at(static_cast<std::size_t>(indice));
  return {{"INCERTEZA_NIVEL", std::to_string(incerteza.nivel)},
          {"INCERTEZA_RAZAO_INFERIOR", TextoCurto(f.inferior)},
          {"INCERTEZA_RAZAO_SUPERIOR", TextoCurto(f.superior)},
          {"INCERTEZA_COMPARACOES", std::to_string(f.comparacoes)},
          {"INCERTEZA_LIMITE", limite}};
}

int LerGrandeza(const std::string& texto) {
  for (std::size_t q = 0; q < Grandezas.size(); ++q)
    if (texto == Grandezas[q].codigo) return static_cast<int>(q);
  throw EUso("Grandeza desconhecida: " + TextoEcoadoUtf8(texto) +
             " (use ke25-f, ke25-wm, ei30-f ou ei30-wm).");
}

// 0..11 for a month, 12 for the annual sum.
int LerPeriodo(const std::string& texto) {
  if (texto == "anual") return 12;
  for (int mes = 1; mes <= 12; ++mes)
    if (texto == std::to_string(mes) || texto == "0" + std::to_string(mes)) return mes - 1;
  throw EUso("M\xEAs inv\xE1lido: " + TextoEcoadoUtf8(texto) + " (use 1 a 12 ou anual).");
}

}  // namespace

const DefinicaoComando kTabelaMapa{
    "Uso: tormalis mapa --grandeza GRANDEZA --mes MES -o SAIDA.tif [--png SAIDA.png]\n"
    "                   [--escala-comum] [--incerteza inferior|superior]\n"
    "                   [--compressao C] [-q] [--threads N]\n"
    "       tormalis mapa --todos -o SAIDA.tif [--incerteza inferior|superior]\n"
    "                   [--compressao C] [-q] [--threads N]\n",
    "O valor em cada célula da grade de altitudes dentro do estado, com a\n"
    "altitude da célula; fora do estado, sobre a Lagoa dos Patos e em células\n"
    "sem altitude: sem dados (-9999). GeoTIFF Float32 (DEFLATE por padrão),\n"
    "SIRGAS 2000 (EPSG:4674) em graus, na grade exata de rs_alt.txt. Cada banda\n"
    "leva nome, unidade (por mês nas mensais, por ano nas anuais) e estatísticas;\n"
    "o arquivo leva a versão do programa e o nome e a soma sha256 do conjunto\n"
    "de redes que calculou os valores.\n"
    "Ao lado do GeoTIFF, um estilo do QGIS (SAIDA.qml) com as cores e a escala\n"
    "da figura: a da banda do mapa, ou, com --todos, a do EI30 (F) anual, que o\n"
    "QGIS então mostra como mapa e não como imagem colorida das bandas 1 a 3.\n",
    {{"--grandeza", "", "GRANDEZA", "ke25-f, ke25-wm, ei30-f ou ei30-wm"},
     {"--mes", "", "MES", "1 a 12, ou anual"},
     {"--todos", "", "", "as 52 camadas da tabela, uma banda cada\n(ke25_f_jan ... ei30_wm_anual)"},
     {"-o", "--saida", "SAIDA.tif",
      "o arquivo GeoTIFF (não vai para a saída padrão: o formato\nprecisa de um arquivo)"},
     {"--incerteza", "", "LIMITE",
      "inferior ou superior: em vez do valor, o limite inferior\n"
      "ou superior da sua faixa provável (bandas ke25_f_jan_inferior\n"
      "...); só com um conjunto de redes que informa a sua\n"
      "incerteza. Sem esta opção, cada banda leva nos metadados\n"
      "as razões da sua faixa (INCERTEZA_RAZAO_INFERIOR e\n"
      "INCERTEZA_RAZAO_SUPERIOR: o limite é o valor vezes a razão)"},
     {"--png", "", "SAIDA.png",
      "também uma figura colorida, com legenda, contorno e, no\n"
      "rodapé, a versão do programa e o conjunto de redes"},
     {"--escala-comum", "", "",
      "a escala de cores de um mês é a dos doze meses da\n"
      "grandeza, para que as figuras mensais se comparem"},
     {"--compressao", "", "C",
      "deflate (padrão: lido por qualquer SIG), zstd (mais rápido;\n"
      "GDAL 2.3 ou mais novo, QGIS 3) ou nenhuma"},
     OpcaoQuieto(),
     {"--threads", "", "N", "núcleos usados no cálculo e na compressão (padrão: todos)"},
     OpcaoDados()},
    0,
    "Cada arquivo só aparece com seu nome quando está completo; uma falha\n"
    "(disco cheio, execução interrompida) deixa o arquivo anterior intacto.\n"
    "Um valor que não é finito ou não cabe em Float32 interrompe o mapa com\n"
    "um erro que nomeia a rede, o mês, a grandeza e a célula.\n"};

int ComandoMapa(const Argumentos& a, Terminal& t) {
  std::vector<int> bandas;
  if (a.Tem("--todos")) {
    if (a.Tem("--grandeza") || a.Tem("--mes") || a.Tem("--png"))
      throw EUso("--todos n\xE3o se combina com --grandeza, --mes ou --png.");
    for (int b = 0; b < kNumBandas; ++b) bandas.push_back(b);
  } else {
    const int grandeza = LerGrandeza(a.Exigir("--grandeza"));
    bandas.push_back(IndiceBanda(LerPeriodo(a.Exigir("--mes")), grandeza));
  }
  const std::string tif = a.Exigir("-o");
  const auto png = a.Valor("--png");
  if (tif == "-" || png == "-")
    throw EUso(
        "GeoTIFF e PNG n\xE3o v\xE3o para a sa\xED"
        "da padr\xE3o: d\xEA um nome de arquivo.");
  const bool escalaComum = a.Tem("--escala-comum");
  if (escalaComum && (bandas.size() != 1 || bandas.front() / 4 == 12))
    throw EUso("--escala-comum vale para o mapa de um m\xEAs.");
  const auto limite = a.Valor("--incerteza");
  if (limite && *limite != "inferior" && *limite != "superior")
    throw EUso("--incerteza \xE9 inferior ou superior, n\xE3o " + TextoEcoadoUtf8(*limite) + ".");
  const bool quieto = a.Tem("-q");
  const unsigned threads = LerThreads(a.Valor("--threads"));
  OpcoesGeoTiff opcoesTif;
  opcoesTif.compressao = LerCompressao(a.Valor("--compressao"));
  opcoesTif.threads = threads;

  const PastaDados pastaDados = PastaDadosDe(a, t);
  // Refused before anything is computed: the outputs (the QGIS style beside
  // the map among them) may not be one file, nor lie in the data folder.
  std::vector<std::string> saidas = {tif};
  saidas.push_back(CaminhoEstiloQgis(tif));
  if (png) saidas.push_back(*png);
  VerificarDestinos({{}, pastaDados.Caminho(), saidas});
  // GDAL reads the file back while writing it: no device or pipe.
  ExigirArquivoComum(tif);
  {
    // A GeoTIFF under another name (mapa.png) would be opened as what it is not.
    std::string extensao = std::filesystem::path(tif).extension().string();
    for (char& c : extensao)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (extensao != ".tif" && extensao != ".tiff")
      throw EUso(
          "O mapa (-o) \xE9 um GeoTIFF: d\xEA um nome terminado em .tif ou .tiff (a figura vai em --png).");
  }
  // Opened before the long computation, so that a folder that takes no
  // file fails at once; each file takes its name only when whole.
  ArquivoAtomico arquivoTif(tif);
  std::optional<ArquivoAtomico> arquivoPng;
  if (png) arquivoPng.emplace(*png);

  ConsultaLinhaComando consulta(pastaDados);
  for (const FalhaCarga& falha : consulta.Avisos())
    t.erros << "aviso: " << MensagemTerminal(falha.Texto()) << '\n';
  opcoesTif.metadados = MetadadosProveniencia(consulta.ProvenienciaRedes());
  const IncertezaRedes& incerteza = consulta.ProvenienciaRedes().incerteza;
  if (limite && !incerteza.presente)
    throw Erro("--incerteza " + Utf8ParaCp1252(*limite) + ": " + incerteza.aviso + ".");
  if (!incerteza.presente) opcoesTif.metadados.emplace_back("INCERTEZA", Cp1252ParaUtf8(incerteza.aviso));
  if (limite) opcoesTif.sufixoBanda = "_" + *limite;
  opcoesTif.metadadosBanda = [&](int indice) {
    return MetadadosFaixa(incerteza, indice, limite.value_or(""));
  };
  // A bound instead of the value: the value times the band's ratio.
  const auto razao = [&](int indice) {
    const FaixaRazao& f = incerteza.faixas.at(static_cast<std::size_t>(indice));
    return !limite ? 1.0 : *limite == "inferior" ? f.inferior : f.superior;
  };
  const AvaliadorCompilado avaliador(consulta.Redes().Redes);
  const GradeEstado grade = MontarGradeEstado(consulta.Redes().GradeAltitude, consulta.ModeloMapa());

  // One band is computed whole, for its picture and style; the whole table
  // a strip at a time as the file is written, the range of the annual EI30
  // (Foster) gathered on the way for the style.
  ValoresMapa valores;
  const int bandaEstilo = IndiceBanda(12, 2);
  double minimoEstilo = std::numeric_limits<double>::infinity();
  double maximoEstilo = -std::numeric_limits<double>::infinity();
  if (bandas.size() == 1) {
    BarraProgresso barra(t.erros, t.errosTerminal && !quieto, "calculando");
    valores = CalcularMapa(
        grade, avaliador, bandas, [&](std::size_t f, std::size_t n) { barra.Atualizar(f, n); }, threads);
    if (limite)
      for (float& v : valores.Valores.front()) v = static_cast<float>(v * razao(bandas.front()));
    barra.Concluir();
  }
  {
    BarraProgresso barra(t.erros, t.errosTerminal && !quieto,
                         bandas.size() == 1 ? "gravando  " : "calculando");
    const auto progresso = [&](std::size_t f, std::size_t n) { barra.Atualizar(f, n); };
    if (bandas.size() == 1) {
      EscreverGeoTiffAtomico(arquivoTif, grade, valores, opcoesTif, progresso);
    } else {
      EscreverGeoTiffAtomico(
          arquivoTif, grade, bandas,
          [&](int32_t inicio, int32_t fim, float* faixa, std::size_t passo) {
            CalcularFaixa(grade, avaliador, bandas, inicio, fim, faixa, passo, threads);
            const std::size_t inicioFaixa =
                static_cast<std::size_t>(inicio) * static_cast<std::size_t>(grade.Colunas);
            if (limite)
              for (std::size_t b = 0; b < bandas.size(); ++b) {
                const double r = razao(bandas[b]);
                for (std::size_t i = grade.InicioLinha[static_cast<std::size_t>(inicio)];
                     i < grade.InicioLinha[static_cast<std::size_t>(fim)]; ++i) {
                  float& v = faixa[b * passo + grade.Celulas[i] - inicioFaixa];
                  v = static_cast<float>(v * r);
                }
              }
            const float* valoresEstilo = faixa + static_cast<std::size_t>(bandaEstilo) * passo;
            const std::size_t base =
                static_cast<std::size_t>(inicio) * static_cast<std::size_t>(grade.Colunas);
            for (std::size_t i = grade.InicioLinha[static_cast<std::size_t>(inicio)];
                 i < grade.InicioLinha[static_cast<std::size_t>(fim)]; ++i) {
              const double v = valoresEstilo[grade.Celulas[i] - base];
              minimoEstilo = std::min(minimoEstilo, v);
              maximoEstilo = std::max(maximoEstilo, v);
            }
          },
          opcoesTif, progresso);
    }
    barra.Concluir();
  }
  // The whole table: QGIS opens three or more bands as a colour picture of the
  // first three whatever they hold; the style makes the file open as the
  // annual EI30 map, in the single-band picture's colours over its range.
  if (bandas.size() > 1) {
    if (minimoEstilo > maximoEstilo) minimoEstilo = maximoEstilo = 0.0;
    GravarArquivoAtomico(CaminhoEstiloQgis(tif),
                         TextoEstiloQgis(minimoEstilo, maximoEstilo, GrandezaDaBanda(bandaEstilo).casas,
                                         UnidadeBanda(bandaEstilo), bandaEstilo + 1));
  }
  // One band: the picture's scale, in the picture and in the QGIS style.
  if (bandas.size() == 1) {
    const int indice = bandas.front();
    OpcoesFigura figura;
    if (escalaComum) {
      figura.faixaDada = true;
      FaixaDosMeses(grade, avaliador, indice % 4, threads, razao, figura.minimo, figura.maximo);
    }
    double minimo = 0, maximo = 0;
    FaixaFigura(valores.Valores.front(), figura, minimo, maximo);
    GravarArquivoAtomico(
        CaminhoEstiloQgis(tif),
        TextoEstiloQgis(minimo, maximo, GrandezaDaBanda(indice).casas, UnidadeBanda(indice)));
    if (png) {
      if (limite) figura.sufixoTitulo = " - limite " + *limite + " da faixa prov\xE1vel";
      figura.rodape = std::string("Tormalis RS ") + VersaoPrograma() +
                      " \xB7 Redes: " + consulta.ProvenienciaRedes().redes.Descricao() +
                      (escalaComum ? " \xB7 escala comum aos doze meses" : "") +
                      (limite ? " \xB7 limite " + *limite + " da faixa prov\xE1vel de " +
                                    std::to_string(incerteza.nivel) + " %"
                              : std::string());
      arquivoPng->Escrever(CodificarPng(
          DesenharFiguraErosividade(grade, valores.Valores.front(), indice, consulta.ModeloMapa(), figura)));
      arquivoPng->Concluir();
    }
  }
  if (quieto) return 0;
  t.erros << "tormalis mapa: " << grade.Celulas.size() << " células de " << grade.Linhas << " x "
          << grade.Colunas << ", " << bandas.size() << (bandas.size() == 1 ? " banda" : " bandas") << " em "
          << tif << ".\n";
  return 0;
}

}  // namespace tormalis
