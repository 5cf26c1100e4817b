// SPDX-License-Identifier: GPL-3.0-or-later
// Files written whole or not at all, and the checks on a run's outputs.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "base/Cp1252.h"
#include "base/DestinosSaida.h"
#include "base/Erros.h"
#include "base/GravacaoAtomica.h"
#include "base/SaidaAtomica.h"
#include "base/TextoEcoado.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

namespace fs = std::filesystem;
using teste::EscreverArquivo;
using teste::LerArquivoInteiro;
using teste::PastaTemporaria;

// Lists a folder's entry names, sorted so that comparisons do not depend on the order the file
// system returns them in. The tests compare this listing before and after a write to prove that no
// temporary file is left beside the target.
std::vector<std::string> Conteudo(const fs::path& pasta) {
  std::vector<std::string> nomes;
  for (const auto& e : fs::directory_iterator(pasta)) nomes.push_back(e.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

// A new file gets the usual 0666 less the process umask, as for a plain create.
TEST(GravacaoAtomica, SubstituiOArquivoENaoDeixaMaisNada) {
  PastaTemporaria pasta;
  const fs::path alvo = pasta.Caminho() / "saida.csv";
  GravarArquivoAtomico(alvo.string(), "primeira");
  EXPECT_EQ(LerArquivoInteiro(alvo), "primeira");
  // umask can only be read by setting it, so it is set to 0 and the old mask is put straight back.
  const mode_t mascara = umask(0);
  umask(mascara);
  EXPECT_EQ(fs::status(alvo).permissions(), static_cast<fs::perms>(0666 & ~mascara));

  // A replaced file keeps the permissions its owner gave it.
  fs::permissions(alvo, static_cast<fs::perms>(0640));
  GravarArquivoAtomico(alvo.string(), "segunda, mais longa");
  EXPECT_EQ(LerArquivoInteiro(alvo), "segunda, mais longa");
  EXPECT_EQ(fs::status(alvo).permissions(), static_cast<fs::perms>(0640));
  EXPECT_EQ(Conteudo(pasta.Caminho()), std::vector<std::string>{"saida.csv"});
}

// CaminhoEscrita gives a path that code knowing only file names can open and fill. The target
// keeps its old bytes until Concluir replaces it, and after that only the target remains in the
// folder.
TEST(GravacaoAtomica, OutraBibliotecaEscrevePeloCaminhoTemporario) {
  PastaTemporaria pasta;
  const fs::path alvo = pasta.Caminho() / "mapa.tif";
  EscreverArquivo(alvo, "anterior");
  ArquivoAtomico arquivo(alvo.string());
  {
    std::FILE* f = std::fopen(arquivo.CaminhoEscrita().c_str(), "w+b");
    ASSERT_NE(f, nullptr);
    std::fputs("novo", f);
    ASSERT_EQ(std::fclose(f), 0);
  }
  EXPECT_EQ(LerArquivoInteiro(alvo), "anterior");  // nothing visible before Concluir
  arquivo.Concluir();
  EXPECT_EQ(LerArquivoInteiro(alvo), "novo");
  EXPECT_EQ(Conteudo(pasta.Caminho()), std::vector<std::string>{"mapa.tif"});
}

// Writing through a symbolic link replaces the file it points to and leaves the link itself in
// place.
TEST(GravacaoAtomica, UmAtalhoContinuaApontandoParaOArquivo) {
  PastaTemporaria pasta;
  EscreverArquivo(pasta.Caminho() / "real" / "dados.csv", "antes");
  fs::create_symlink(pasta.Caminho() / "real" / "dados.csv", pasta.Caminho() / "atalho.csv");
  GravarArquivoAtomico((pasta.Caminho() / "atalho.csv").string(), "depois");
  EXPECT_TRUE(fs::is_symlink(pasta.Caminho() / "atalho.csv"));
  EXPECT_EQ(LerArquivoInteiro(pasta.Caminho() / "real" / "dados.csv"), "depois");
}

// A device such as /dev/null is written in place rather than replaced, so the write succeeds.
TEST(GravacaoAtomica, EscreveDiretoNoQueNaoEArquivoComum) {
  EXPECT_NO_THROW(GravarArquivoAtomico("/dev/null", "descartado"));
}

// A failed write: the previous file stays whole, nothing else is left, and
// the message names the file and the system's reason in Portuguese.
struct Falha {
  std::string nome;
  // Prepares the folder and returns the target; may skip.
  std::function<std::string(const fs::path& pasta)> preparar;
  std::string conteudo;
  // The errno value that EEntradaSaida::Codigo must report.
  int codigo;
  // A UTF-8 piece that the Portuguese message must contain.
  std::string motivo;
};

// Lets gtest print a failing case by its name instead of by the bytes of the struct.
void PrintTo(const Falha& f, std::ostream* saida) { *saida << f.nome; }

class FalhasGravacao : public ::testing::TestWithParam<Falha> {
 protected:
  // LimiteDeTamanho lowers the process file-size limit and ignores SIGXFSZ, and both settings are
  // process-wide. Without this they would leak into every later test. Raising the soft limit back
  // up to the hard limit needs no privilege.
  void TearDown() override {
    // Starts as unlimited, so a failing getrlimit still leaves a value that lifts the limit.
    struct rlimit sem {
      RLIM_INFINITY, RLIM_INFINITY
    };
    getrlimit(RLIMIT_FSIZE, &sem);
    sem.rlim_cur = sem.rlim_max;
    setrlimit(RLIMIT_FSIZE, &sem);
    signal(SIGXFSZ, SIG_DFL);
  }
};

TEST_P(FalhasGravacao, DeixamOArquivoAnteriorEDizemPorque) {
  const Falha& f = GetParam();
  PastaTemporaria pasta;
  EscreverArquivo(pasta.Caminho() / "anterior.txt", "conteudo anterior");
  const std::string alvo = f.preparar(pasta.Caminho());
  if (alvo.empty()) GTEST_SKIP() << "running as root: a read-only folder still takes files";
  // Taken after preparar has run, so a folder or file that the case creates itself counts as
  // expected.
  const auto antes = Conteudo(pasta.Caminho());
  try {
    GravarArquivoAtomico(alvo, f.conteudo);
    ADD_FAILURE() << "no error";
  } catch (const EEntradaSaida& e) {
    EXPECT_EQ(e.Codigo(), f.codigo);
    const std::string mensagem = Cp1252ParaUtf8(e.what());
    EXPECT_NE(mensagem.find("N\u00E3o foi poss\u00EDvel escrever \"" + alvo + "\""), std::string::npos)
        << mensagem;
    EXPECT_NE(mensagem.find(f.motivo), std::string::npos) << mensagem;
  }
  // Gives the owner full rights again after PastaSomenteLeitura, so that the listing, the read and
  // the temporary folder's cleanup can work.
  fs::permissions(pasta.Caminho(), fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(Conteudo(pasta.Caminho()), antes);
  EXPECT_EQ(LerArquivoInteiro(pasta.Caminho() / "anterior.txt"), "conteudo anterior");
}

// 64 KiB, well past the 4096-byte limit that LimiteDeTamanho sets.
const std::string kGrande(64 * 1024, 'x');

INSTANTIATE_TEST_SUITE_P(
    Casos, FalhasGravacao,
    ::testing::Values(Falha{"DiscoCheio", [](const fs::path&) { return std::string("/dev/full"); }, kGrande,
                            ENOSPC, "n\u00E3o h\u00E1 espa\u00E7o livre no disco"},
                      Falha{"LimiteDeTamanho",
                            [](const fs::path& p) {
                              // ulimit -f: the program ignores SIGXFSZ, so the write fails with EFBIG.
                              signal(SIGXFSZ, SIG_IGN);
                              // Only the soft limit is lowered, so TearDown can raise it again.
                              struct rlimit limite {};
                              getrlimit(RLIMIT_FSIZE, &limite);
                              limite.rlim_cur = 4096;
                              setrlimit(RLIMIT_FSIZE, &limite);
                              return (p / "anterior.txt").string();
                            },
                            kGrande, EFBIG, "tamanho m\u00E1ximo"},
                      Falha{"PastaSomenteLeitura",
                            [](const fs::path& p) {
                              // Root ignores folder permissions, so the write would succeed and
                              // the case is skipped.
                              if (geteuid() == 0) return std::string();
                              // 0555 lets no new entry be created in the folder, not even a
                              // temporary file beside the target.
                              fs::permissions(p, static_cast<fs::perms>(0555));
                              return (p / "anterior.txt").string();
                            },
                            "novo", EACCES, "permiss\u00E3o negada"},
                      Falha{"PastaInexistente",
                            [](const fs::path& p) { return (p / "falta" / "x.csv").string(); }, "novo",
                            ENOENT, "inexistente"},
                      Falha{"DestinoEPasta",
                            [](const fs::path& p) {
                              // The target is an existing folder, which must fail with EISDIR.
                              fs::create_directory(p / "pasta");
                              return (p / "pasta").string();
                            },
                            "novo", EISDIR, "\u00E9 uma pasta"}),
    [](const ::testing::TestParamInfo<Falha>& info) { return info.param.nome; });

// Destroying an ArquivoAtomico without Concluir drops the partial content and its temporary file.
TEST(GravacaoAtomica, EscritaAbandonadaDeixaOArquivoAnterior) {
  PastaTemporaria pasta;
  const fs::path alvo = pasta.Caminho() / "lote.csv";
  EscreverArquivo(alvo, "completo\n");
  {
    ArquivoAtomico arquivo(alvo.string());
    arquivo.Escrever("meia linha");
  }
  EXPECT_EQ(LerArquivoInteiro(alvo), "completo\n");
  EXPECT_EQ(Conteudo(pasta.Caminho()), std::vector<std::string>{"lote.csv"});
}

// Runs acao in a child process; returns its wait status.
int EmFilho(const std::function<void()>& acao) {
  const pid_t filho = fork();
  if (filho == 0) {
    acao();
    _exit(0);
  }
  int situacao = 0;
  waitpid(filho, &situacao, 0);
  return situacao;
}

TEST(GravacaoAtomica, ProcessoMortoNoMeioDeixaOArquivoAnteriorESemRestos) {
  PastaTemporaria pasta;
  const fs::path alvo = pasta.Caminho() / "mapa.tif";
  EscreverArquivo(alvo, "mapa anterior");
  const int situacao = EmFilho([&] {
    ArquivoAtomico arquivo(alvo.string());
    arquivo.Escrever(std::string(1 << 20, 'n'));
    // SIGKILL runs no destructor, so the listing check shows that no named leftover survives a
    // killed writer.
    raise(SIGKILL);
  });
  // Makes sure the child really died by the signal and did not fail or exit earlier.
  ASSERT_TRUE(WIFSIGNALED(situacao));
  EXPECT_EQ(LerArquivoInteiro(alvo), "mapa anterior");
  EXPECT_EQ(Conteudo(pasta.Caminho()), std::vector<std::string>{"mapa.tif"});
}

// The two payloads differ in both size and byte value, so any mix of them or any truncation is
// told apart from a whole file. Each child writes five times so that the writes are likely to
// overlap.
TEST(GravacaoAtomica, DoisEscritoresDoMesmoAlvoDeixamUmArquivoInteiro) {
  PastaTemporaria pasta;
  const fs::path alvo = pasta.Caminho() / "lote.csv";
  const std::string a(4 << 20, 'a'), b(3 << 20, 'b');
  std::vector<pid_t> filhos;
  for (const std::string* conteudo : {&a, &b}) {
    const pid_t filho = fork();
    if (filho == 0) {
      for (int i = 0; i < 5; ++i) GravarArquivoAtomico(alvo.string(), *conteudo);
      _exit(0);
    }
    filhos.push_back(filho);
  }
  for (pid_t filho : filhos) {
    int situacao = 0;
    waitpid(filho, &situacao, 0);
    EXPECT_TRUE(WIFEXITED(situacao) && WEXITSTATUS(situacao) == 0);
  }
  const std::string final = LerArquivoInteiro(alvo);
  EXPECT_TRUE(final == a || final == b) << final.size() << " bytes";
  EXPECT_EQ(Conteudo(pasta.Caminho()), std::vector<std::string>{"lote.csv"});
}

// SaidaAtomica is a stream whose target stays absent until Concluir.
TEST(SaidaAtomica, UmFluxoAparecePorInteiroOuNaoAparece) {
  PastaTemporaria pasta;
  const fs::path alvo = pasta.Caminho() / "lote.csv";
  {
    SaidaAtomica saida(alvo.string());
    for (int i = 0; i < 10000; ++i) saida << "linha " << i << '\n';
    EXPECT_FALSE(fs::exists(alvo));
    saida.Concluir();
  }
  // Lines "linha i\n" take 8 bytes for i 0–9, 9 for 10–99, 10 for 100–999 and 11 for 1000–9999.
  // That gives 80 + 810 + 9000 + 99000 = 108890.
  EXPECT_EQ(LerArquivoInteiro(alvo).size(), 108890u);

  // Past a file-size limit the stream goes bad at once and Concluir says why.
  EscreverArquivo(alvo, "anterior\n");
  // SIGXFSZ would kill the process once the limit is passed; ignoring it turns the limit into a
  // write error with EFBIG.
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit limite {};
  getrlimit(RLIMIT_FSIZE, &limite);
  const rlim_t antes = limite.rlim_cur;
  // Each record is 101 bytes, so about 990 fit under 100000. Fewer than 2000 written shows the
  // stream went bad soon after the limit instead of buffering everything.
  limite.rlim_cur = 100000;
  setrlimit(RLIMIT_FSIZE, &limite);
  {
    SaidaAtomica saida(alvo.string());
    int escritas = 0;
    for (; escritas < 100000 && saida; ++escritas) saida << std::string(100, 'x') << '\n';
    EXPECT_LT(escritas, 2000);
    try {
      saida.Concluir();
      ADD_FAILURE();
    } catch (const EEntradaSaida& e) {
      EXPECT_EQ(e.Codigo(), EFBIG);
    }
  }
  // Puts back the earlier limit and signal handling, since both are process-wide.
  limite.rlim_cur = antes;
  setrlimit(RLIMIT_FSIZE, &limite);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(LerArquivoInteiro(alvo), "anterior\n");
  EXPECT_EQ(Conteudo(pasta.Caminho()), std::vector<std::string>{"lote.csv"});
}

// Control bytes such as ESC, CR and LF each become '?'. A long text is cut to kMaximoEcoado bytes
// keeping its end, here "fim.csv", and a 0x85 byte appears in the result.
TEST(TextoEcoado, CortaTextosLongosEEscondeCaracteresDeControle) {
  EXPECT_EQ(TextoEcoado("Santa Maria"), "Santa Maria");
  EXPECT_EQ(TextoEcoado("a\x1B[31mb\r\n"), "a?[31mb??");
  const std::string longo = std::string(1000, 'x') + "fim.csv";
  const std::string eco = TextoEcoado(longo);
  EXPECT_EQ(eco.size(), kMaximoEcoado);
  EXPECT_EQ(eco.substr(eco.size() - 7), "fim.csv");
  EXPECT_NE(eco.find('\x85'), std::string::npos);
}

// The checks on one run's outputs, each case on a fresh folder holding
// entrada.csv, a data folder Dados with rs_alt.txt, and a link to it.
struct CasoDestino {
  std::string nome;
  std::vector<std::string> saidas;  // relative to the folder
  std::string recusa;               // a piece of the message; empty: accepted
};

void PrintTo(const CasoDestino& d, std::ostream* saida) { *saida << d.nome; }

// Each case builds, in a fresh folder, the same set of links and copies so that refusals must come
// from file identity. Those are a hard link and a symbolic link to the input, a link to the data
// folder, and a hard link to a data file.
class Destinos : public ::testing::TestWithParam<CasoDestino> {};

TEST_P(Destinos, RecusamPorIdentidadeNaoPorTexto) {
  const CasoDestino& d = GetParam();
  PastaTemporaria pasta;
  const fs::path& p = pasta.Caminho();
  EscreverArquivo(p / "entrada.csv", "lat,lon\n");
  // An existing empty file, so that two outputs naming a file that already exists are also caught.
  EscreverArquivo(p / "outro.csv", "");
  EscreverArquivo(p / "Dados" / "rs_alt.txt", "1 1\n0\n");
  // Dados2 shares the prefix "Dados", so comparing path text by prefix would wrongly refuse
  // outputs there.
  fs::create_directory(p / "Dados2");
  fs::create_directory_symlink(p / "Dados", p / "atalho_dados");
  fs::create_hard_link(p / "entrada.csv", p / "mesma_entrada.csv");
  fs::create_hard_link(p / "Dados" / "rs_alt.txt", p / "grade.txt");
  fs::create_symlink(p / "entrada.csv", p / "link_entrada.csv");

  ArquivosExecucao arquivos;
  // The "-" entry sits beside a real file; the accepted cases show that it causes no refusal.
  arquivos.entradas = {(p / "entrada.csv").string(), "-"};
  arquivos.pastaDados = (p / "Dados").string();
  for (const std::string& s : d.saidas) arquivos.saidas.push_back((p / s).string());
  if (d.recusa.empty()) {
    // An empty recusa means every output in the case must be accepted.
    EXPECT_NO_THROW(VerificarDestinos(arquivos));
    return;
  }
  try {
    VerificarDestinos(arquivos);
    ADD_FAILURE() << "accepted";
  } catch (const EDestinoRecusado& e) {
    // The message is CP1252 and is matched as UTF-8 against a piece of the expected reason.
    EXPECT_NE(Cp1252ParaUtf8(e.what()).find(d.recusa), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Destinos,
    ::testing::Values(
        CasoDestino{"Distintas", {"saida.csv", "saida.png", "Dados2/x.tif"}, ""},
        CasoDestino{"NovaPastaForaDosDados", {"novo/relatorio/Relat.html"}, ""},
        CasoDestino{"AEntrada", {"entrada.csv"}, "arquivo de entrada"},
        CasoDestino{"AEntradaPorOutroCaminho", {"./Dados/../entrada.csv"}, "arquivo de entrada"},
        CasoDestino{"AEntradaPorLigacaoFisica", {"mesma_entrada.csv"}, "arquivo de entrada"},
        CasoDestino{"AEntradaPorAtalho", {"link_entrada.csv"}, "arquivo de entrada"},
        CasoDestino{"ArquivoDosDados", {"Dados/rs_alt.txt"}, "pasta de dados"},
        CasoDestino{"NovoArquivoNosDados", {"Dados/x.tif"}, "pasta de dados"},
        CasoDestino{"SubpastaNovaNosDados", {"Dados/nova/Relat.html"}, "pasta de dados"},
        CasoDestino{"DadosPorAtalho", {"atalho_dados/x.tif"}, "pasta de dados"},
        CasoDestino{"DadosPorLigacaoFisica", {"grade.txt"}, "pasta de dados"},
        CasoDestino{"DuasIguais", {"x.tif", "x.tif"}, "mesmo arquivo"},
        CasoDestino{"DuasIguaisPorOutroCaminho", {"x.tif", "./Dados2/../x.tif"}, "mesmo arquivo"},
        CasoDestino{"DuasIguaisExistentes", {"outro.csv", "./outro.csv"}, "mesmo arquivo"},
        CasoDestino{"UmaPasta", {"Dados2"}, "uma pasta"}),
    [](const ::testing::TestParamInfo<CasoDestino>& info) { return info.param.nome; });

}  // namespace
}  // namespace tormalis
