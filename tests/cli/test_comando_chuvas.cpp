// SPDX-License-Identifier: GPL-3.0-or-later
// `tormalis chuvas`: erosivity measured from a rainfall series, its files,
// the comparison with the networks for a place, and the runs it refuses.
#include <QImage>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "tests/cli/ApoioComandos.h"
#include "tests/support/NomeCaso.h"

namespace tormalis {
namespace {

namespace fs = std::filesystem;
using teste::EscreverArquivo;
using teste::LerArquivoInteiro;
using teste::PastaTemporaria;
using teste::Rodar;

// Half an hour at 60 mm/h in 5-minute rows, then a dry hour.
const char* const kSerie =
    "data_hora,mm\n2020-01-15 10:05,5\n2020-01-15 10:10,5\n2020-01-15 10:15,5\n2020-01-15 10:20,5\n"
    "2020-01-15 10:25,5\n2020-01-15 10:30,5\n2020-01-15 10:35,0\n2020-01-15 10:40,0\n";

// An absent folder gives an empty set, so the refusals can check that nothing was written.
std::set<std::string> Arquivos(const fs::path& pasta) {
  std::set<std::string> nomes;
  if (!fs::exists(pasta)) return nomes;
  for (const auto& entrada : fs::directory_iterator(pasta)) nomes.insert(entrada.path().filename().string());
  return nomes;
}

TEST(ComandoChuvas, GravaTormentasMesesAnosEMedias) {
  PastaTemporaria pasta;
  // A file name with accents exercises non-ASCII paths.
  const fs::path serie = pasta.Caminho() / "estação.csv";
  EscreverArquivo(serie, kSerie);
  const fs::path saida = pasta.Caminho() / "resultado";
  const auto r = Rodar({"chuvas", serie.string(), "-o", saida.string()});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  EXPECT_EQ(r.erros, "");
  EXPECT_NE(r.saida.find("Tormentas: 1, erosivas: 1"), std::string::npos) << r.saida;
  EXPECT_NE(r.saida.find((saida / "medias.csv").string()), std::string::npos) << r.saida;
  // Without a place to compare with, exactly these four files are written.
  EXPECT_EQ(Arquivos(saida), (std::set<std::string>{"eventos.csv", "meses.csv", "anos.csv", "medias.csv"}));
  EXPECT_NE(LerArquivoInteiro(saida / "eventos.csv")
                .find("2020-01-15 10:00,2020-01-15 10:30,30.00,60.00,60.00,8.226978,493.6187,"),
            std::string::npos);
  const std::string meses = LerArquivoInteiro(saida / "meses.csv");
  // A month's row: year and month first, then the counts and the same Foster and Wagner figures as
  // the hand-worked storm.
  EXPECT_NE(meses.find("\n2020,1,1,1,30.00,8.226978,8.030723,493.6187,481.8434,"), std::string::npos)
      << meses;

  // -q: nothing on standard output; --planilha: the spreadsheet's CSV.
  const auto q = Rodar({"chuvas", serie.string(), "-o", saida.string(), "-q", "--planilha"});
  ASSERT_EQ(q.situacao, 0) << q.erros;
  EXPECT_EQ(q.saida, "");
  // In the spreadsheet format medias.csv begins with a UTF-8 byte order mark and ends its lines
  // with CRLF.
  EXPECT_EQ(LerArquivoInteiro(saida / "medias.csv")
                .rfind("\xEF\xBB\xBFmes;ke25_f;ke25_wm;ei30_f;ei30_wm;anos\r\n", 0),
            0u);
}

TEST(ComandoChuvas, ComparaComAsRedesDoLugar) {
  PastaTemporaria pasta;
  const fs::path serie = pasta.Caminho() / "serie.csv";
  EscreverArquivo(serie, kSerie);
  const fs::path saida = pasta.Caminho() / "resultado";
  // A minimum coverage of 0 lets a month holding a single storm count, so the measured side of the
  // comparison has values.
  const auto r = Rodar({"chuvas", serie.string(), "-o", saida.string(), "--cobertura-minima", "0",
                        "--municipio", "localidade 306"});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  // A place adds the comparison table and its chart as PNG and SVG.
  EXPECT_EQ(Arquivos(saida), (std::set<std::string>{"eventos.csv", "meses.csv", "anos.csv", "medias.csv",
                                                    "comparacao.csv", "comparacao.png", "comparacao.svg"}));
  const std::string comparacao = LerArquivoInteiro(saida / "comparacao.csv");
  EXPECT_EQ(comparacao.substr(0, comparacao.find('\n')),
            "mes,ke25_f_medido,ke25_f_redes,ke25_f_dif_pct,ke25_wm_medido,ke25_wm_redes,ke25_wm_dif_pct,"
            "ei30_f_medido,ei30_f_redes,ei30_f_dif_pct,ei30_wm_medido,ei30_wm_redes,ei30_wm_dif_pct,anos");
  EXPECT_NE(comparacao.find("\nJaneiro,8.226978,"), std::string::npos) << comparacao;
  // The chart is drawn at 2000 by 1560 pixels.
  EXPECT_EQ(QImage(QString::fromStdString((saida / "comparacao.png").string())).size(), QSize(2000, 1560));
  // The SVG escapes the ampersand of the label "W&M medido".
  EXPECT_NE(LerArquivoInteiro(saida / "comparacao.svg").find("W&amp;M medido"), std::string::npos);
}

struct CasoRecusa {
  const char* nome;
  std::vector<std::string> opcoes;
  const char* serie;
  int situacao;
  const char* mensagem;
};

class ComandoChuvasRecusa : public testing::TestWithParam<CasoRecusa> {};

// Usage errors exit with 2, errors in the data or the place with 1; each time nothing goes to
// standard output and the output folder is not created.
TEST_P(ComandoChuvasRecusa, NaoGravaNada) {
  PastaTemporaria pasta;
  const fs::path serie = pasta.Caminho() / "serie.csv";
  EscreverArquivo(serie, GetParam().serie);
  const fs::path saida = pasta.Caminho() / "resultado";
  std::vector<std::string> argumentos{"chuvas", serie.string(), "-o", saida.string()};
  argumentos.insert(argumentos.end(), GetParam().opcoes.begin(), GetParam().opcoes.end());
  const auto r = Rodar(argumentos);
  EXPECT_EQ(r.situacao, GetParam().situacao) << r.erros;
  EXPECT_NE(r.erros.find(GetParam().mensagem), std::string::npos) << r.erros;
  EXPECT_EQ(r.saida, "");
  EXPECT_EQ(Arquivos(saida), std::set<std::string>{});
}

// The option cases are refused with 2, repeated or negative rows with 1 and the line named, and a
// point in Lagoa dos Patos with 1. The expected texts are UTF-8 here, as Execucao's outputs are.
INSTANTIATE_TEST_SUITE_P(
    Casos, ComandoChuvasRecusa,
    testing::Values(
        CasoRecusa{"SeparacaoDesconhecida", {"--separacao", "7h"}, kSerie, 2, "--separacao: \"7h\""},
        CasoRecusa{"ErosivaDesconhecida", {"--erosiva", "x"}, kSerie, 2, "--erosiva"},
        CasoRecusa{"PassoNaoAceito", {"--passo", "7"}, kSerie, 2, "--passo"},
        CasoRecusa{"FusoIlegivel", {"--fuso", "Marte"}, kSerie, 2, "Fuso hor\xC3\xA1rio"},
        CasoRecusa{"CoberturaAcimaDe100", {"--cobertura-minima", "120"}, kSerie, 2, "--cobertura-minima"},
        CasoRecusa{
            "PassoComPontosDeQuebra", {"--pontos-quebra", "--passo", "5"}, kSerie, 2, "--pontos-quebra"},
        CasoRecusa{"LinhaRepetida",
                   {},
                   "2020-01-15 10:05,5\n2020-01-15 10:10,5\n2020-01-15 10:05,1\n",
                   1,
                   "Linha 3: a data e hora 2020-01-15 10:05 repete a da linha 1"},
        CasoRecusa{"ChuvaNegativa", {}, "2020-01-15 10:05,5\n2020-01-15 10:10,-5\n", 1, "Linha 2"},
        CasoRecusa{"Lagoa", {"--lat", "31", "--lon", "51.5", "--alt", "3"}, kSerie, 1, "Lagoa dos Patos"}),
    teste::PeloNome());

// A missing file fails with 1 and names it; a folder given as the series fails the same way and
// leaves no output folder behind.
TEST(ComandoChuvas, EntradaQueNaoExisteOuEPasta) {
  PastaTemporaria pasta;
  const auto r =
      Rodar({"chuvas", (pasta.Caminho() / "nada.csv").string(), "-o", (pasta.Caminho() / "s").string()});
  EXPECT_EQ(r.situacao, 1);
  EXPECT_NE(r.erros.find("nada.csv"), std::string::npos) << r.erros;
  const auto p = Rodar({"chuvas", pasta.Texto(), "-o", (pasta.Caminho() / "s").string()});
  EXPECT_EQ(p.situacao, 1);
  EXPECT_FALSE(fs::exists(pasta.Caminho() / "s"));
}

}  // namespace
}  // namespace tormalis
