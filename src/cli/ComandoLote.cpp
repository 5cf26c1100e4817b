// `tormalis lote`: a CSV file of points, one query by coordinates per row.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "cli/Argumentos.h"
#include "cli/BarraProgresso.h"
#include "cli/Comandos.h"
#include "cli/ConsultaLinhaComando.h"
#include "model/Cp1252.h"
#include "cli/Lote.h"
#include "cli/MensagemTerminal.h"
#include "leitura/Csv.h"
#include "leitura/Entrada.h"
#include "grafico/DadosGrafico.h"
#include "grafico/PinturaGrafico.h"
#include "model/IdentidadeRedes.h"
#include "model/NomeArquivo.h"

namespace tormalis {
namespace {

constexpr const char* kAjudaLote =
    "Uso: tormalis lote ENTRADA.csv [-o SAIDA.csv] [--planilha] [-q]\n"
    "                   [--graficos PASTA] [--dados PASTA]\n"
    "\n"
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
    "erro) e os 52 valores ke25_f_jan ... ei30_wm_anual, vazios quando a\n"
    "linha não tem valores (na lagoa, fora do estado, com erro). Uma linha com\n"
    "erro não interrompe o lote; um resumo vai para a saída de erros.\n"
    "\n"
    "  -o, --saida   arquivo de saída (padrão, ou \"-\": a saída padrão)\n"
    "  --planilha    para planilhas em português (LibreOffice, Excel, read.csv2\n"
    "                do R): separador ponto e vírgula, vírgula decimal, UTF-8\n"
    "                com BOM e fim de linha CR LF; sem ela: vírgula, ponto\n"
    "                decimal, UTF-8 sem BOM e LF\n"
    "  -q, --quieto  sem barra de progresso nem resumo\n"
    "  --graficos    também o gráfico mensal de cada linha com valores, em PNG,\n"
    "                nesta pasta (criada se preciso): NOME.png pela coluna\n"
    "                nome, ou linha_N.png pela linha da entrada; nomes\n"
    "                repetidos ganham _2, _3...\n"
    "  --dados       pasta de dados (padrão: a variável TORMALIS_DADOS, senão Dados\n"
    "                ao lado do programa, senão a pasta instalada)\n";

const std::vector<Opcao> kOpcoesLote = {{"-o", "--saida"}, {"--dados"}, {"--planilha", "", false},
                                        {"-q", "--quieto", false}, {"--graficos"}};

// The charts of a batch, one file per row with values, named after the row.
class GraficosLote {
 public:
  GraficosLote(const std::string& pasta, std::string redes)
      : pasta_(std::filesystem::absolute(pasta).lexically_normal()), redes_(std::move(redes)) {
    std::error_code erro;
    std::filesystem::create_directories(pasta_, erro);
    if (!std::filesystem::is_directory(pasta_))
      throw Erro("N\xE3o foi poss\xEDvel criar a pasta dos gr\xE1" "ficos \"" +
                 Utf8ParaCp1252(pasta_.string()) + "\".");
  }

  void Gravar(const LinhaCalculada& l) {
    std::string base = NomeArquivoSeguro(l.nome);
    if (base.empty()) base = "linha_" + std::to_string(l.linha);
    GravarGrafico((pasta_ / nomes_.Reservar(base, ".png")).string(),
                  DadosDaConsulta(l.resultado.Estado, redes_));
    ++gravados_;
  }

  std::size_t Gravados() const { return gravados_; }
  std::string Pasta() const { return pasta_.string(); }

 private:
  std::filesystem::path pasta_;
  std::string redes_;
  NomesUnicos nomes_;
  std::size_t gravados_ = 0;
};

}  // namespace

int ComandoLote(const Argv& argumentos, Terminal& t) {
  const Argumentos a(argumentos, kOpcoesLote, 1);
  if (a.Ajuda()) {
    t.saida << kAjudaLote;
    return 0;
  }
  if (a.Operandos().empty()) throw EUso("Falta o arquivo de entrada.");
  if (a.Valor("--graficos") && a.Valor("--graficos")->empty())
    throw EUso("A pasta dos gr\xE1" "ficos (--graficos) est\xE1 vazia.");
  const std::string entrada = TextoUtf8(LerEntrada(a.Operandos().front(), kMaximoEntradaLote));
  const FormatoCsv formato = a.Tem("--planilha") ? FormatoCsv::Planilha() : FormatoCsv{};
  const bool quieto = a.Tem("-q");

  ConsultaLinhaComando consulta(PastaDadosDe(a, t));
  for (const FalhaCarga& falha : consulta.Avisos())
    t.erros << "aviso: " << MensagemTerminal(falha.Texto()) << '\n';

  std::optional<GraficosLote> graficos;
  if (const auto pasta = a.Valor("--graficos"))
    graficos.emplace(*pasta, IdentificarRedes(consulta.Dados().ComSeparador()).Descricao());

  std::unique_ptr<std::ofstream> arquivo;
  auto caminho = a.Valor("-o");
  if (caminho == "-") caminho.reset();
  if (caminho) {
    arquivo = std::make_unique<std::ofstream>(*caminho, std::ios::binary | std::ios::trunc);
    if (!*arquivo) throw Erro("N\xE3o foi poss\xEDvel criar \"" + Utf8ParaCp1252(*caminho) + "\".");
  }
  std::ostream& saida = arquivo ? *arquivo : t.saida;

  BarraProgresso barra(t.erros, t.errosTerminal && !quieto, "lote");
  const ResumoLote resumo = ExecutarLote(
      consulta, entrada, saida, [&](std::size_t f, std::size_t n) { barra.Atualizar(f, n); }, formato,
      [&](const LinhaCalculada& l) {
        if (graficos) graficos->Gravar(l);
      });
  barra.Concluir();
  saida.flush();
  if (!saida) throw Erro("Falha ao escrever a sa\xED" "da do lote.");
  if (!quieto) t.erros << "tormalis lote: " << TextoResumo(resumo) << '\n';
  if (graficos && !quieto)
    t.erros << "tormalis lote: " << graficos->Gravados()
            << (graficos->Gravados() == 1 ? " gráfico em " : " gráficos em ") << graficos->Pasta()
            << '\n';
  return 0;
}

}  // namespace tormalis
