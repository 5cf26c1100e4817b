// SPDX-License-Identifier: GPL-3.0-or-later
// `tormalis grafico` and `tormalis lote --graficos`: the monthly chart of a
// query as a file, named and placed as the user asked.
#include <QImage>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "tests/cli/ApoioComandos.h"
#include "tests/support/NomeCaso.h"

namespace tormalis {
namespace {

namespace fs = std::filesystem;
using teste::LerArquivoInteiro;
using teste::PastaTemporaria;
using teste::Rodar;

// Collects the names of the entries directly inside a folder, without going into subfolders. A set
// makes the comparison ignore order, so the tests can prove that nothing but the expected files
// was written.
std::set<std::string> Arquivos(const fs::path& pasta) {
  std::set<std::string> nomes;
  for (const auto& entrada : fs::directory_iterator(pasta)) nomes.insert(entrada.path().filename().string());
  return nomes;
}

// The output format follows the file's extension, whatever its case: "ponto.SVG" comes out as SVG.
// The PNG is 2000 by 1560 pixels.
TEST(ComandoGrafico, MunicipioOuPontoNoFormatoDaExtensao) {
  PastaTemporaria pasta;
  const std::string png = (pasta.Caminho() / "gráfico.png").string();
  const auto municipio = Rodar({"grafico", "--municipio", "localidade 306", "-o", png});
  ASSERT_EQ(municipio.situacao, 0) << municipio.erros;
  // Standard output carries only the path that was written, followed by a newline.
  EXPECT_EQ(municipio.saida, png + "\n");
  EXPECT_EQ(municipio.erros, "");
  const QImage imagem(QString::fromStdString(png));
  EXPECT_EQ(imagem.size(), QSize(2000, 1560));

  // The title names the place; a point in no municipality has none.
  const std::string svg = (pasta.Caminho() / "ponto.SVG").string();
  // "--saida" is the long form of "-o". The latitude is given as degrees, minutes and seconds
  // split by spaces, and the longitude as plain degrees.
  const auto ponto = Rodar({"grafico", "--lat", "30 00 00", "--lon", "55", "--alt", "200", "--saida", svg});
  ASSERT_EQ(ponto.situacao, 0) << ponto.erros;
  const std::string texto = LerArquivoInteiro(svg);
  EXPECT_EQ(texto.rfind("<?xml", 0), 0u);
  // In the SVG text the seconds' double quote is written as the entity &quot;. A positive latitude
  // is shown with "S".
  EXPECT_NE(texto.find("Latitude 30°00'00&quot; S"), std::string::npos);
  // After the second run, the first file still holds the PNG signature text.
  EXPECT_NE(LerArquivoInteiro(png).find("PNG"), std::string::npos);

  const std::string pdf = (pasta.Caminho() / "ponto.pdf").string();
  ASSERT_EQ(Rodar({"grafico", "--lat", "30", "--lon", "55", "-o", pdf}).situacao, 0);
  EXPECT_EQ(LerArquivoInteiro(pdf).rfind("%PDF-", 0), 0u);
  // Exactly the three charts are in the folder, with nothing left beside them.
  EXPECT_EQ(Arquivos(pasta.Caminho()), (std::set<std::string>{"gráfico.png", "ponto.SVG", "ponto.pdf"}));
}

// A point on the lagoon still exits 0 and still writes a chart, but a warning goes to standard
// error.
TEST(ComandoGrafico, LagoaAvisaEDesenhaSemValores) {
  PastaTemporaria pasta;
  const std::string png = (pasta.Caminho() / "lagoa.png").string();
  const auto r = Rodar({"grafico", "--lat", "31", "--lon", "51.5", "--alt", "3", "-o", png});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  EXPECT_EQ(r.erros, "Localidade sobre a Lagoa dos Patos, escolha outra localidade.\n");
  EXPECT_TRUE(fs::exists(png));
}

// "nome" names the generated case, "argumentos" follow "grafico" on the command line, and
// "situacao" is the expected exit status.
struct CasoErroGrafico {
  const char* nome;
  std::vector<std::string> argumentos;
  int situacao;
};

class CasosErroGrafico : public testing::TestWithParam<CasoErroGrafico> {};

// Nothing is written when the command cannot be run as asked.
TEST_P(CasosErroGrafico, NadaEscrito) {
  PastaTemporaria pasta;
  std::vector<std::string> argumentos = {"grafico"};
  for (const std::string& a : GetParam().argumentos) argumentos.push_back(a == "PASTA" ? pasta.Texto() : a);
  const auto r = Rodar(argumentos);
  EXPECT_EQ(r.situacao, GetParam().situacao) << r.erros;
  // Every failure explains itself on standard error and prints no path on standard output.
  EXPECT_NE(r.erros, "");
  EXPECT_EQ(r.saida, "");
  EXPECT_TRUE(fs::is_empty(pasta.Caminho()));
}

// Exit 2 marks a request that cannot be understood: no place, both kinds of place, no output, or
// an unknown extension. Exit 1 marks a valid request that fails: outside the state, an unknown
// municipality, or a folder that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Casos, CasosErroGrafico,
    testing::Values(
        CasoErroGrafico{"SemLugar", {"-o", "PASTAx.png"}, 2},
        CasoErroGrafico{"MunicipioEPonto",
                        {"--municipio", "localidade 306", "--lat", "30", "--lon", "55", "-o", "PASTAx.png"},
                        2},
        CasoErroGrafico{"SemSaida", {"--municipio", "localidade 306"}, 2},
        CasoErroGrafico{"ExtensaoDesconhecida", {"--municipio", "localidade 306", "-o", "PASTAx.jpg"}, 2},
        CasoErroGrafico{"ForaDoEstado", {"--lat", "33", "--lon", "57", "-o", "PASTAx.png"}, 1},
        CasoErroGrafico{"MunicipioDesconhecido", {"--municipio", "Atlantida", "-o", "PASTAx.png"}, 1},
        CasoErroGrafico{"PastaInexistente", {"--lat", "30", "--lon", "55", "-o", "PASTAnao/x.png"}, 1}),
    teste::PeloNome());

// The input has seven data rows after its header. Only rows with computed values get a chart.
TEST(ComandoLoteGraficos, UmGraficoPorLinhaCalculadaComNomeUnico) {
  PastaTemporaria pasta;
  const fs::path entrada = pasta.Caminho() / "pontos.csv";
  teste::EscreverArquivo(entrada,
                         "nome;latitude;longitude\n"
                         "Estação A;30;55\n"
                         "estação a;29.5;54.25\n"
                         ";30 30 00;54\n"
                         "../fora;33;57\n"
                         "lagoa;31;51.5\n"
                         "ruim;trinta;55\n"
                         "../../x;29;54.5\n");
  // Two folder levels that do not exist yet; the command creates both.
  const fs::path graficos = pasta.Caminho() / "novos" / "gráficos";
  const auto r = Rodar({"lote", entrada.string(), "-o", (pasta.Caminho() / "saida.csv").string(),
                        "--graficos", graficos.string()});
  // Rows outside the state or in error make the exit status 1; charts and rows are written all the same.
  ASSERT_EQ(r.situacao, 1) << r.erros;
  EXPECT_EQ(r.erros,
            "aviso: incerteza não informada pelo conjunto de redes.\n"
            "tormalis lote: 7 linhas: 4 ok, 1 na lagoa, 1 fora do estado, 1 com erro.\n"
            "tormalis lote: 4 gráficos em " +
                graficos.string() + "\n");
  // Named after the row (a name differing only in case gets a number), by
  // its input line without a name, never outside the folder; none for the
  // lagoon, which has no values.
  EXPECT_EQ(Arquivos(graficos),
            (std::set<std::string>{"Estação_A.png", "estação_a_2.png", "linha_4.png", "x.png"}));
  // Each chart in the batch has the same width as a single "grafico" chart.
  for (const std::string& nome : Arquivos(graficos))
    EXPECT_EQ(QImage(QString::fromStdString((graficos / nome).string())).width(), 2000) << nome;
  // Only "novos" appears at the top of the temporary folder, so the "../" names did not escape it.
  EXPECT_EQ(Arquivos(pasta.Caminho()), (std::set<std::string>{"pontos.csv", "saida.csv", "novos"}));
}

// A path that names an existing regular file cannot become the chart folder, so the run exits 1
// and names the charts in its message. An empty path is a usage error, so it exits 2.
TEST(ComandoLoteGraficos, PastaQueNaoPodeSerCriadaEhErro) {
  PastaTemporaria pasta;
  const fs::path entrada = pasta.Caminho() / "pontos.csv";
  // One headerless row, with a comma as separator.
  teste::EscreverArquivo(entrada, "30,55\n");
  teste::EscreverArquivo(pasta.Caminho() / "arquivo", "x");
  const auto r = Rodar({"lote", entrada.string(), "--graficos", (pasta.Caminho() / "arquivo").string()});
  EXPECT_EQ(r.situacao, 1);
  EXPECT_NE(r.erros.find("gráficos"), std::string::npos) << r.erros;
  EXPECT_EQ(Rodar({"lote", entrada.string(), "--graficos", ""}).situacao, 2);
}

}  // namespace
}  // namespace tormalis
