/*
 * Checks the CSV reader, separator detection and row formatter against small byte strings. Each
 * LerCsv case goes through a real file: Ler writes the bytes to a temporary folder and reads them
 * back, so the cases cover BOM, line-end and quoting handling as a file on disk would have them.
 * DetectarSeparador is tested on single lines, and FormatarLinhaCsv on the quoting it applies when
 * writing.
 */
#include <gtest/gtest.h>

#include "cli/Csv.h"
#include "model/Erros.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

// LerCsv runs while pasta is still alive, so the file exists during the read.
std::vector<LinhaCsv> Ler(const std::string& bytes) {
  teste::PastaTemporaria pasta;
  const auto arquivo = pasta.Caminho() / "entrada.csv";
  teste::EscreverArquivo(arquivo, bytes);
  return LerCsv(arquivo.string());
}

TEST(LerCsv, SeparadoresAspasELinhasEmBranco) {
  using L = std::vector<LinhaCsv>;
  struct {
    const char* bytes;
    L linhas;
  } casos[] = {
      {"a,b\n1,2\n", L{{"a", "b"}, {"1", "2"}}},
      {"a;b\r\n1;2\r\n", L{{"a", "b"}, {"1", "2"}}},
      {"a\tb\n1\t2", L{{"a", "b"}, {"1", "2"}}},
      {"\xEF\xBB\xBFnome,lat\nx,1\n", L{{"nome", "lat"}, {"x", "1"}}},
      {"a,b\n\n   \n1,2\n", L{{"a", "b"}, {"1", "2"}}},
      {"\"29\xC2\xB0" "41'00\"\"\",\"x, y\"\n", L{{"29\xC2\xB0" "41'00\"", "x, y"}}},
      {"a,,c\n", L{{"a", "", "c"}}},
      {"\"uma\nlinha\",2\n", L{{"uma\nlinha", "2"}}},
      // A seconds sign inside an unquoted field is part of it.
      {"x;29\xC2\xB0" "41'00\";53 48 00\n", L{{"x", "29\xC2\xB0" "41'00\"", "53 48 00"}}},
      {"29 41 00\",53\r\n", L{{"29 41 00\"", "53"}}},
      {"a,b\r", L{{"a", "b"}}},
      {"", L{}},
  };
  for (const auto& c : casos) EXPECT_EQ(Ler(c.bytes), c.linhas) << c.bytes;
}

// The quote after the seconds in "29 41 00\";53,5;1" opens no quoted field, so ';' wins two to
// one; with no separator, or an empty line, the answer is ','.
TEST(DetectarSeparador, OMaisFrequenteForaDeAspas) {
  struct {
    const char* linha;
    char separador;
  } casos[] = {{"a,b,c", ','}, {"a;b;c", ';'}, {"a\tb", '\t'}, {"a|b", '|'}, {"abc", ','},
               {"\"x;y;z\",a,b", ','}, {"29 41 00\";53,5;1", ';'}, {"", ','}};
  for (const auto& c : casos) EXPECT_EQ(DetectarSeparador(c.linha), c.separador) << c.linha;
}

TEST(LerCsv, ArquivoQueNaoExisteEhErro) {
  EXPECT_THROW(LerCsv("/nao/existe/entrada.csv"), Erro);
}

TEST(FormatarLinhaCsv, AspasSoOndePreciso) {
  // Only fields holding a separator, a quote or a newline are quoted, and quotes inside them are
  // doubled.
  EXPECT_EQ(FormatarLinhaCsv({"a", "", "b c"}), "a,,b c");
  EXPECT_EQ(FormatarLinhaCsv({"x, y", "29\xC2\xB0" "41'00\"", "l1\nl2"}),
            "\"x, y\",\"29\xC2\xB0" "41'00\"\"\",\"l1\nl2\"");
}

}  // namespace
}  // namespace tormalis
