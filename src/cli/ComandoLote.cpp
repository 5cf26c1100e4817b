// SPDX-License-Identifier: GPL-3.0-or-later
// `tormalis lote`: a CSV file of points, one query by coordinates per row.
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "base/Cp1252.h"
#include "base/DestinosSaida.h"
#include "base/Entrada.h"
#include "base/MensagemTerminal.h"
#include "base/MotivoSistema.h"
#include "base/NomeArquivo.h"
#include "base/SaidaAtomica.h"
#include "base/TextoEcoado.h"
#include "cli/Comandos.h"
#include "cli/Lote.h"
#include "cli/OpcoesComuns.h"
#include "grafico/DadosGrafico.h"
#include "grafico/PinturaGrafico.h"
#include "leitura/Csv.h"
#include "query_core/ConsultaLinhaComando.h"
#include "terminal/Argumentos.h"
#include "terminal/BarraProgresso.h"

namespace tormalis {
namespace {

// The charts of a batch, one file per row with values, named after the row.
class GraficosLote {
 public:
  // destinos: the run's input, data folder and output, which no chart may be.
  GraficosLote(const std::string& pasta, std::string redes, IncertezaRedes incerteza,
               ArquivosExecucao destinos)
      : pasta_(std::filesystem::absolute(pasta).lexically_normal()),
        redes_(std::move(redes)),
        incerteza_(std::move(incerteza)),
        destinos_(std::move(destinos)) {
    // The error code keeps create_directories from throwing; success is judged afterwards by
    // is_directory, which also accepts a folder that already existed.
    std::error_code erro;
    std::filesystem::create_directories(pasta_, erro);
    // When the path exists as a plain file, create_directories may report no error, so ENOTDIR
    // supplies the reason text.
    if (!std::filesystem::is_directory(pasta_))
      throw Erro(
          "N\xE3o foi poss\xEDvel criar a pasta dos gr\xE1"
          "ficos \"" +
          TextoEcoadoUtf8(pasta_.string()) + "\": " + MotivoSistema(erro ? erro.value() : ENOTDIR) + ".");
    // An empty slot at the end of the outputs, which each Gravar overwrites with the current
    // chart's path before checking.
    destinos_.saidas.emplace_back();
  }

  void Gravar(const LinhaCalculada& l) {
    std::string base = NomeArquivoSeguro(l.nome);
    if (base.empty()) base = "linha_" + std::to_string(l.linha);
    // The names are reserved across the whole batch, so two rows named Pelotas give Pelotas.png
    // and Pelotas_2.png.
    const std::string caminho = (pasta_ / nomes_.Reservar(base, ".png")).string();
    // A chart's name may already be a link to the data or to the input.
    destinos_.saidas.back() = caminho;
    // Every chart is checked against the input, the data folder and the CSV output, with this
    // chart's path in the last slot.
    VerificarDestinos(destinos_);
    GravarGrafico(caminho, DadosDaConsulta(l.resultado.Estado, redes_, incerteza_));
    // Counted only after GravarGrafico returns, so a throw leaves the count unchanged.
    ++gravados_;
  }

  std::size_t Gravados() const { return gravados_; }
  std::string Pasta() const { return pasta_.string(); }

 private:
  // Absolute and normalized, so the summary in ComandoLote prints the full folder path.
  std::filesystem::path pasta_;
  std::string redes_;
  IncertezaRedes incerteza_;
  // A copy of the run's files, whose last output entry belongs to the chart being written.
  ArquivosExecucao destinos_;
  // Kept for the life of the object, so repeated names are numbered across all rows of one batch.
  NomesUnicos nomes_;
  std::size_t gravados_ = 0;
};

}  // namespace

// The exit statuses listed in this help (0, 1, 2) match what ComandoLote returns and the usage
// errors it throws.
const DefinicaoComando kTabelaLote{
    "Uso: tormalis lote ENTRADA.csv [-o SAIDA.csv] [--planilha] [-q]\n"
    "                   [--graficos PASTA] [--sem-incerteza] [--dados PASTA]\n",
    "A erosividade de cada ponto de um arquivo CSV, uma consulta por\n"
    "coordenadas por linha (\"-\" lê a entrada padrão).\n"
    "\n"
    "Colunas: nome (opcional), latitude, longitude, altitude (opcional), nas\n"
    "formas de \"tormalis ponto\"; com um cabeçalho que as nomeie, em qualquer\n"
    "ordem. Separador vírgula, ponto e vírgula ou tabulação. Texto em UTF-8 ou,\n"
    "como o Excel grava, em Windows-1252 (reconhecido e convertido).\n"
    "\n"
    "Saída: as colunas da entrada, latitude_rede, longitude_rede,\n"
    "altitude_usada, situacao (ok, lagoa, fora do estado ou a mensagem de\n"
    "erro), os 52 valores ke25_f_jan ... ei30_wm_anual, vazios quando a\n"
    "linha não tem valores (na lagoa, fora do estado, com erro), e por último\n"
    "conjunto_redes, demonstracao_redes (sim, não ou desconhecido),\n"
    "sha256_redes e versao_tormalis, iguais em todas as linhas: as redes e o\n"
    "programa que deram os valores. Se o conjunto de redes traz a sua\n"
    "incerteza, seguem os limites da faixa provável de cada valor,\n"
    "ke25_f_jan_inferior, ke25_f_jan_superior ... ei30_wm_anual_superior\n"
    "(sem eles com --sem-incerteza). Uma linha com erro não interrompe o lote;\n"
    "um resumo vai\n"
    "para a saída de erros. Campos de texto que uma planilha tomaria por\n"
    "fórmula (começando por =, +, -, @) ganham um apóstrofo na frente; números\n"
    "ficam como estão.\n"
    "\n"
    "Limites: entrada de até 256 MiB e 1000 colunas; aspas não fechadas são\n"
    "um erro daquela linha, indicada pelo número.\n"
    "\n"
    "Situação de saída: 0 quando todas as linhas foram calculadas (ok ou\n"
    "lagoa); 1 quando alguma falhou (fora do estado ou erro; as linhas e o\n"
    "resumo são escritos assim mesmo), quando a entrada não tem pontos ou\n"
    "quando a saída não pôde ser escrita (o arquivo anterior fica intacto);\n"
    "2 uso incorreto.\n",
    {{"-o", "--saida", "SAIDA.csv", "arquivo de saída (padrão, ou \"-\": a saída padrão)"},
     {"--planilha", "", "",
      "para planilhas em português (LibreOffice, Excel, read.csv2\n"
      "do R): separador ponto e vírgula, vírgula decimal, UTF-8\n"
      "com BOM e fim de linha CR LF; sem ela: vírgula, ponto\n"
      "decimal, UTF-8 sem BOM e LF"},
     OpcaoQuieto(),
     {"--sem-incerteza", "", "", "sem as colunas da faixa provável"},
     {"--graficos", "", "PASTA",
      "também o gráfico mensal de cada linha com valores, em PNG,\n"
      "nesta pasta (criada se preciso): NOME.png pela coluna\n"
      "nome, ou linha_N.png pela linha da entrada; nomes\n"
      "repetidos ganham _2, _3..."},
     OpcaoDados()},
    1,
    ""};

int ComandoLote(const Argumentos& a, Terminal& t) {
  // Checked before the data folder is opened or any file is touched.
  if (a.Operandos().empty()) throw EUso("Falta o arquivo de entrada.");
  // Absent means no charts; present but empty is refused rather than taken as the current folder.
  if (a.Valor("--graficos") && a.Valor("--graficos")->empty())
    throw EUso(
        "A pasta dos gr\xE1"
        "ficos (--graficos) est\xE1 vazia.");
  const std::string caminhoEntrada = a.Operandos().front();
  auto caminho = a.Valor("-o");
  // `-o -` is treated like no `-o` at all: the rows go to standard output.
  if (caminho == "-") caminho.reset();
  const FormatoCsv formato = a.Tem("--planilha") ? FormatoCsv::Planilha() : FormatoCsv{};
  const bool quieto = a.Tem("-q");
  const PastaDados dados = PastaDadosDe(a, t);
  // Refused before anything is read or written: the output may not be the
  // input, lie in the data folder or be a folder.
  ArquivosExecucao destinos{{caminhoEntrada}, dados.Caminho(), {}};
  // Only a real file joins the outputs to check; standard output cannot collide with the input.
  if (caminho) destinos.saidas.push_back(*caminho);
  VerificarDestinos(destinos);
  const auto pastaGraficos = a.Valor("--graficos");
  // The charts folder is checked against the same files before it is created, since GraficosLote
  // creates it.
  if (pastaGraficos)
    VerificarPastaDestino(*pastaGraficos, destinos,
                          "A pasta dos gr\xE1"
                          "ficos");
  std::vector<std::size_t> linhas1252;
  // The input is read up to kMaximoEntradaLote bytes and turned into UTF-8; the numbers of lines
  // decoded as Windows-1252 are collected in linhas1252.
  const std::string entrada = TextoUtf8(LerEntrada(caminhoEntrada, kMaximoEntradaLote), &linhas1252);
  if (!linhas1252.empty()) {
    // Said, since a misread accent would otherwise pass unnoticed.
    constexpr std::size_t kMostradas = 10;
    t.erros << "aviso: " << (linhas1252.size() == 1 ? "a linha " : "as linhas ");
    // At most ten line numbers are listed; with 12 such lines the rest is summed up as "e mais 2".
    for (std::size_t i = 0; i < linhas1252.size() && i < kMostradas; ++i)
      t.erros << (i ? ", " : "") << linhas1252[i];
    if (linhas1252.size() > kMostradas) t.erros << " e mais " << linhas1252.size() - kMostradas;
    t.erros << (linhas1252.size() == 1 ? " não é UTF-8 e foi lida" : " não são UTF-8 e foram lidas")
            << " como Windows-1252.\n";
  }

  ConsultaLinhaComando consulta(dados);
  for (const FalhaCarga& falha : consulta.Avisos())
    t.erros << "aviso: " << MensagemTerminal(falha.Texto()) << '\n';
  // Set before any row runs, so no row of the CSV gets the interval columns.
  if (a.Tem("--sem-incerteza")) consulta.OmitirIncerteza();

  // Built after the query so that the provenance exists; its constructor creates the folder, so a
  // folder that cannot be made fails before any row.
  std::optional<GraficosLote> graficos;
  if (pastaGraficos)
    graficos.emplace(*pastaGraficos, consulta.ProvenienciaRedes().redes.Descricao(),
                     consulta.ProvenienciaRedes().incerteza, destinos);

  // Opened before the work, so that a folder that takes no file fails at
  // once; the file appears under its name only when it is whole.
  std::unique_ptr<SaidaAtomica> arquivo;
  // SaidaAtomica is constructed before ExecutarLote, so an unusable output path fails before any
  // row is computed.
  if (caminho) arquivo = std::make_unique<SaidaAtomica>(*caminho);
  std::ostream& saida = arquivo ? *arquivo : t.saida;

  // The bar is drawn only when standard error is a terminal and `-q` was not given.
  BarraProgresso barra(t.erros, t.errosTerminal && !quieto, "lote");
  const ResumoLote resumo = ExecutarLote(
      consulta, entrada, saida, [&](std::size_t f, std::size_t n) { barra.Atualizar(f, n); }, formato,
      [&](const LinhaCalculada& l) {
        // Called once per row passed to this callback; rows go through GraficosLote only when
        // `--graficos` was given.
        if (graficos) graficos->Gravar(l);
      });
  barra.Concluir();
  // Only after Concluir does the output appear under its own name.
  if (arquivo) arquivo->Concluir();
  // Standard output's failure is told by the program at its end.
  if (!arquivo && !saida.flush()) return 1;
  // The file has no place for a sentence: a set without intervals says so
  // here, once the batch has run.
  const IncertezaRedes& incerteza = consulta.ProvenienciaRedes().incerteza;
  // The warning is printed only when the network set carries no interval and gives a reason for
  // it.
  if (!incerteza.presente && !incerteza.aviso.empty())
    t.erros << "aviso: " << MensagemTerminal(incerteza.aviso) << '\n';
  if (!quieto) t.erros << "tormalis lote: " << TextoResumo(resumo) << '\n';
  if (graficos && !quieto)
    t.erros << "tormalis lote: " << graficos->Gravados()
            << (graficos->Gravados() == 1 ? " gráfico em " : " gráficos em ") << graficos->Pasta() << '\n';
  // Zero only when every row was ok or in the lagoon; for example, 10 rows with 8 ok, 1 lagoon and
  // 1 out of the state give 1.
  return resumo.ok + resumo.lagoa == resumo.linhas ? 0 : 1;
}

}  // namespace tormalis
