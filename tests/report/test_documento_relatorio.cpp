// The report document: the golden file, its value rules and its failures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/report/AjudaRelatorio.h"
#include "report/DocumentoRelatorio.h"
#include "model/Erros.h"
#include "app/FormatoNumero.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

namespace fs = std::filesystem;
using teste::ExportadorFixo;
using teste::LerArquivoInteiro;
using teste::PastaTemporaria;
using teste::VisaoExemplo;

// Writes the report with GerarRelatorio into a temporary folder, with Brazilian separators set
// before each test, and reads Relat.html back as lines ended by CR LF. The golden-file test
// compares every byte once the {PASTA} and {DATA} placeholders are filled in. Other tests change
// one field of VisaoExemplo and check a fixed line index. The rest make the folder, the write, the
// picture or the altitude fail, then check the error's code and message and that no document was
// left behind.
constexpr const char* kData = "05/03/2024";

std::string Substituir(std::string texto, const std::string& de, const std::string& para) {
  // Replaces only the first occurrence, so each placeholder in the golden file is filled once.
  const auto pos = texto.find(de);
  if (pos != std::string::npos) texto.replace(pos, de.size(), para);
  return texto;
}

// The document's lines without their CR LF; fails on a line not so ended.
std::vector<std::string> Linhas(const std::string& documento) {
  std::vector<std::string> linhas;
  size_t inicio = 0;
  while (inicio < documento.size()) {
    // "a\r\nb" yields {"a"} plus a failure for the trailing "b".
    const auto fim = documento.find("\r\n", inicio);
    if (fim == std::string::npos) {
      ADD_FAILURE() << "bytes after the last CR LF";
      break;
    }
    linhas.push_back(documento.substr(inicio, fim - inicio));
    inicio = fim + 2;
  }
  return linhas;
}

class DocumentoRelatorio : public ::testing::Test {
 protected:
  // The separators are process-wide, so they are set for each test. The numbers then read "0,00".
  void SetUp() override { DefinirSeparadores(kSeparadoresBrasil); }

  std::vector<std::string> Gerar(const VisaoRelatorio& visao,
                                 const ExportadorImagem& exportar = ExportadorFixo()) {
    GerarRelatorio(visao, pasta.Texto(), exportar, kData);
    return Linhas(LerArquivoInteiro(Documento()));
  }
  fs::path Documento() const { return pasta.Caminho() / "Relat.html"; }

  PastaTemporaria pasta;
};

TEST_F(DocumentoRelatorio, IgualAoDocumentoEsperadoByteAByte) {
  GerarRelatorio(VisaoExemplo(), pasta.Texto(), ExportadorFixo(), kData);
  std::string esperado =
      LerArquivoInteiro(fs::path(TORMALIS_FONTE) / "tests/report/dados/RelatorioEsperado.html");
  esperado = Substituir(esperado, "{PASTA}", pasta.Texto());
  esperado = Substituir(esperado, "{DATA}", kData);
  const std::string documento = LerArquivoInteiro(Documento());
  EXPECT_EQ(documento, esperado);
  const auto linhas = Linhas(documento);
  ASSERT_EQ(linhas.size(), 250u);
  EXPECT_EQ(linhas.front(), "<HTML>");
  EXPECT_EQ(linhas.back(), "</HTML>");
  EXPECT_EQ(linhas[46 + 15 * 2], "<TD WIDTH=\"20%\" VALIGN=\"TOP\"><B>Mar\xE7o</B></TD>");
}

TEST_F(DocumentoRelatorio, AltitudeNegativaEscritaComoZero) {
  const struct {
    const char* altitude;
    const char* linha;
  } casos[] = {{"-9999", "0 m"}, {"0", "0 m"}, {"1200", "1200 m"}};
  for (const auto& c : casos) {
    auto visao = VisaoExemplo();
    visao.Altitude = c.altitude;
    EXPECT_EQ(Gerar(visao).at(23), std::string("<TD WIDTH=\"33%\" VALIGN=\"TOP\">") + c.linha +
                                       "</TD></TR>");
  }
}

TEST_F(DocumentoRelatorio, TabelaZeradaMostraZeros) {
  auto visao = VisaoExemplo();
  visao.Erosividade.fill(0.0);
  const auto linhas = Gerar(visao);
  ASSERT_EQ(linhas.size(), 250u);
  for (int r = 0; r < 13; ++r) {
    const int bloco = 45 + 15 * r;  // index of the row's "<TR>"
    // Offsets 4 and 7 hold the KE>25 values to two decimals; offsets 10 and 13 hold the EI30
    // values whole.
    EXPECT_EQ(linhas[bloco + 4], "0,00</TD>");
    EXPECT_EQ(linhas[bloco + 7], "0,00</TD>");
    EXPECT_EQ(linhas[bloco + 10], "0</TD>");
    EXPECT_EQ(linhas[bloco + 13], "0</TD>");
  }
}

TEST_F(DocumentoRelatorio, DoisRelatoriosSeguidosDeixamSoOSegundo) {
  auto primeira = VisaoExemplo();
  // Red first, then green: a green pixel shows that the second run replaced the picture.
  Gerar(primeira, ExportadorFixo(450, 450, Qt::red));
  auto segunda = VisaoExemplo();
  segunda.Localidade = "Santa Maria";
  const auto linhas = Gerar(segunda, ExportadorFixo(450, 450, Qt::green));
  ASSERT_EQ(linhas.size(), 250u);
  EXPECT_EQ(linhas[17], "<TD WIDTH=\"33%\"  VALIGN=\"TOP\">Santa Maria</TD></TR>");
  const QImage figura(QString::fromStdString(pasta.Texto() + "imagemRS.bmp"));
  EXPECT_EQ(figura.pixelColor(10, 10), QColor(Qt::green));
}

TEST_F(DocumentoRelatorio, ValoresDaConsultaNaoMudamAMarcacao) {
  auto visao = VisaoExemplo();
  // Markup characters in a value come out as entities.
  visao.Localidade = "A&B <script>";
  visao.LatitudeRelat = "<b>";
  visao.LongitudeRelat = "x>y";
  const auto linhas = Gerar(visao);
  EXPECT_EQ(linhas.at(17),
            "<TD WIDTH=\"33%\"  VALIGN=\"TOP\">A&amp;B &lt;script&gt;</TD></TR>");
  EXPECT_EQ(linhas.at(19), "<TD WIDTH=\"33%\" VALIGN=\"TOP\">&lt;b&gt;</TD></TR>");
  EXPECT_EQ(linhas.at(21), "<TD WIDTH=\"33%\" VALIGN=\"TOP\">x&gt;y</TD></TR>");
}

TEST_F(DocumentoRelatorio, PastaSemEscritaNaoDeixaDocumento) {
  // A folder whose path runs through a regular file cannot take the
  // document, whoever runs the test.
  teste::EscreverArquivo(pasta.Caminho() / "arquivo", "x");
  const std::string destino = (pasta.Caminho() / "arquivo").string() + "/";
  try {
    GerarRelatorio(VisaoExemplo(), destino, ExportadorFixo(), kData);
    FAIL() << "no error";
  } catch (const EEntradaSaida& erro) {
    EXPECT_EQ(erro.Codigo(), ENOTDIR);
    EXPECT_STREQ(erro.what(), std::strerror(ENOTDIR));
  }
  // The file that blocks the path is left untouched.
  EXPECT_EQ(LerArquivoInteiro(pasta.Caminho() / "arquivo"), "x");
}

TEST_F(DocumentoRelatorio, PastaSomenteLeituraNaoDeixaDocumento) {
  // Root ignores the permission bits, so the failure cannot be provoked.
  if (geteuid() == 0) GTEST_SKIP() << "running as root: a read-only folder still takes files";
  fs::permissions(pasta.Caminho(), fs::perms::owner_read | fs::perms::owner_exec);
  try {
    GerarRelatorio(VisaoExemplo(), pasta.Texto(), ExportadorFixo(), kData);
    ADD_FAILURE() << "no error";
  } catch (const EEntradaSaida& erro) {
    EXPECT_EQ(erro.Codigo(), EACCES);
    EXPECT_STREQ(erro.what(), std::strerror(EACCES));
  }
  // Restored before the check, so the folder can be read and later removed.
  fs::permissions(pasta.Caminho(), fs::perms::owner_all);
  EXPECT_FALSE(fs::exists(Documento()));
}

TEST_F(DocumentoRelatorio, FalhaDeEscritaNoMeioRemoveODocumento) {
  // "Relat.html" leading to a full device: the first buffer that reaches it
  // fails, well before the document's end.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  // A link named Relat.html that points at a device which refuses every write with ENOSPC.
  fs::create_symlink("/dev/full", Documento());
  try {
    GerarRelatorio(VisaoExemplo(), pasta.Texto(), ExportadorFixo(), kData);
    FAIL() << "no error";
  } catch (const EEntradaSaida& erro) {
    EXPECT_EQ(erro.Codigo(), ENOSPC);
    EXPECT_STREQ(erro.what(), std::strerror(ENOSPC));
  }
  // symlink_status examines the link itself, so this checks that the link was removed, not the
  // device.
  EXPECT_FALSE(fs::exists(fs::symlink_status(Documento())));
  // After the failure, a normal run writes all 250 lines.
  EXPECT_EQ(Gerar(VisaoExemplo()).size(), 250u);
}

TEST_F(DocumentoRelatorio, FalhaDaFiguraRemoveODocumento) {
  // Three failures: the exporter reports false; it reports success after writing something that is
  // not a bitmap; or there is no exporter at all.
  const ExportadorImagem falhas[] = {
      [](const std::string&) { return false; },
      [](const std::string& arquivo) {
        teste::EscreverArquivo(arquivo, "not a bitmap");
        return true;
      },
      nullptr,
  };
  for (const auto& exportar : falhas) {
    EXPECT_THROW(GerarRelatorio(VisaoExemplo(), pasta.Texto(), exportar, kData), Erro);
    EXPECT_FALSE(fs::exists(Documento()));
  }
  // The next run starts clean.
  EXPECT_EQ(Gerar(VisaoExemplo()).size(), 250u);
}

TEST_F(DocumentoRelatorio, AltitudeQueNaoEhNumeroRemoveODocumento) {
  auto visao = VisaoExemplo();
  // An empty altitude cannot be converted, so generation throws EConversao.
  visao.Altitude = "";
  EXPECT_THROW(GerarRelatorio(visao, pasta.Texto(), ExportadorFixo(), kData), EConversao);
  EXPECT_FALSE(fs::exists(Documento()));
}

}  // namespace
}  // namespace tormalis
