// `tormalis mapa`: one quantity of one month, or the whole table, over the
// state's grid, as a GeoTIFF and optionally a picture.
#include "cli/Argumentos.h"
#include "model/AvaliadorCompilado.h"
#include "cli/BarraProgresso.h"
#include "cli/Bandas.h"
#include "cli/Comandos.h"
#include "cli/ConsultaLinhaComando.h"
#include "model/Cp1252.h"
#include "cli/FiguraErosividade.h"
#include "cli/GeoTiff.h"
#include "cli_raster/GradeEstado.h"
#include "cli_raster/MapaErosividade.h"
#include "cli/MensagemTerminal.h"

namespace tormalis {
namespace {

constexpr const char* kAjudaMapa =
    "Uso: tormalis mapa --grandeza GRANDEZA --mes MES -o SAIDA.tif [--png SAIDA.png]\n"
    "       tormalis mapa --todos -o SAIDA.tif\n"
    "\n"
    "O valor em cada célula da grade de altitudes dentro do estado, com a\n"
    "altitude da célula; fora do estado, sobre a Lagoa dos Patos e em células\n"
    "sem altitude: sem dados (-9999). GeoTIFF Float32 comprimido (DEFLATE),\n"
    "SIRGAS 2000 (EPSG:4674) em graus, na grade exata de rs_alt.txt.\n"
    "\n"
    "  --grandeza    ke25-f, ke25-wm, ei30-f ou ei30-wm\n"
    "  --mes         1 a 12, ou anual\n"
    "  --todos       as 52 camadas da tabela, uma banda cada\n"
    "                (ke25_f_jan ... ei30_wm_anual)\n"
    "  -o, --saida   o arquivo GeoTIFF\n"
    "  --png         também uma figura colorida, com legenda e contorno\n"
    "  --dados       pasta de dados (padrão: a variável TORMALIS_DADOS, senão Dados\n"
    "                ao lado do programa, senão a pasta instalada)\n";

const std::vector<Opcao> kOpcoesMapa = {{"--grandeza"}, {"--mes"},  {"--todos", "", false},
                                        {"-o", "--saida"}, {"--png"}, {"--dados"}};

int LerGrandeza(const std::string& texto) {
  for (std::size_t q = 0; q < Grandezas.size(); ++q)
    if (texto == Grandezas[q].codigo) return static_cast<int>(q);
  throw EUso("Grandeza desconhecida: " + Utf8ParaCp1252(texto) +
             " (use ke25-f, ke25-wm, ei30-f ou ei30-wm).");
}

// 0..11 for a month, 12 for the annual sum.
int LerPeriodo(const std::string& texto) {
  if (texto == "anual") return 12;
  for (int mes = 1; mes <= 12; ++mes)
    if (texto == std::to_string(mes) || texto == "0" + std::to_string(mes)) return mes - 1;
  throw EUso("M\xEAs inv\xE1lido: " + Utf8ParaCp1252(texto) + " (use 1 a 12 ou anual).");
}

}  // namespace

int ComandoMapa(const Argv& argumentos, Terminal& t) {
  const Argumentos a(argumentos, kOpcoesMapa, 0);
  if (a.Ajuda()) {
    t.saida << kAjudaMapa;
    return 0;
  }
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

  ConsultaLinhaComando consulta(PastaDadosDe(a, t));
  for (const FalhaCarga& falha : consulta.Avisos())
    t.erros << "aviso: " << MensagemTerminal(falha.Texto()) << '\n';
  const AvaliadorCompilado avaliador(consulta.Redes().Redes);
  const GradeEstado grade = MontarGradeEstado(consulta.Redes().GradeAltitude, consulta.ModeloMapa());

  ValoresMapa valores;
  {
    BarraProgresso barra(t.erros, t.errosTerminal, "calculando");
    valores = CalcularMapa(grade, avaliador, bandas,
                           [&](std::size_t f, std::size_t n) { barra.Atualizar(f, n); });
    barra.Concluir();
  }
  {
    BarraProgresso barra(t.erros, t.errosTerminal, "gravando  ");
    EscreverGeoTiff(tif, grade, valores, [&](std::size_t f, std::size_t n) { barra.Atualizar(f, n); });
    barra.Concluir();
  }
  if (png) EscreverPng(*png, DesenharFiguraErosividade(grade, valores.Valores.front(), bandas.front(),
                                                       consulta.ModeloMapa()));
  t.erros << "tormalis mapa: " << grade.Celulas.size() << " células de " << grade.Linhas
          << " x " << grade.Colunas << ", " << bandas.size()
          << (bandas.size() == 1 ? " banda" : " bandas") << " em " << tif << ".\n";
  return 0;
}

}  // namespace tormalis
