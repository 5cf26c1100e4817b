// SPDX-License-Identifier: GPL-3.0-or-later
// Outputs that never lose data and never lie: one case for each way a
// careless user or an attacker was seen to lose data or get a false answer,
// each on a small fixture, plus runs of the real program killed midway.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gdal_priv.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "leitura/Csv.h"
#include "model/ArquivoMatriz.h"
#include "model/CarregarRedes.h"
#include "model/Cp1252.h"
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

const std::string kPrograma = std::string(TORMALIS_BUILD) + "/tormalis";

// A data folder of its own, to be damaged by one case.
struct Pasta {
  PastaTemporaria pasta;
  fs::path dados;
  Pasta() : dados(pasta.Caminho() / "Dados") { teste::CriarPastaDadosFixture(pasta.Caminho()); }
  std::string Arquivo(const std::string& nome) const { return (pasta.Caminho() / nome).string(); }
  // Standard error of a child, kept apart from the outputs under test.
  fs::path Registro(const std::string& nome) const {
    fs::create_directories(pasta.Caminho() / "registros");
    return pasta.Caminho() / "registros" / nome;
  }
  // The ten network files again, with one limit of network 0 changed.
  void MudarLimites(double mint, double maxt) const {
    std::vector<TRedeNeura> redes = teste::RedesFixture();
    redes[0].mint().Elementos = {{mint}};
    redes[0].maxt().Elementos = {{maxt}};
    for (const char* membro : {"mint", "maxt"}) {
      std::vector<const TMatriz*> matrizes;
      for (const TRedeNeura& r : redes) matrizes.push_back(std::string(membro) == "mint" ? &r.mint() : &r.maxt());
      EscreverMatrizes((dados / (std::string(membro) + ".txt")).string(), matrizes);
    }
  }
};

teste::Execucao Rodar(std::vector<std::string> argumentos, const Pasta& p) {
  argumentos.push_back("--dados");
  argumentos.push_back(p.dados.string());
  return teste::Rodar(argumentos);
}

bool Contem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

std::vector<RegistroCsv> Registros(const std::string& texto) { return LerRegistrosCsv(texto); }

GDALDatasetUniquePtr AbrirTif(const std::string& caminho) {
  GDALAllRegister();
  CPLPushErrorHandler(CPLQuietErrorHandler);
  GDALDatasetUniquePtr tif(GDALDataset::Open(caminho.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  CPLPopErrorHandler();
  return tif;
}

// A GeoTIFF that opens with all its bands and reads whole.
bool TifCompleto(const std::string& caminho, int bandas) {
  auto tif = AbrirTif(caminho);
  if (!tif || tif->GetRasterCount() != bandas) return false;
  std::vector<float> linha(static_cast<std::size_t>(tif->GetRasterXSize()));
  for (int b = 1; b <= bandas; ++b)
    if (tif->GetRasterBand(b)->RasterIO(GF_Read, 0, tif->GetRasterYSize() - 1, tif->GetRasterXSize(), 1,
                                        linha.data(), tif->GetRasterXSize(), 1, GDT_Float32, 0, 0) != CE_None)
      return false;
  return true;
}

// The real program in a child process: standard output to a file (or a
// device), standard error kept, an optional file-size limit.
struct Filho {
  pid_t pid = -1;
  fs::path erros;
};

Filho Iniciar(const std::vector<std::string>& argumentos, const std::string& saida, const fs::path& erros,
              rlim_t limiteArquivo = RLIM_INFINITY) {
  Filho f{fork(), erros};
  if (f.pid == 0) {
    const int fdSaida = open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int fdErros = open(erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fdSaida < 0 || fdErros < 0) _exit(120);
    dup2(fdSaida, STDOUT_FILENO);
    dup2(fdErros, STDERR_FILENO);
    if (limiteArquivo != RLIM_INFINITY) {
      struct rlimit limite {limiteArquivo, limiteArquivo};
      setrlimit(RLIMIT_FSIZE, &limite);
    }
    std::vector<char*> argv = {const_cast<char*>(kPrograma.c_str())};
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(kPrograma.c_str(), argv.data());
    _exit(121);
  }
  return f;
}

struct Fim {
  int situacao;  // exit status, or -signal
  std::string erros;
};

Fim Esperar(const Filho& f) {
  int estado = 0;
  waitpid(f.pid, &estado, 0);
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -WTERMSIG(estado), LerArquivoInteiro(f.erros)};
}

Fim Executar(const std::vector<std::string>& argumentos, const std::string& saida, const fs::path& erros,
             rlim_t limiteArquivo = RLIM_INFINITY) {
  return Esperar(Iniciar(argumentos, saida, erros, limiteArquivo));
}

std::string Pontos(int quantidade) {
  std::string csv = "nome,latitude,longitude\n";
  for (int i = 0; i < quantidade; ++i)
    csv += "p" + std::to_string(i) + ",29 " + std::to_string(10 + i % 40) + " 00,55 00 " +
           std::to_string(10 + i % 40) + "\n";
  return csv;
}

std::vector<std::string> Nomes(const fs::path& pasta) {
  std::vector<std::string> nomes;
  for (const auto& e : fs::directory_iterator(pasta)) nomes.push_back(e.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

// One case per row of the table of findings, the kill runs among them.
struct Linha {
  const char* nome;
  std::function<void()> verificar;
};

void PrintTo(const Linha& l, std::ostream* saida) { *saida << l.nome; }

class SaidasHonestas : public testing::TestWithParam<Linha> {};

TEST_P(SaidasHonestas, DaoOComportamentoSeguro) { GetParam().verificar(); }

INSTANTIATE_TEST_SUITE_P(
    Casos, SaidasHonestas,
    testing::Values(
        Linha{"L01_SaidaIgualAEntrada",
              [] {
                const Pasta p;
                const std::string entrada = p.Arquivo("pontos.csv");
                EscreverArquivo(entrada, Pontos(3));
                for (const std::string& saida : {entrada, "./" + fs::relative(entrada).string()}) {
                  const auto r = Rodar({"lote", entrada, "-o", saida}, p);
                  EXPECT_EQ(r.situacao, 1);
                  EXPECT_TRUE(Contem(r.erros, "é o próprio arquivo de entrada")) << r.erros;
                }
                EXPECT_EQ(LerArquivoInteiro(entrada), Pontos(3));
              }},
        // A batch and a whole-state map killed with SIGKILL at a few moments
        // leave the previous complete file, or the new complete one, and
        // nothing else beside them.
        Linha{"L02_ExecucoesMortasNoMeioDeixamOArquivoAnterior",
              [] {
                const Pasta p;
                EscreverArquivo(p.Arquivo("pontos.csv"), Pontos(3000));
                const std::string csv = p.Arquivo("saida.csv"), tif = p.Arquivo("m.tif");
                EscreverArquivo(csv, "anterior\n");
                const std::vector<std::string> primeiro = {"mapa", "--grandeza", "ke25-f", "--mes", "1",
                                                           "-o",   tif,          "--dados",  p.dados.string()};
                ASSERT_EQ(Executar(primeiro, "/dev/null", p.Registro("primeiro")).situacao, 0);
                const auto antes = Nomes(p.pasta.Caminho());
                for (const int ms : {30, 150, 400, 900}) {
                  const Filho lote =
                      Iniciar({"lote", p.Arquivo("pontos.csv"), "-o", csv, "--dados", p.dados.string()},
                              "/dev/null", p.Registro("lote"));
                  const Filho mapa = Iniciar({"mapa", "--todos", "-o", tif, "--dados", p.dados.string()},
                                             "/dev/null", p.Registro("mapa"));
                  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                  kill(lote.pid, SIGKILL);
                  kill(mapa.pid, SIGKILL);
                  Esperar(lote);
                  Esperar(mapa);
                  const std::string saida = LerArquivoInteiro(csv);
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
                const std::vector<std::string> lote = {"lote", p.Arquivo("pontos.csv"), "-o",
                                                       p.Arquivo("saida.csv"), "--dados", p.dados.string()};
                const std::vector<std::string> mapa = {"mapa", "--grandeza", "ei30-f", "--mes", "anual", "-o",
                                                       p.Arquivo("m.tif"), "--dados", p.dados.string()};
                std::vector<Filho> filhos;
                for (int i = 0; i < 2; ++i) {
                  filhos.push_back(Iniciar(lote, "/dev/null", p.Registro("lote" + std::to_string(i))));
                  filhos.push_back(Iniciar(mapa, "/dev/null", p.Registro("mapa" + std::to_string(i))));
                }
                for (const Filho& f : filhos) {
                  const Fim fim = Esperar(f);
                  EXPECT_EQ(fim.situacao, 0) << fim.erros;
                }
                EXPECT_EQ(Registros(LerArquivoInteiro(p.Arquivo("saida.csv"))).size(), 401u);
                EXPECT_TRUE(TifCompleto(p.Arquivo("m.tif"), 1));
              }},
        Linha{"L04_DiscoCheioELimiteDeTamanho",
              [] {
                const Pasta p;
                const Fim cheio =
                    Executar({"ponto", "--lat", "30", "--lon", "55", "--dados", p.dados.string()}, "/dev/full",
                             p.Registro("cheio"));
                EXPECT_EQ(cheio.situacao, 1);
                EXPECT_TRUE(Contem(cheio.erros, "Não foi possível escrever a saída padrão: não há espaço livre no disco."))
                    << cheio.erros;
                const Fim limite =
                    Executar({"municipio", "Localidade 306", "--dados", p.dados.string()}, p.Arquivo("tabela.txt"),
                             p.Registro("limite"), 1024);
                EXPECT_EQ(limite.situacao, 1);
                EXPECT_TRUE(Contem(limite.erros, "o arquivo passa do tamanho máximo permitido")) << limite.erros;
                // A file output beyond the limit: the previous file stays whole.
                EscreverArquivo(p.Arquivo("pontos.csv"), Pontos(20));
                EscreverArquivo(p.Arquivo("saida.csv"), "anterior\n");
                const Fim lote = Executar({"lote", p.Arquivo("pontos.csv"), "-o", p.Arquivo("saida.csv"), "--dados",
                                           p.dados.string()},
                                          "/dev/null", p.Registro("lote"), 4096);
                EXPECT_EQ(lote.situacao, 1);
                EXPECT_TRUE(Contem(lote.erros, "saida.csv\": o arquivo passa do tamanho máximo")) << lote.erros;
                EXPECT_EQ(LerArquivoInteiro(p.Arquivo("saida.csv")), "anterior\n");
              }},
        Linha{"L05_ValorForaDoAlcance",
              [] {
                const Pasta p;
                p.MudarLimites(10.0, 1e308);
                const auto ponto = Rodar({"ponto", "--lat", "30", "--lon", "55"}, p);
                EXPECT_EQ(ponto.situacao, 1);
                EXPECT_TRUE(Contem(ponto.erros, "Rede 0 (janeiro, KE>25 (F)): valor")) << ponto.erros;
                EXPECT_TRUE(Contem(ponto.erros, "fora do alcance das saídas")) << ponto.erros;
                EXPECT_EQ(ponto.saida, "");
                const auto mapa = Rodar({"mapa", "--grandeza", "ke25-f", "--mes", "1", "-o", p.Arquivo("m.tif"),
                                         "--png", p.Arquivo("m.png")},
                                        p);
                EXPECT_EQ(mapa.situacao, 1);
                EXPECT_TRUE(Contem(mapa.erros, "Rede 0 (janeiro, KE>25 (F)): célula da linha")) << mapa.erros;
                EXPECT_FALSE(fs::exists(p.Arquivo("m.tif")));
                EXPECT_FALSE(fs::exists(p.Arquivo("m.png")));
                EscreverArquivo(p.Arquivo("pontos.csv"), Pontos(2));
                const auto lote = Rodar({"lote", p.Arquivo("pontos.csv")}, p);
                EXPECT_EQ(lote.situacao, 1);
                EXPECT_TRUE(Contem(lote.erros, "2 com erro")) << lote.erros;
                EXPECT_FALSE(Contem(lote.saida, ",ok,")) << lote.saida;
              }},
        Linha{"L06_LimitesDeSaidaIguais",
              [] {
                const Pasta p;
                p.MudarLimites(42.0, 42.0);
                const auto mapa = Rodar({"mapa", "--grandeza", "ke25-f", "--mes", "1", "-o", p.Arquivo("m.tif")}, p);
                ASSERT_EQ(mapa.situacao, 0) << mapa.erros;
                const ConjuntoRedes redes = CarregarRedes(p.dados.string() + "/");
                TabelaErosividade tabela{};
                CalcularErosividadeRede("30\xB0" "00'00\"", "55\xB0" "00'00\"", 100, redes.Redes, TConsulta{},
                                        tabela);
                EXPECT_EQ(tabela[0], 42.0);
                auto tif = AbrirTif(p.Arquivo("m.tif"));
                ASSERT_TRUE(tif);
                float valor = 0;
                ASSERT_EQ(tif->GetRasterBand(1)->RasterIO(GF_Read, 300, 400, 1, 1, &valor, 1, 1, GDT_Float32, 0, 0),
                          CE_None);
                EXPECT_EQ(valor, 42.0f);
              }},
        Linha{"L07_LagoaAusenteOuVazia",
              [] {
                for (const bool vazia : {false, true}) {
                  const Pasta p;
                  for (const char* ext : {".shp", ".shx", ".dbf", ".prj", ".cpg"})
                    fs::remove(p.dados / (std::string("rs_lagoaDosPatos") + ext));
                  if (vazia) teste::EscreverShapefile(p.dados, "rs_lagoaDosPatos", {});
                  const auto r = Rodar({"ponto", "--lat", "31", "--lon", "51.5"}, p);
                  EXPECT_EQ(r.situacao, 1) << vazia;
                  EXPECT_TRUE(Contem(r.erros, "A pasta de dados não foi carregada por inteiro:")) << r.erros;
                  EXPECT_TRUE(Contem(r.erros, vazia ? "rs_lagoaDosPatos.shp: o conjunto de dados está vazio"
                                                    : "rs_lagoaDosPatos.shp: o conjunto de dados falta"))
                      << r.erros;
                  EXPECT_EQ(r.saida, "");
                }
              }},
        Linha{"L08_FormulasNoLote",
              [] {
                const Pasta p;
                EscreverArquivo(p.Arquivo("pontos.csv"),
                                "nome,latitude,longitude\n"
                                "\"=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",30,55\n"
                                "+cmd|' /C calc'!A0,-30,-55\n"
                                "@SUM(1+1),30,55\n");
                const auto r = Rodar({"lote", p.Arquivo("pontos.csv")}, p);
                ASSERT_EQ(r.situacao, 0) << r.erros;
                const auto linhas = Registros(r.saida);
                ASSERT_EQ(linhas.size(), 4u);
                EXPECT_EQ(linhas[1].campos[0], "'=HYPERLINK(\"http://x\",\"y\")");
                EXPECT_EQ(linhas[2].campos[0], "'+cmd|' /C calc'!A0");
                EXPECT_EQ(linhas[2].campos[1], "-30");  // numbers stay numbers
                EXPECT_EQ(linhas[3].campos[0], "'@SUM(1+1)");
              }},
        Linha{"L09_CoordenadaComDigitosDemais",
              [] {
                const auto r = teste::Rodar({"ponto", "--lat", "99999999999 1", "--lon", "55"});
                EXPECT_EQ(r.situacao, 1);
                EXPECT_TRUE(Contem(r.erros, "Latitude inválida: \"99999999999 1\"")) << r.erros;
              }},
        Linha{"L10_AspasAbertasEFinsDeLinhaCr",
              [] {
                const Pasta p;
                EscreverArquivo(p.Arquivo("aspas.csv"), "nome,latitude,longitude\na,30,55\n\"b,30,55\nc,30,55\n");
                const auto aspas = Rodar({"lote", p.Arquivo("aspas.csv")}, p);
                EXPECT_EQ(aspas.situacao, 1);
                EXPECT_TRUE(Contem(aspas.erros, "3 linhas: 2 ok, 0 na lagoa, 0 fora do estado, 1 com erro.")) << aspas.erros;
                EXPECT_TRUE(Contem(aspas.saida, "linha 3: aspas abertas e não fechadas")) << aspas.saida;
                EscreverArquivo(p.Arquivo("cr.csv"), "nome,latitude,longitude\ra,30,55\rb,29,54\r");
                const auto cr = Rodar({"lote", p.Arquivo("cr.csv")}, p);
                EXPECT_EQ(cr.situacao, 0) << cr.erros;
                EXPECT_TRUE(Contem(cr.erros, "2 linhas: 2 ok")) << cr.erros;
              }},
        Linha{"L11_GradeQueNaoCabeNoQuadro",
              [] {
                for (const auto& [linhas, colunas] : {std::pair{3806128, 1}, std::pair{954, 800}}) {
                  const Pasta p;
                  std::string grade = LerArquivoInteiro(p.dados / "rs_alt.txt");
                  grade.replace(0, grade.find('\n'), std::to_string(linhas) + " " + std::to_string(colunas));
                  EscreverArquivo(p.dados / "rs_alt.txt", grade);
                  const auto r = Rodar({"mapa", "--grandeza", "ei30-f", "--mes", "anual", "-o", p.Arquivo("m.tif"),
                                        "--png", p.Arquivo("m.png")},
                                       p);
                  EXPECT_EQ(r.situacao, 1);
                  EXPECT_TRUE(Contem(r.erros, "rs_alt.txt: as células da grade de " + std::to_string(linhas) +
                                                  " linhas por " + std::to_string(colunas) +
                                                  " colunas não são quadradas"))
                      << r.erros;
                  EXPECT_FALSE(fs::exists(p.Arquivo("m.tif")));
                }
              }},
        Linha{"L12_SaidasNoMesmoArquivoOuNaPastaDeDados",
              [] {
                const Pasta p;
                EscreverArquivo(p.Arquivo("x.tif"), "anterior");
                const auto mesmo = Rodar({"mapa", "--grandeza", "ke25-f", "--mes", "1", "-o", p.Arquivo("x.tif"),
                                          "--png", p.Arquivo("x.tif")},
                                         p);
                EXPECT_EQ(mesmo.situacao, 1);
                EXPECT_TRUE(Contem(mesmo.erros, "são o mesmo arquivo")) << mesmo.erros;
                EXPECT_EQ(LerArquivoInteiro(p.Arquivo("x.tif")), "anterior");
                const std::string grade = LerArquivoInteiro(p.dados / "rs_alt.txt");
                const auto dados = Rodar({"mapa", "--todos", "-o", (p.dados / "rs_alt.txt").string()}, p);
                EXPECT_EQ(dados.situacao, 1);
                EXPECT_TRUE(Contem(dados.erros, "fica na pasta de dados")) << dados.erros;
                EXPECT_EQ(LerArquivoInteiro(p.dados / "rs_alt.txt"), grade);
              }}),
    teste::PeloNome());

}  // namespace
}  // namespace tormalis
