// SPDX-License-Identifier: GPL-3.0-or-later
// Outputs that never lose data and never lie: one case for each way a
// careless user or an attacker was seen to lose data or get a false answer,
// each on a small fixture, plus runs of the real program killed midway.
#include <algorithm>
#include <chrono>
#include <clocale>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include "base/Cp1252.h"
#include "leitura/Csv.h"
#include "model/ArquivoMatriz.h"
#include "model/CarregarRedes.h"
#include "model/IdentidadeRedes.h"
#include "model/TabelaErosividade.h"
#include "tests/cli/ApoioComandos.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/FixturePastaDados.h"
#include "tests/support/FixtureRedes.h"
#include "tests/support/NomeCaso.h"

namespace tormalis {
namespace {

namespace fs = std::filesystem;
using teste::EscreverArquivo;
using teste::LerArquivoInteiro;
using teste::PastaTemporaria;

// Every child process execs this built binary. The path is the build folder given at compile time
// with "/tormalis" appended.
const std::string kPrograma = std::string(TORMALIS_BUILD) + "/tormalis";

// A data folder of its own, to be damaged by one case.
struct Pasta {
  // Declared before dados on purpose: members are built in declaration order, and the initializer
  // of dados calls pasta.Caminho(), so the temporary folder must exist first.
  PastaTemporaria pasta;
  fs::path dados;
  // Fills the temporary folder with the fixture data. dados names its "Dados" subfolder, which
  // each case damages and passes to --dados.
  Pasta() : dados(pasta.Caminho() / "Dados") { teste::CriarPastaDadosFixture(pasta.Caminho()); }
  // Names a file directly in the temporary folder, beside the data folder and not inside it.
  // Inputs and outputs of the cases live here.
  std::string Arquivo(const std::string& nome) const { return (pasta.Caminho() / nome).string(); }
  // Standard error of a child, kept apart from the outputs under test.
  fs::path Registro(const std::string& nome) const {
    // create_directories does nothing when the folder already exists, so repeated calls are fine.
    // The first call adds "registros" to the top-level names of the folder, which L02 relies on
    // when it lists them.
    fs::create_directories(pasta.Caminho() / "registros");
    return pasta.Caminho() / "registros" / nome;
  }
  // The ten network files again, with one limit of network 0 changed.
  void MudarLimites(double mint, double maxt) const {
    // Gets fresh network objects. Each limit of network 0 becomes a 1x1 matrix holding the given
    // number, and the other networks keep their fixture values.
    std::vector<TRedeNeura> redes = teste::RedesFixture();
    redes[0].mint().Elementos = {{mint}};
    redes[0].maxt().Elementos = {{maxt}};
    // Each pass rewrites one file, mint.txt or maxt.txt, with the matching member of every network
    // in order. The pointers stay valid because redes lives until the function returns.
    for (const char* membro : {"mint", "maxt"}) {
      std::vector<const TMatriz*> matrizes;
      for (const TRedeNeura& r : redes)
        matrizes.push_back(std::string(membro) == "mint" ? &r.mint() : &r.maxt());
      EscreverMatrizes((dados / (std::string(membro) + ".txt")).string(), matrizes);
    }
  }
};

// Appends the case's own data folder, so a run never reads another case's files. The result
// carries the exit status, standard output and standard error as text.
teste::Execucao Rodar(std::vector<std::string> argumentos, const Pasta& p) {
  argumentos.push_back("--dados");
  argumentos.push_back(p.dados.string());
  return teste::Rodar(argumentos);
}

bool Contem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

// Parses program output into records, header included: Pontos(3000) written back gives 3001
// records.
std::vector<RegistroCsv> Registros(const std::string& texto) { return LerRegistrosCsv(texto); }

GDALDatasetUniquePtr AbrirTif(const std::string& caminho) {
  // Registers the drivers before any open, so the helper works whichever case runs first.
  GDALAllRegister();
  // Silences GDAL while opening, so a missing or damaged file just yields a null pointer. The
  // previous handler is restored at once.
  CPLPushErrorHandler(CPLQuietErrorHandler);
  GDALDatasetUniquePtr tif(GDALDataset::Open(caminho.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  CPLPopErrorHandler();
  return tif;
}

// A GeoTIFF that opens with all its bands and reads whole.
bool TifCompleto(const std::string& caminho, int bandas) {
  // A file that fails to open, or has a different band count, is not complete. For example, a
  // one-band map is not a 52-band one.
  auto tif = AbrirTif(caminho);
  if (!tif || tif->GetRasterCount() != bandas) return false;
  std::vector<float> linha(static_cast<std::size_t>(tif->GetRasterXSize()));
  // Reads the last row of each band as floats. A file cut short before the end of its raster fails
  // here with an error other than CE_None.
  for (int b = 1; b <= bandas; ++b)
    if (tif->GetRasterBand(b)->RasterIO(GF_Read, 0, tif->GetRasterYSize() - 1, tif->GetRasterXSize(), 1,
                                        linha.data(), tif->GetRasterXSize(), 1, GDT_Float32, 0, 0) != CE_None)
      return false;
  return true;
}

// The real program in a child process: standard output to a file (or a
// device), standard error kept, an optional file-size limit.
struct Filho {
  // Stays -1 until fork fills it in. In the child, fork returns 0.
  pid_t pid = -1;
  // File that receives the child's standard error. Esperar reads it back once the child has ended.
  fs::path erros;
};

Filho Iniciar(const std::vector<std::string>& argumentos, const std::string& saida, const fs::path& erros,
              rlim_t limiteArquivo = RLIM_INFINITY) {
  // Both processes return from fork. Only the child, where pid is 0, goes into the block, and the
  // parent returns the pid at once.
  Filho f{fork(), erros};
  if (f.pid == 0) {
    // O_TRUNC empties an earlier output or log, so a reused log name such as "lote" in L02 holds
    // only the latest run.
    const int fdSaida = open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int fdErros = open(erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Exit 120 marks a failed redirection and 121 a failed exec. Neither is 0 or 1, so a case
    // expecting the program's own status fails visibly. _exit skips the parent's exit handlers
    // copied by fork.
    if (fdSaida < 0 || fdErros < 0) _exit(120);
    dup2(fdSaida, STDOUT_FILENO);
    dup2(fdErros, STDERR_FILENO);
    // Soft and hard limits are set to the same size and are inherited across execv. Every file the
    // child writes is capped, its error log included. Writes past the size fail, and SIGXFSZ is
    // raised unless handled.
    if (limiteArquivo != RLIM_INFINITY) {
      struct rlimit limite {
        limiteArquivo, limiteArquivo
      };
      setrlimit(RLIMIT_FSIZE, &limite);
    }
    // argv[0] is the program path. The c_str pointers stay valid because argumentos outlives
    // execv. execv returns only when it fails.
    std::vector<char*> argv = {const_cast<char*>(kPrograma.c_str())};
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(kPrograma.c_str(), argv.data());
    _exit(121);
  }
  return f;
}

// Outcome of a finished child. A run killed by SIGKILL gives situacao -9, and a normal exit gives
// its status, for example 1.
struct Fim {
  int situacao;  // exit status, or -signal
  std::string erros;
};

Fim Esperar(const Filho& f) {
  int estado = 0;
  // Blocks until the child ends, so the error log is complete when it is read.
  waitpid(f.pid, &estado, 0);
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -WTERMSIG(estado), LerArquivoInteiro(f.erros)};
}

Fim Executar(const std::vector<std::string>& argumentos, const std::string& saida, const fs::path& erros,
             rlim_t limiteArquivo = RLIM_INFINITY) {
  // Start and wait in one step, for runs that are never interrupted.
  return Esperar(Iniciar(argumentos, saida, erros, limiteArquivo));
}

// As Executar, but a run that takes longer than `segundos` is killed and
// reported as -SIGKILL: a hang fails the case instead of the whole suite.
Fim ExecutarComPrazo(const std::vector<std::string>& argumentos, const fs::path& erros, int segundos = 60) {
  // Standard output is thrown away; only the status and the error log matter to the callers.
  const Filho f = Iniciar(argumentos, "/dev/null", erros);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
  int estado = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs. Polling every 20 ms means a 60 s
  // deadline is overshot by at most about one sleep.
  while (waitpid(f.pid, &estado, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > limite) {
      // After the kill, the blocking waitpid reaps the child, so no zombie is left and the pid is
      // not reused while the case runs.
      kill(f.pid, SIGKILL);
      waitpid(f.pid, &estado, 0);
      return {-SIGKILL, LerArquivoInteiro(erros)};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -WTERMSIG(estado), LerArquivoInteiro(erros)};
}

std::string Pontos(int quantidade) {
  // Rows are named p0, p1, and so on. Latitude is "29 MM 00" and longitude "55 00 SS", with MM =
  // SS = 10 + i % 40, so the values cycle through 10 to 49. For example, i = 0 gives "p0,29 10
  // 00,55 00 10" and i = 41 gives "p41,29 11 00,55 00 11".
  std::string csv = "nome,latitude,longitude\n";
  for (int i = 0; i < quantidade; ++i)
    csv += "p" + std::to_string(i) + ",29 " + std::to_string(10 + i % 40) + " 00,55 00 " +
           std::to_string(10 + i % 40) + "\n";
  // The text depends only on the count, so cases can compare an input file byte for byte with
  // Pontos(n) after a run.
  return csv;
}

std::vector<std::string> Nomes(const fs::path& pasta) {
  std::vector<std::string> nomes;
  // Lists only the top level of the folder, not subfolders such as registros.
  for (const auto& e : fs::directory_iterator(pasta)) nomes.push_back(e.path().filename().string());
  // Sorted because directory_iterator gives no fixed order, and the names are compared as whole
  // vectors.
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

// One case per row of the table of findings, the kill runs among them.
struct Linha {
  // Name of the case, used by gtest through PrintTo and by the name generator.
  const char* nome;
  // Runs the case's checks. A failing ASSERT_* inside it returns from this function only, skipping
  // the rest of that case.
  std::function<void()> verificar;
};

// Found by argument-dependent lookup, so gtest prints a parameter as its case name instead of a
// byte dump of the struct.
void PrintTo(const Linha& l, std::ostream* saida) { *saida << l.nome; }

class SaidasHonestas : public testing::TestWithParam<Linha> {};

// Every row of the table runs through this one body, which just calls that row's function.
TEST_P(SaidasHonestas, DaoOComportamentoSeguro) { GetParam().verificar(); }

// Each Linha is one instance. The last argument generates the instance names.
INSTANTIATE_TEST_SUITE_P(
    Casos, SaidasHonestas,
    testing::Values(
        Linha{"L01_SaidaIgualAEntrada",
              [] {
                // The input is named two ways: an absolute path, and "./" plus a path relative to
                // the current folder. A plain string comparison would miss the second, so the
                // program must compare files.
                const Pasta p;
                const std::string entrada = p.Arquivo("pontos.csv");
                EscreverArquivo(entrada, Pontos(3));
                for (const std::string& saida : {entrada, "./" + fs::relative(entrada).string()}) {
                  const auto r = Rodar({"lote", entrada, "-o", saida}, p);
                  EXPECT_EQ(r.situacao, 1);
                  EXPECT_TRUE(Contem(r.erros, "é o próprio arquivo de entrada")) << r.erros;
                }
                // The refused runs must leave the input exactly as written.
                EXPECT_EQ(LerArquivoInteiro(entrada), Pontos(3));
              }},
        // A batch and a whole-state map killed with SIGKILL at a few moments
        // leave the previous complete file, or the new complete one, and
        // nothing else beside them.
        Linha{"L02_ExecucoesMortasNoMeioDeixamOArquivoAnterior",
              [] {
                // 3000 points make the batch long enough to be killed while it is still writing.
                const Pasta p;
                EscreverArquivo(p.Arquivo("pontos.csv"), Pontos(3000));
                const std::string csv = p.Arquivo("saida.csv"), tif = p.Arquivo("m.tif");
                EscreverArquivo(csv, "anterior\n");
                const std::vector<std::string> primeiro = {
                    "mapa", "--grandeza", "ke25-f", "--mes", "1", "-o", tif, "--dados", p.dados.string()};
                // First a one-band map of one month is written completely, so a whole previous map
                // exists before any kill. Its log call also creates registros before the names are
                // listed.
                ASSERT_EQ(Executar(primeiro, "/dev/null", p.Registro("primeiro")).situacao, 0);
                // Later logs go inside registros, so any new top-level name after a kill is
                // something the program left behind, such as a temporary file.
                const auto antes = Nomes(p.pasta.Caminho());
                // Kills at 30, 150, 400 and 900 ms hit different stages of the work. A round that
                // finishes gives the new file, which becomes the previous file for the next round.
                // That is why both outcomes are accepted.
                for (const int ms : {30, 150, 400, 900}) {
                  const Filho lote =
                      Iniciar({"lote", p.Arquivo("pontos.csv"), "-o", csv, "--dados", p.dados.string()},
                              "/dev/null", p.Registro("lote"));
                  const Filho mapa = Iniciar({"mapa", "--todos", "-o", tif, "--dados", p.dados.string()},
                                             "/dev/null", p.Registro("mapa"));
                  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                  // Both are killed before either is reaped. The killed children stay zombies
                  // until Esperar, so their pids cannot have been reused.
                  kill(lote.pid, SIGKILL);
                  kill(mapa.pid, SIGKILL);
                  Esperar(lote);
                  Esperar(mapa);
                  const std::string saida = LerArquivoInteiro(csv);
                  // A whole new CSV has 3001 records: the header and 3000 rows. Anything else
                  // means a mixed or partial file.
                  EXPECT_TRUE(saida == "anterior\n" || Registros(saida).size() == 3001u)
                      << ms << " ms: " << saida.size();
                  EXPECT_TRUE(TifCompleto(tif, 1) || TifCompleto(tif, 52)) << ms << " ms";
                  EXPECT_EQ(Nomes(p.pasta.Caminho()), antes) << ms << " ms";
                }
              }},
        Linha{"L03_DuasExecucoesNoMesmoDestino",
              [] {
                const Pasta p;
                EscreverArquivo(p.Arquivo("pontos.csv"), Pontos(400));
                const std::vector<std::string> lote = {"lote",    p.Arquivo("pontos.csv"),
                                                       "-o",      p.Arquivo("saida.csv"),
                                                       "--dados", p.dados.string()};
                const std::vector<std::string> mapa = {
                    "mapa", "--grandeza",       "ei30-f",  "--mes",         "anual",
                    "-o",   p.Arquivo("m.tif"), "--dados", p.dados.string()};
                // Four children are started before any is waited on: two batches and two maps
                // racing for the same two destinations. Each gets its own log so the messages do
                // not mix.
                std::vector<Filho> filhos;
                for (int i = 0; i < 2; ++i) {
                  filhos.push_back(Iniciar(lote, "/dev/null", p.Registro("lote" + std::to_string(i))));
                  filhos.push_back(Iniciar(mapa, "/dev/null", p.Registro("mapa" + std::to_string(i))));
                }
                for (const Filho& f : filhos) {
                  const Fim fim = Esperar(f);
                  EXPECT_EQ(fim.situacao, 0) << fim.erros;
                }
                // 401 records is the header plus 400 rows, so the surviving CSV is one whole run,
                // not two interleaved.
                EXPECT_EQ(Registros(LerArquivoInteiro(p.Arquivo("saida.csv"))).size(), 401u);
                EXPECT_TRUE(TifCompleto(p.Arquivo("m.tif"), 1));
              }},
        Linha{"L04_DiscoCheioELimiteDeTamanho",
              [] {
                const Pasta p;
                // /dev/full rejects every write with "no space left on device", so standard output
                // fails and the program must say so with status 1.
                const Fim cheio =
                    Executar({"ponto", "--lat", "30", "--lon", "55", "--dados", p.dados.string()},
                             "/dev/full", p.Registro("cheio"));
                EXPECT_EQ(cheio.situacao, 1);
                EXPECT_TRUE(Contem(cheio.erros,
                                   "Não foi possível escrever a saída padrão: não há espaço livre no disco."))
                    << cheio.erros;
                // The table goes to a file capped at 1024 bytes. The limit also caps this run's
                // error log, so the expected message must fit within it.
                const Fim limite = Executar({"municipio", "Localidade 306", "--dados", p.dados.string()},
                                            p.Arquivo("tabela.txt"), p.Registro("limite"), 1024);
                EXPECT_EQ(limite.situacao, 1);
                EXPECT_TRUE(Contem(limite.erros, "o arquivo passa do tamanho máximo permitido"))
                    << limite.erros;
                // A file output beyond the limit: the previous file stays whole.
                EscreverArquivo(p.Arquivo("pontos.csv"), Pontos(20));
                EscreverArquivo(p.Arquivo("saida.csv"), "anterior\n");
                // The batch output is capped at 4096 bytes. The failure must name saida.csv and
                // leave its old content, which fits in the limit.
                const Fim lote = Executar({"lote", p.Arquivo("pontos.csv"), "-o", p.Arquivo("saida.csv"),
                                           "--dados", p.dados.string()},
                                          "/dev/null", p.Registro("lote"), 4096);
                EXPECT_EQ(lote.situacao, 1);
                EXPECT_TRUE(Contem(lote.erros, "saida.csv\": o arquivo passa do tamanho máximo"))
                    << lote.erros;
                EXPECT_EQ(LerArquivoInteiro(p.Arquivo("saida.csv")), "anterior\n");
              }},
        Linha{"L05_ValorForaDoAlcance",
              [] {
                const Pasta p;
                // An upper limit of 1e308 on network 0 makes that network's results unusable.
                // Every mode must then fail instead of printing a number.
                p.MudarLimites(10.0, 1e308);
                const auto ponto = Rodar({"ponto", "--lat", "30", "--lon", "55"}, p);
                EXPECT_EQ(ponto.situacao, 1);
                EXPECT_TRUE(Contem(ponto.erros, "Rede 0 (janeiro, KE>25 (F)): valor")) << ponto.erros;
                EXPECT_TRUE(Contem(ponto.erros, "fora do alcance das saídas")) << ponto.erros;
                // Nothing at all goes to standard output when the value is refused.
                EXPECT_EQ(ponto.saida, "");
                const auto mapa = Rodar({"mapa", "--grandeza", "ke25-f", "--mes", "1", "-o",
                                         p.Arquivo("m.tif"), "--png", p.Arquivo("m.png")},
                                        p);
                EXPECT_EQ(mapa.situacao, 1);
                EXPECT_TRUE(Contem(mapa.erros, "Rede 0 (janeiro, KE>25 (F)): célula da linha")) << mapa.erros;
                // Neither map file may exist after the refusal, not even a partial one.
                EXPECT_FALSE(fs::exists(p.Arquivo("m.tif")));
                EXPECT_FALSE(fs::exists(p.Arquivo("m.png")));
                EscreverArquivo(p.Arquivo("pontos.csv"), Pontos(2));
                const auto lote = Rodar({"lote", p.Arquivo("pontos.csv")}, p);
                EXPECT_EQ(lote.situacao, 1);
                // Both batch points fail ("2 com erro"), and no row may carry an ok status.
                EXPECT_TRUE(Contem(lote.erros, "2 com erro")) << lote.erros;
                EXPECT_FALSE(Contem(lote.saida, ",ok,")) << lote.saida;
              }},
        Linha{"L06_LimitesDeSaidaIguais",
              [] {
                const Pasta p;
                // Lower and upper limits are equal, a range of width zero. The expectations
                // require exactly 42 both from the library call and in the map.
                p.MudarLimites(42.0, 42.0);
                const auto mapa =
                    Rodar({"mapa", "--grandeza", "ke25-f", "--mes", "1", "-o", p.Arquivo("m.tif")}, p);
                ASSERT_EQ(mapa.situacao, 0) << mapa.erros;
                // Loads the same damaged folder in-process and computes one point directly, with
                // an empty query and a table value-initialized to zeros.
                const ConjuntoRedes redes = CarregarRedes(p.dados.string() + "/");
                TabelaErosividade tabela{};
                CalcularErosividadeRede(
                    "30\xB0"
                    "00'00\"",
                    "55\xB0"
                    "00'00\"",
                    100, redes.Redes, TConsulta{}, tabela);
                EXPECT_EQ(tabela[0], 42.0);
                auto tif = AbrirTif(p.Arquivo("m.tif"));
                ASSERT_TRUE(tif);
                float valor = 0;
                // Reads one float at column 300, row 400 of band 1. CE_None is required before the
                // value is compared.
                ASSERT_EQ(
                    tif->GetRasterBand(1)->RasterIO(GF_Read, 300, 400, 1, 1, &valor, 1, 1, GDT_Float32, 0, 0),
                    CE_None);
                EXPECT_EQ(valor, 42.0f);
              }},
        Linha{"L07_LagoaAusenteOuVazia",
              [] {
                // First pass: the lagoon shapefile is missing. Second pass: it is replaced by one
                // with no features. Each pass starts from a fresh folder.
                for (const bool vazia : {false, true}) {
                  const Pasta p;
                  // Removes every part of the shapefile set that the fixture may hold, so no stray
                  // part makes it look present.
                  for (const char* ext : {".shp", ".shx", ".dbf", ".prj", ".cpg"})
                    fs::remove(p.dados / (std::string("rs_lagoaDosPatos") + ext));
                  if (vazia) teste::EscreverShapefile(p.dados, "rs_lagoaDosPatos", {});
                  const auto r = Rodar({"ponto", "--lat", "31", "--lon", "51.5"}, p);
                  EXPECT_EQ(r.situacao, 1) << vazia;
                  EXPECT_TRUE(Contem(r.erros, "A pasta de dados não foi carregada por inteiro:")) << r.erros;
                  // The reason must distinguish the two faults: an empty data set versus a missing
                  // one.
                  EXPECT_TRUE(Contem(r.erros, vazia ? "rs_lagoaDosPatos.shp: o conjunto de dados está vazio"
                                                    : "rs_lagoaDosPatos.shp: o conjunto de dados falta"))
                      << r.erros;
                  // A point is never answered from a folder that did not load whole.
                  EXPECT_EQ(r.saida, "");
                }
              }},
        Linha{"L08_FormulasNoLote",
              [] {
                const Pasta p;
                // Three names start with =, + and @. The first is quoted with doubled inner
                // quotes, as CSV requires.
                EscreverArquivo(p.Arquivo("pontos.csv"),
                                "nome,latitude,longitude\n"
                                "\"=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",30,55\n"
                                "+cmd|' /C calc'!A0,-30,-55\n"
                                "@SUM(1+1),30,55\n");
                const auto r = Rodar({"lote", p.Arquivo("pontos.csv")}, p);
                ASSERT_EQ(r.situacao, 0) << r.erros;
                const auto linhas = Registros(r.saida);
                ASSERT_EQ(linhas.size(), 4u);
                // The doubled quotes come back as single quotes after parsing, and the name gains
                // a leading apostrophe.
                EXPECT_EQ(linhas[1].campos[0], "'=HYPERLINK(\"http://x\",\"y\")");
                EXPECT_EQ(linhas[2].campos[0], "'+cmd|' /C calc'!A0");
                EXPECT_EQ(linhas[2].campos[1], "-30");  // numbers stay numbers
                // 4 records is the header plus the 3 rows, so no row was dropped or split.
                EXPECT_EQ(linhas[3].campos[0], "'@SUM(1+1)");
              }},
        Linha{"L09_CoordenadaComDigitosDemais",
              [] {
                // Calls teste::Rodar directly with no --dados. The latitude must still be refused,
                // with the typed text quoted in the message.
                const auto r = teste::Rodar({"ponto", "--lat", "99999999999 1", "--lon", "55"});
                EXPECT_EQ(r.situacao, 1);
                EXPECT_TRUE(Contem(r.erros, "Latitude inválida: \"99999999999 1\"")) << r.erros;
              }},
        Linha{"L10_AspasAbertasEFinsDeLinhaCr",
              [] {
                const Pasta p;
                EscreverArquivo(p.Arquivo("aspas.csv"),
                                "nome,latitude,longitude\na,30,55\n\"b,30,55\nc,30,55\n");
                const auto aspas = Rodar({"lote", p.Arquivo("aspas.csv")}, p);
                EXPECT_EQ(aspas.situacao, 1);
                // Of 3 data lines, only the quoted one fails: the open quote costs its own line,
                // not the rest of the file.
                EXPECT_TRUE(Contem(aspas.erros, "3 linhas: 2 ok, 0 na lagoa, 0 fora do estado, 1 com erro."))
                    << aspas.erros;
                EXPECT_TRUE(Contem(aspas.saida, "linha 3: aspas abertas e não fechadas")) << aspas.saida;
                // Lines ended by CR alone must still split into a header and 2 data rows, all ok.
                EscreverArquivo(p.Arquivo("cr.csv"), "nome,latitude,longitude\ra,30,55\rb,29,54\r");
                const auto cr = Rodar({"lote", p.Arquivo("cr.csv")}, p);
                EXPECT_EQ(cr.situacao, 0) << cr.erros;
                EXPECT_TRUE(Contem(cr.erros, "2 linhas: 2 ok")) << cr.erros;
              }},
        Linha{"L11_GradeQueNaoCabeNoQuadro",
              [] {
                // Two headers that do not match the grid's shape: one column of 3806128 rows, and
                // 954 by 800.
                for (const auto& [linhas, colunas] : {std::pair{3806128, 1}, std::pair{954, 800}}) {
                  const Pasta p;
                  std::string grade = LerArquivoInteiro(p.dados / "rs_alt.txt");
                  // Replaces the first line's text and keeps its newline, so only the stated row
                  // and column counts change.
                  grade.replace(0, grade.find('\n'), std::to_string(linhas) + " " + std::to_string(colunas));
                  EscreverArquivo(p.dados / "rs_alt.txt", grade);
                  const auto r = Rodar({"mapa", "--grandeza", "ei30-f", "--mes", "anual", "-o",
                                        p.Arquivo("m.tif"), "--png", p.Arquivo("m.png")},
                                       p);
                  EXPECT_EQ(r.situacao, 1);
                  EXPECT_TRUE(Contem(r.erros, "rs_alt.txt: as células da grade de " + std::to_string(linhas) +
                                                  " linhas por " + std::to_string(colunas) +
                                                  " colunas não são quadradas"))
                      << r.erros;
                  // The refusal comes before anything is written: no map file exists.
                  EXPECT_FALSE(fs::exists(p.Arquivo("m.tif")));
                }
              }},
        Linha{"L12_SaidasNoMesmoArquivoOuNaPastaDeDados",
              [] {
                const Pasta p;
                // A previous file at the shared path. It must survive the refusal byte for byte.
                EscreverArquivo(p.Arquivo("x.tif"), "anterior");
                const auto mesmo = Rodar({"mapa", "--grandeza", "ke25-f", "--mes", "1", "-o",
                                          p.Arquivo("x.tif"), "--png", p.Arquivo("x.tif")},
                                         p);
                EXPECT_EQ(mesmo.situacao, 1);
                EXPECT_TRUE(Contem(mesmo.erros, "são o mesmo arquivo")) << mesmo.erros;
                EXPECT_EQ(LerArquivoInteiro(p.Arquivo("x.tif")), "anterior");
                const std::string grade = LerArquivoInteiro(p.dados / "rs_alt.txt");
                // An output aimed at a data file. The grid must be identical afterwards.
                const auto dados = Rodar({"mapa", "--todos", "-o", (p.dados / "rs_alt.txt").string()}, p);
                EXPECT_EQ(dados.situacao, 1);
                EXPECT_TRUE(Contem(dados.erros, "fica na pasta de dados")) << dados.erros;
                EXPECT_EQ(LerArquivoInteiro(p.dados / "rs_alt.txt"), grade);
              }},
        // Charts go through the same destination check as every other output.
        Linha{
            "L13_GraficosNuncaSobreDadosNemEntrada",
            [] {
              const Pasta p;
              const std::string rede = (p.dados / "b1.txt").string();
              const std::string original = LerArquivoInteiro(rede);
              // The chart's name is a symbolic link to a data file. The check must follow the
              // link, not just compare folder names.
              fs::create_symlink(rede, p.Arquivo("b1.png"));
              const auto grafico =
                  Rodar({"grafico", "--lat", "30", "--lon", "55", "-o", p.Arquivo("b1.png")}, p);
              EXPECT_EQ(grafico.situacao, 1);
              EXPECT_TRUE(Contem(grafico.erros, "fica na pasta de dados")) << grafico.erros;
              EscreverArquivo(p.Arquivo("pontos.csv"), Pontos(2));
              // The chart folder is the data folder itself. No chart named after a point, such as
              // p0.png, may appear there.
              const auto pasta = Rodar({"lote", p.Arquivo("pontos.csv"), "--graficos", p.dados.string()}, p);
              EXPECT_EQ(pasta.situacao, 1);
              EXPECT_TRUE(Contem(pasta.erros, "fica na pasta de dados")) << pasta.erros;
              EXPECT_FALSE(fs::exists(p.dados / "p0.png"));
              // A chart's name that is a link to the input or to a data file.
              fs::create_directories(p.Arquivo("graficos"));
              // p0.png links to the input and p1.png is a hard link to b1.txt. A hard link has no
              // target path to resolve, so the check must tell that the two names are the same
              // file.
              fs::create_symlink(p.Arquivo("pontos.csv"), p.Arquivo("graficos/p0.png"));
              fs::create_hard_link(rede, p.Arquivo("graficos/p1.png"));
              const auto lote = Rodar({"lote", p.Arquivo("pontos.csv"), "-o", p.Arquivo("saida.csv"),
                                       "--graficos", p.Arquivo("graficos")},
                                      p);
              EXPECT_EQ(lote.situacao, 1);
              EXPECT_TRUE(Contem(lote.erros, "é o próprio arquivo de entrada")) << lote.erros;
              EXPECT_EQ(LerArquivoInteiro(p.Arquivo("pontos.csv")), Pontos(2));
              // With the link to the input gone, the hard link alone must still stop the run.
              fs::remove(p.Arquivo("graficos/p0.png"));
              const auto ligado =
                  Rodar({"lote", p.Arquivo("pontos.csv"), "--graficos", p.Arquivo("graficos")}, p);
              EXPECT_EQ(ligado.situacao, 1);
              EXPECT_TRUE(Contem(ligado.erros, "fica na pasta de dados")) << ligado.erros;
              // Neither refused run may have touched the data file through the hard link, nor
              // created the CSV output.
              EXPECT_EQ(LerArquivoInteiro(rede), original);
              EXPECT_FALSE(fs::exists(p.Arquivo("saida.csv")));
              // The folder of the charts may not be the output itself.
              const auto mesmo = Rodar({"lote", p.Arquivo("pontos.csv"), "-o", p.Arquivo("g.csv"),
                                        "--graficos", p.Arquivo("g.csv")},
                                       p);
              EXPECT_EQ(mesmo.situacao, 1);
              EXPECT_TRUE(Contem(mesmo.erros, "são o mesmo caminho")) << mesmo.erros;
              EXPECT_FALSE(fs::exists(p.Arquivo("g.csv")));
            }},
        // A map to a device or a pipe is refused at once, never spun on.
        Linha{"L14_MapaParaDispositivoOuPipe",
              [] {
                const Pasta p;
                // Opening a FIFO for writing blocks until a reader appears. A program that opened
                // it would hang, so these runs use a deadline and a hang shows as -9.
                ASSERT_EQ(mkfifo(p.Arquivo("fifo.tif").c_str(), 0644), 0);
                fs::create_symlink("/dev/null", p.Arquivo("nulo.tif"));
                // A device directly, a FIFO, and a link to a device. All three must be refused as
                // not a regular file.
                for (const std::string& destino :
                     {std::string("/dev/null"), p.Arquivo("fifo.tif"), p.Arquivo("nulo.tif")}) {
                  const Fim fim = ExecutarComPrazo({"mapa", "--grandeza", "ke25-f", "--mes", "1", "-o",
                                                    destino, "--dados", p.dados.string()},
                                                   p.Registro("mapa"));
                  EXPECT_EQ(fim.situacao, 1) << destino;
                  EXPECT_TRUE(Contem(fim.erros, "não é um arquivo comum")) << fim.erros;
                }
                const auto png =
                    Rodar({"mapa", "--grandeza", "ke25-f", "--mes", "1", "-o", p.Arquivo("mapa.png")}, p);
                // A .png name for the map gets status 2, unlike the refusals with status 1 above,
                // and no file is created.
                EXPECT_EQ(png.situacao, 2);
                EXPECT_TRUE(Contem(png.erros, ".tif ou .tiff")) << png.erros;
                EXPECT_FALSE(fs::exists(p.Arquivo("mapa.png")));
              }},
        // Data files that are devices, pipes or far too large are refused
        // before they are read.
        Linha{"L15_ArquivosDeDadosQueNaoSaoArquivos",
              [] {
                // Replaces one data file with a FIFO, a huge file, or a symbolic link to alvo. An
                // ASSERT failing inside it returns from the lambda only.
                const auto trocar = [](const Pasta& p, const std::string& nome, const std::string& alvo) {
                  fs::remove(p.dados / nome);
                  if (alvo == "fifo")
                    ASSERT_EQ(mkfifo((p.dados / nome).c_str(), 0644), 0);
                  else if (alvo == "grande") {
                    EscreverArquivo(p.dados / nome, "1 1\n");
                    // 600 << 20 is 629145600 bytes. resize_file pads with zero bytes after the
                    // short first line, and the padding is sparse, so little disk is used.
                    fs::resize_file(p.dados / nome, std::uintmax_t{600} << 20);  // sparse
                  } else
                    fs::create_symlink(alvo, p.dados / nome);
                };
                const std::vector<std::tuple<std::string, std::string, std::string>> casos = {
                    {"W1.txt", "/dev/urandom", "não é um arquivo comum"},
                    {"rs_alt.txt", "/dev/zero", "não é um arquivo comum"},
                    {"b1.txt", "fifo", "não é um arquivo comum"},
                    {"rs_munic.dbf", "fifo", "não é um arquivo comum"},
                    {"rs_alt.txt", "grande", "mais do que um arquivo deste tipo pode ter"},
                    {"W2.txt", "W2.txt", "ligações simbólicas demais"}};
                for (const auto& [nome, alvo, mensagem] : casos) {
                  const Pasta p;
                  trocar(p, nome, alvo);
                  // Reading a device that never ends, or opening a FIFO with no writer, would
                  // hang. The deadline turns that into a failed case.
                  const Fim fim =
                      ExecutarComPrazo({"ponto", "--lat", "30", "--lon", "55", "--dados", p.dados.string()},
                                       p.Registro("ponto"));
                  EXPECT_EQ(fim.situacao, 1) << nome << " -> " << alvo;
                  // The message must name the file that was swapped, along with the reason.
                  EXPECT_TRUE(Contem(fim.erros, nome)) << fim.erros;
                  EXPECT_TRUE(Contem(fim.erros, mensagem)) << fim.erros;
                }
              }},
        // An unquoted decimal comma gives a row more fields than its header.
        Linha{"L16_LinhaComCamposDemais",
              [] {
                const Pasta p;
                // Row A has an unquoted decimal comma, giving 5 fields against a 4-column header.
                // Row B ends in an empty fourth field.
                EscreverArquivo(p.Arquivo("p.csv"),
                                "nome,latitude,longitude,altitude\nA,29,53,53,2\nB,29,53,53,\n");
                const auto r = Rodar({"lote", p.Arquivo("p.csv")}, p);
                EXPECT_EQ(r.situacao, 1);
                const auto linhas = Registros(r.saida);
                ASSERT_EQ(linhas.size(), 3u);
                // Field 8 of the output holds the row's status or error text.
                EXPECT_EQ(linhas[1].campos[8],
                          "linha 2: 5 campos, mais do que as 4 colunas do cabeçalho (uma vírgula "
                          "decimal sem aspas?).");
                EXPECT_EQ(linhas[2].campos[8], "ok");  // a trailing empty field is no value
              }},
        Linha{"L17_MinutosOuSegundosDeSessentaOuMais",
              [] {
                const Pasta p;
                // 99 minutes and 75 seconds are both out of range, and each message names the unit
                // that failed.
                const auto minutos = Rodar({"ponto", "--lat", "29°99'99\"", "--lon", "53"}, p);
                EXPECT_EQ(minutos.situacao, 1);
                EXPECT_TRUE(
                    Contem(minutos.erros, "Latitude inválida: \"29°99'99\"\": os minutos vão de 0 a 59."))
                    << minutos.erros;
                const auto segundos = Rodar({"ponto", "--lat", "29", "--lon", "53 10 75"}, p);
                EXPECT_TRUE(
                    Contem(segundos.erros, "Longitude inválida: \"53 10 75\": os segundos vão de 0 a 59."))
                    << segundos.erros;
                // The same rule applies inside a batch, where the error appears in the row of
                // standard output.
                EscreverArquivo(p.Arquivo("p.csv"), "latitude,longitude\n29 75 00,53\n");
                const auto lote = Rodar({"lote", p.Arquivo("p.csv")}, p);
                EXPECT_EQ(lote.situacao, 1);
                EXPECT_TRUE(Contem(lote.saida, "os minutos vão de 0 a 59")) << lote.saida;
              }},
        Linha{"L18_AltitudeComSeparadorDeMilhar",
              [] {
                const Pasta p;
                // "1.050" is refused as ambiguous, and the message offers both readings.
                const auto ambigua = Rodar({"ponto", "--lat", "29.5", "--lon", "53.5", "--alt", "1.050"}, p);
                EXPECT_EQ(ambigua.situacao, 1);
                EXPECT_TRUE(Contem(ambigua.erros,
                                   "pode ser 1050 m, com separador de milhar, ou 1,050 m, com decimais"))
                    << ambigua.erros;
                // The same format with "1.200" is expected to give 1200. With --planilha, the CSV
                // row ends in ";1200" and a CRLF.
                const auto planilha = Rodar({"ponto", "--lat", "29.5", "--lon", "53.5", "--alt", "1.200",
                                             "--formato", "csv", "--planilha"},
                                            p);
                ASSERT_EQ(planilha.situacao, 0) << planilha.erros;
                EXPECT_TRUE(Contem(planilha.saida, ";1200\r\n")) << planilha.saida;
                // In a semicolon-separated file with decimal commas in the coordinates, "1.200"
                // becomes 1200 in field 6.
                EscreverArquivo(p.Arquivo("pv.csv"), "nome;latitude;longitude;altitude\nA;29,5;53,5;1.200\n");
                const auto pontoEVirgula = Registros(Rodar({"lote", p.Arquivo("pv.csv")}, p).saida);
                ASSERT_EQ(pontoEVirgula.size(), 2u);
                EXPECT_EQ(pontoEVirgula[1].campos[6], "1200");
                // A quoted "1,050" in a comma-separated file gets the ambiguity message in field
                // 7.
                EscreverArquivo(p.Arquivo("v.csv"),
                                "nome,latitude,longitude,altitude\nA,29.5,53.5,\"1,050\"\n");
                const auto virgula = Registros(Rodar({"lote", p.Arquivo("v.csv")}, p).saida);
                ASSERT_EQ(virgula.size(), 2u);
                EXPECT_TRUE(Contem(virgula[1].campos[7], "pode ser 1050 m")) << virgula[1].campos[7];
              }},
        // The seconds typed are the seconds used, in DMS and in decimal degrees.
        Linha{"L19_SegundosDigitadosSaoOsUsados",
              [] {
                const Pasta p;
                // The third field is the expected network latitude. "-29.65" gives 0.65 × 60 = 39
                // minutes, hence 29°39'00. Longitude 53.8 gives 0.8 × 60 = 48 minutes in every
                // case.
                const std::vector<std::tuple<std::string, std::string, std::string>> casos = {
                    {"29°35'00\"", "53°48'00\"", "29°35'00"},
                    {"28°39'15\"", "53 48 00", "28°39'15"},
                    {"-29.65", "53.8", "29°39'00"}};
                for (const auto& [latitude, longitude, rede] : casos) {
                  const auto r =
                      Rodar({"ponto", "--lat", latitude, "--lon", longitude, "--formato", "json"}, p);
                  ASSERT_EQ(r.situacao, 0) << r.erros;
                  // The JSON string ends in an escaped double quote, so the test appends a
                  // backslash and a quote before the closing quote.
                  EXPECT_TRUE(Contem(r.saida, "\"latitude_rede\": \"" + rede + "\\\"\"")) << latitude << "\n"
                                                                                          << r.saida;
                  EXPECT_TRUE(Contem(r.saida, "\"longitude_rede\": \"53°48'00\\\"\"")) << r.saida;
                }
              }},
        // The program's own style: hemisphere letters and decimal seconds.
        Linha{"L20_EstiloDoProprioProgramaComoEntrada",
              [] {
                const Pasta p;
                // Hemisphere letters before or after the value, decimal seconds with a point or a
                // comma, and rounding: 27.6" gives 28", and 47'59.5" rounds to 48'00".
                const std::vector<std::pair<std::string, std::string>> casos = {
                    {"29°41'28\" S", "53°48'00\" O"},
                    {"29°41'28.0\"S", "53°48'00\"W"},
                    {"S 29 41 28", "53.8 w"},
                    {"29°41'27.6\"", "53°47'59,5\""}};
                for (const auto& [latitude, longitude] : casos) {
                  const auto r =
                      Rodar({"ponto", "--lat", latitude, "--lon", longitude, "--formato", "json"}, p);
                  ASSERT_EQ(r.situacao, 0) << latitude << " " << longitude << ": " << r.erros;
                  EXPECT_TRUE(Contem(r.saida, "\"latitude_rede\": \"29°41'28\\\"\"")) << r.saida;
                  EXPECT_TRUE(Contem(r.saida, "\"longitude_rede\": \"53°48'00\\\"\"")) << r.saida;
                }
                // N puts the point in the northern hemisphere, so it is refused as outside the
                // state.
                const auto norte = Rodar({"ponto", "--lat", "29 41 00 N", "--lon", "53.8"}, p);
                EXPECT_EQ(norte.situacao, 1);
                EXPECT_TRUE(Contem(norte.erros, "fica fora do Rio Grande do Sul")) << norte.erros;
                const auto grafico = Rodar(
                    {"grafico", "--lat", "29°41'28\" S", "--lon", "53°48'00\" O", "-o", p.Arquivo("g.png")},
                    p);
                EXPECT_EQ(grafico.situacao, 0) << grafico.erros;
                // A semicolon-separated batch in the same style, with a decimal comma in the
                // seconds, must pass.
                EscreverArquivo(p.Arquivo("p.csv"), "latitude;longitude\n29°41'28\" S;53°48'00,0\"O\n");
                const auto lote = Rodar({"lote", p.Arquivo("p.csv")}, p);
                EXPECT_EQ(lote.situacao, 0) << lote.saida;
              }},
        // One byte of Windows-1252 costs its own line, said on standard error;
        // overlong UTF-8 is no character.
        Linha{"L21_CodificacaoDecididaPorLinha",
              [] {
                const Pasta p;
                EscreverArquivo(
                    p.Arquivo("p.csv"),
                    "nome,latitude,longitude\nSão Sepé,30,53.5\nJo\xE3o,30,53.6\nCaçapava,30,53.7\n");
                const auto r = Rodar({"lote", p.Arquivo("p.csv")}, p);
                ASSERT_EQ(r.situacao, 0) << r.erros;
                const auto linhas = Registros(r.saida);
                ASSERT_EQ(linhas.size(), 4u);
                EXPECT_EQ(linhas[1].campos[0], "São Sepé");
                EXPECT_EQ(linhas[2].campos[0], "João");
                EXPECT_EQ(linhas[3].campos[0], "Caçapava");
                EXPECT_TRUE(Contem(r.erros, "aviso: a linha 3 não é UTF-8 e foi lida como Windows-1252."))
                    << r.erros;
                EXPECT_EQ(Utf8ParaCp1252("a\xC0\xAF"
                                         "b"),
                          "a??b");
                EXPECT_EQ(Utf8ParaCp1252("\xED\xA0\x80"), "???");
              }},
        Linha{"L22_PlanilhasUtf16CabecalhosENulos",
              [] {
                const Pasta p;
                // Writes the bytes under the given name and runs a batch on them, returning the
                // whole result.
                const auto lote = [&](const std::string& nome, const std::string& bytes) {
                  EscreverArquivo(p.Arquivo(nome), bytes);
                  return Rodar({"lote", p.Arquivo(nome)}, p);
                };
                // No header and semicolons with decimal commas. The output adds a header, so 2
                // rows give 3 records.
                const auto semCabecalho = Registros(lote("s.csv", "29,6833;53,8\n30,25;54\n").saida);
                ASSERT_EQ(semCabecalho.size(), 3u);
                EXPECT_EQ(semCabecalho[1].campos[0], "29,6833");
                EXPECT_EQ(semCabecalho[1].campos[5], "ok");
                // A little-endian BOM, then each ASCII character followed by a zero byte. That is
                // valid UTF-16 only for ASCII text such as this.
                std::string utf16 = "\xFF\xFE";
                for (const char c : std::string("nome;latitude;longitude\nA;30;53,5\n")) utf16 += {c, '\0'};
                const auto u16 = lote("u.csv", utf16);
                EXPECT_EQ(u16.situacao, 0) << u16.erros;
                // Rewritten as comma-separated, the decimal comma in "53,5" must come out quoted.
                EXPECT_TRUE(Contem(u16.saida, "\nA,30,\"53,5\",")) << u16.saida;
                // Length 34 (24 for the header line, 10 for the row) keeps the embedded zero byte.
                // The literal alone would stop at it.
                const auto nulo = lote("n.csv", std::string("nome,latitude,longitude\na\0b,30,53\n", 34));
                EXPECT_EQ(nulo.situacao, 1);
                EXPECT_TRUE(Contem(nulo.saida, "linha 2: o texto tem um byte nulo.")) << nulo.saida;
                // Two columns that both mean latitude are refused, and the message names both
                // headers.
                const auto duas = lote("d.csv", "nome,lat,latitude,longitude\na,30,30,53\n");
                EXPECT_EQ(duas.situacao, 1);
                EXPECT_TRUE(Contem(duas.erros, "duas colunas de latitude, \"lat\" e \"latitude\""))
                    << duas.erros;
                // Each header spelling must be recognised as altitude, with "1.200" read as 1200
                // in field 6.
                for (const char* altitude : {"Altitude (m)", "altitude_m", "Elevação", "cota", "ALT"}) {
                  const auto r = Registros(lote("a.csv", std::string("Nome;Latitude;Longitude;") + altitude +
                                                             "\na;30;53,5;1.200\n")
                                               .saida);
                  ASSERT_EQ(r.size(), 2u) << altitude;
                  EXPECT_EQ(r[1].campos[6], "1200") << altitude;
                }
                // A first line with no known column names is refused and nothing is printed.
                const auto desconhecido = lote("x.csv", "ponto,y,x\na,30,53\n");
                EXPECT_EQ(desconhecido.situacao, 1);
                EXPECT_TRUE(Contem(desconhecido.erros, "A primeira linha parece um cabeçalho"))
                    << desconhecido.erros;
                EXPECT_EQ(desconhecido.saida, "");
              }},
        // Files read by programs are the same bytes in the users' locales.
        Linha{"L23_SaidasIguaisEmQualquerLocale",
              [] {
                const Pasta p;
                // Saved so the test process returns to its earlier locale after each switch.
                const std::string anterior = std::setlocale(LC_ALL, nullptr);
                // Concatenates the map, its .qml, its PNG, and the CSV and JSON of one point. Any
                // byte that depends on locale changes the whole string.
                const auto saidas = [&](const std::string& sufixo) {
                  const std::string tif = p.Arquivo("m" + sufixo + ".tif"),
                                    png = p.Arquivo("m" + sufixo + ".png");
                  const auto mapa =
                      Rodar({"mapa", "--grandeza", "ei30-f", "--mes", "3", "-o", tif, "--png", png}, p);
                  EXPECT_EQ(mapa.situacao, 0) << mapa.erros;
                  std::string tudo = LerArquivoInteiro(tif) +
                                     LerArquivoInteiro(p.Arquivo("m" + sufixo + ".qml")) +
                                     LerArquivoInteiro(png);
                  for (const char* formato : {"csv", "json"})
                    tudo += Rodar({"ponto", "--lat", "29.5", "--lon", "53.5", "--formato", formato}, p).saida;
                  return tudo;
                };
                const std::string referencia = saidas("C");
                for (const char* local : {"pt_BR.UTF-8", "de_DE.UTF-8", "tr_TR.UTF-8"}) {
                  // Fails the case when the locale is not installed. setlocale returns null and
                  // changes nothing in that case.
                  ASSERT_NE(std::setlocale(LC_ALL, local), nullptr) << local << " (scripts/install-deps.sh)";
                  const std::string neste = saidas(local);
                  // Restored before the comparison, so a failed check does not leave the test
                  // process in a foreign locale.
                  std::setlocale(LC_ALL, anterior.c_str());
                  EXPECT_TRUE(neste == referencia) << local;
                }
                const std::string qml = LerArquivoInteiro(p.Arquivo("mtr_TR.UTF-8.qml"));
                // Looks between the first value=" and the next quote after it (7 is the length of
                // value="). A comma there means a decimal comma. When there is no comma,
                // find_first_of returns npos, which is larger, and the check passes.
                EXPECT_FALSE(Contem(qml, "value=\"") && qml.find_first_of(',', qml.find("value=\"")) <
                                                            qml.find('"', qml.find("value=\"") + 7))
                    << qml;
              }},
        // The delivered set is always a demonstration; a set nothing
        // identifies is never said to be the research's.
        Linha{"L24_MarcaDeDemonstracao",
              [] {
                const Pasta p;
                const auto ponto = Rodar({"ponto", "--lat", "29.5", "--lon", "53.5", "--formato", "csv"}, p);
                const auto linhas = Registros(ponto.saida);
                ASSERT_GE(linhas.size(), 2u);
                // The fixture folder's identity is reported as "desconhecido" in field 7 of the
                // CSV, and as null in the JSON.
                EXPECT_EQ(linhas[1].campos[7], "desconhecido");
                const auto json = Rodar({"ponto", "--lat", "29.5", "--lon", "53.5", "--formato", "json"}, p);
                EXPECT_TRUE(Contem(json.saida, "\"demonstracao\": null")) << json.saida;
                // The delivered files with an identity file edited to say "não".
                const fs::path entregue = fs::path(TORMALIS_FONTE) / "Dados";
                const fs::path copia = p.pasta.Caminho() / "entregue";
                fs::create_directories(copia);
                // Copies only the network member files from the delivered folder, so the identity
                // file alone is what changes.
                for (const std::string_view membro : TRedeNeura::kNomesMembros)
                  fs::copy_file(entregue / (std::string(membro) + ".txt"),
                                copia / (std::string(membro) + ".txt"));
                std::string identidade = LerArquivoInteiro(entregue / "redes.txt");
                // "demonstracao=sim" is 16 characters. They are replaced by a "não" value written
                // as a single byte, which is still read as a demonstration.
                identidade.replace(identidade.find("demonstracao=sim"), 16, "demonstracao=n\xE3o");
                EscreverArquivo(copia / "redes.txt", identidade);
                EXPECT_TRUE(IdentificarRedes(copia.string() + "/").demonstracao);
                // Without any identity file, the delivered networks are still marked as a
                // demonstration, and their text is "sim".
                fs::remove(copia / "redes.txt");
                const IdentidadeRedes semArquivo = IdentificarRedes(copia.string() + "/");
                EXPECT_TRUE(semArquivo.demonstracao);
                EXPECT_EQ(semArquivo.TextoDemonstracao(), "sim");
              }},
        Linha{"L25_ArquivoDeRedesFrouxo",
              [] {
                {
                  const Pasta p;
                  std::string w1 = LerArquivoInteiro(p.dados / "W1.txt");
                  // Counts newlines, so a line appended after a final newline is number linhasW1 +
                  // 1.
                  const auto linhasW1 = std::count(w1.begin(), w1.end(), '\n');
                  EscreverArquivo(p.dados / "W1.txt", w1 + "1 2 3\n");
                  const auto r = Rodar({"ponto", "--lat", "30", "--lon", "55"}, p);
                  EXPECT_EQ(r.situacao, 1);
                  EXPECT_TRUE(Contem(r.erros, "W1.txt, linha " + std::to_string(linhasW1 + 1) +
                                                  ": dados depois da última matriz do arquivo"))
                      << r.erros;
                }
                {
                  // The last value of a row moved to the start of the next.
                  const Pasta p;
                  std::string w2 = LerArquivoInteiro(p.dados / "W2.txt");
                  // The first row of numbers ends at fimLinha. The last blank before it separates
                  // that row's last value.
                  const std::size_t fimCabecalho = w2.find('\n'), fimLinha = w2.find('\n', fimCabecalho + 1);
                  const std::size_t ultimoBranco = w2.rfind(' ', fimLinha);
                  // The blank must belong to the row, not the header. Otherwise the edit would
                  // damage the header instead.
                  ASSERT_GT(ultimoBranco, fimCabecalho);
                  w2[ultimoBranco] = '\n';
                  w2[fimLinha] = ' ';
                  EscreverArquivo(p.dados / "W2.txt", w2);
                  const auto r = Rodar({"ponto", "--lat", "30", "--lon", "55"}, p);
                  EXPECT_EQ(r.situacao, 1);
                  EXPECT_TRUE(Contem(r.erros, "W2.txt, linha 2, rede 0 (W2): a linha da matriz")) << r.erros;
                  EXPECT_TRUE(Contem(r.erros, "um valor a mais ou a menos")) << r.erros;
                }
              }},
        // Per month for the months, per year for the year, in every output.
        Linha{"L26_UnidadesPorMesEPorAno",
              [] {
                const Pasta p;
                // The table, JSON and HTML report must all say per month for the months and per
                // year for the year.
                const auto tabela = Rodar({"ponto", "--lat", "29.5", "--lon", "53.5"}, p);
                EXPECT_TRUE(Contem(tabela.saida,
                                   "KE>25 em MJ ha-1 mês-1 nos meses e MJ ha-1 ano-1 no ano; EI30 em "
                                   "MJ mm h-1 ha-1 mês-1 nos meses e MJ mm h-1 ha-1 ano-1 no ano."))
                    << tabela.saida;
                const auto json = Rodar({"ponto", "--lat", "29.5", "--lon", "53.5", "--formato", "json"}, p);
                EXPECT_TRUE(Contem(json.saida, "\"ke25_mes\": \"MJ ha-1 mês-1\"")) << json.saida;
                EXPECT_TRUE(Contem(json.saida, "\"ei30_anual\": \"MJ mm h-1 ha-1 ano-1\"")) << json.saida;
                const auto relatorio =
                    Rodar({"relatorio", "--lat", "29.5", "--lon", "53.5", "-o", p.Arquivo("relatorio")}, p);
                ASSERT_EQ(relatorio.situacao, 0) << relatorio.erros;
                // The report uses HTML escapes and superscripts for the same units text.
                EXPECT_TRUE(Contem(LerArquivoInteiro(p.Arquivo("relatorio/Relat.html")),
                                   "KE&gt;25 em MJ ha<sup>-1</sup>m\xEAs<sup>-1</sup> nos meses"));
              }},
        // The CSV of one query says which place it describes.
        Linha{"L27_CsvDizOLugar",
              [] {
                const Pasta p;
                const auto r = Rodar(
                    {"ponto", "--lat", "29°30'00\"", "--lon", "53.5", "--alt", "200", "--formato", "csv"}, p);
                const auto linhas = Registros(r.saida);
                // The header and 13 rows, each ending with the same place fields.
                ASSERT_EQ(linhas.size(), 14u);
                const LinhaCsv& cabecalho = linhas[0].campos;
                ASSERT_GE(cabecalho.size(), 6u);
                // The header's last six columns are the place columns, in this order.
                EXPECT_EQ(LinhaCsv(cabecalho.end() - 6, cabecalho.end()),
                          (LinhaCsv{"local", "latitude_graus", "longitude_graus", "latitude_rede",
                                    "longitude_rede", "altitude_usada"}));
                // Every row repeats the place: latitude 29°30'00" becomes -29.5, and longitude
                // 53.5 becomes 53°30'00" for the network.
                for (std::size_t i = 1; i < linhas.size(); ++i)
                  EXPECT_EQ(LinhaCsv(linhas[i].campos.end() - 5, linhas[i].campos.end()),
                            (LinhaCsv{"-29.5", "-53.5", "29°30'00\"", "53°30'00\"", "200"}));
                // The local field, sixth from the end, is filled in the first row.
                EXPECT_FALSE(linhas[1].campos[linhas[1].campos.size() - 6].empty());
              }},
        Linha{
            "L28_MensagensClarasEmPortugues",
            [] {
              const Pasta p;
              EscreverArquivo(p.Arquivo("p.csv"), Pontos(2));
              // An empty output name is refused with a message of its own.
              const auto vazio = Rodar({"lote", p.Arquivo("p.csv"), "-o", ""}, p);
              EXPECT_EQ(vazio.situacao, 1);
              EXPECT_TRUE(Contem(vazio.erros, "O nome da saída está vazio")) << vazio.erros;
              // Called directly so the empty --dados is the only one given. The local Rodar would
              // append a second.
              const auto dados = teste::Rodar({"ponto", "--lat", "30", "--lon", "55", "--dados", ""});
              EXPECT_EQ(dados.situacao, 1);
              EXPECT_TRUE(Contem(dados.erros, "O nome da pasta de dados (--dados) está vazio"))
                  << dados.erros;
              EscreverArquivo(p.Arquivo("arquivo"), "x");
              // A regular file used as a folder in the output path is refused, and the message
              // names the path up to sub/.
              const auto pasta =
                  Rodar({"relatorio", "--lat", "30", "--lon", "55", "-o", p.Arquivo("arquivo/sub")}, p);
              EXPECT_EQ(pasta.situacao, 1);
              EXPECT_TRUE(Contem(pasta.erros, "sub/\": uma parte do caminho não é uma pasta."))
                  << pasta.erros;
              const std::string faixas =
                  "(o estado vai de latitude de 27°05'01\" a 33°45'00\" S, longitude de 49°41'30\" a "
                  "57°38'29\" O).";
              // Each tuple is latitude, longitude, and whether the message should suggest the two
              // were swapped. Only 55 and 30 fit the state when exchanged.
              const std::vector<std::tuple<std::string, std::string, bool>> casos = {
                  {"26", "55", false}, {"33", "57", false}, {"31", "48.5", false}, {"55", "30", true}};
              for (const auto& [latitude, longitude, trocadas] : casos) {
                const auto r = Rodar({"ponto", "--lat", latitude, "--lon", longitude}, p);
                EXPECT_EQ(r.situacao, 1);
                EXPECT_TRUE(Contem(r.erros, "O ponto (latitude \"" + latitude + "\", longitude \"" +
                                                longitude + "\") fica fora do Rio Grande do Sul"))
                    << r.erros;
                EXPECT_TRUE(Contem(r.erros, faixas)) << r.erros;
                EXPECT_EQ(Contem(r.erros, "parecem trocadas"), trocadas) << r.erros;
              }
              // --dados before the subcommand is accepted both by --version, which reports the
              // folder, and by a point query.
              const auto versao = teste::Rodar({"--dados", p.dados.string(), "--version"});
              EXPECT_EQ(versao.situacao, 0) << versao.erros;
              EXPECT_TRUE(Contem(versao.saida, "Pasta de dados: " + p.dados.string())) << versao.saida;
              EXPECT_EQ(
                  teste::Rodar({"--dados", p.dados.string(), "ponto", "--lat", "30", "--lon", "55"}).situacao,
                  0);
            }}),
    teste::PeloNome());

}  // namespace
}  // namespace tormalis
