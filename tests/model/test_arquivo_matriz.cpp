// SPDX-License-Identifier: GPL-3.0-or-later
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "base/ImagemArquivo.h"
#include "model/ArquivoMatriz.h"
#include "tests/support/PastaTemporaria.h"

using namespace tormalis;

namespace {

// Sixty-four digits in a row. In the long-run cases the 65th character starts a new token, so
// "1…15" reads as the 64-digit number followed by 5, and "1…1x" leaves 'x' to fail alone.
const std::string kSessentaEQuatroUns(64, '1');

// One reading case: the text, the matrices expected from successive LerMatriz calls on one reader,
// and whether ChegouAoFim is true after the last of them.
struct CasoLeitura {
  const char* nome;
  std::string texto;
  std::vector<Matrix> esperado;  // the matrices read one after the other
  bool chegaAoFim;               // a read met the end of the file
};

}  // namespace

// Counts are truncated toward zero, so "2.7 1.2" gives 2 × 1 and "-0.5" gives 0. Values missing at
// the end of the file, or after code 26, read as 0. A read past that end yields an empty matrix.
TEST(LerMatriz, LeOFormatoDeTexto) {
  const std::vector<CasoLeitura> casos = {
      {"header with a comment", "2 3 linhas e colunas\n1 2 3\n4 5 6\n", {{{1, 2, 3}, {4, 5, 6}}}, false},
      {"counts truncated", "2.7 1.2\n5\n6\n", {{{5}, {6}}}, false},
      {"one value per line", "2 3\n1\n2\n3\n4\n5\n6\n", {{{1, 2, 3}, {4, 5, 6}}}, false},
      {"all values on one line", "2 3\n1 2 3 4 5 6", {{{1, 2, 3}, {4, 5, 6}}}, false},
      {"values on the header line are skipped", "2 2 9 9\n1 2\n3 4\n", {{{1, 2}, {3, 4}}}, false},
      {"exponent and bare point forms", "1 5\n1.5E-3 -2e+01 .5 5. +7\n", {{{1.5e-3, -20, 0.5, 5, 7}}}, false},
      {"any control character separates",
       "1 3\n1\t2\x01"
       "3\f",
       {{{1, 2, 3}}},
       false},
      {"CR LF ends a line", "1 2\r\n7 8\r\n", {{{7, 8}}}, false},
      {"a lone CR does not end the line", "1 2\r7 8\n9 10\n", {{{9, 10}}}, false},
      {"code 26 ends the file", "1 3\n1 2\x1A 3\n1 1\n4\n", {{{1, 2, 0}}, {}}, true},
      {"file ending early reads zeros", "2 2\n1 2 3", {{{1, 2}, {3, 0}}, {}}, true},
      {"a size well within the file's reach", "2 2\n", {{{0, 0}, {0, 0}}}, true},
      {"empty file gives 0 x 0", "", {{}}, true},
      {"matrices follow each other", "1 1\n5\n1 2 x\n6 7\n", {{{5}}, {{6, 7}}}, false},
      {"zero columns leave empty rows", "2 0\n0 5\n", {{{}, {}}, {}}, false},
      {"a count of -0.5 truncates to 0", "-0.5 2\n", {{}}, false},
      {"run of 64 characters is cut",
       "1 2\n" + kSessentaEQuatroUns + "5\n",
       {{{std::stod(kSessentaEQuatroUns), 5}}},
       false},
  };
  // Each case gets a fresh reader. LerMatriz returns the matrix it filled, so the returned address
  // must be m's own.
  for (const auto& c : casos) {
    ArquivoMatriz arquivo(c.texto);
    for (size_t k = 0; k < c.esperado.size(); ++k) {
      TMatriz m;
      EXPECT_EQ(&arquivo.LerMatriz(m), &m);
      EXPECT_EQ(m.Elementos, c.esperado[k]) << c.nome << ", matrix " << k;
    }
    EXPECT_EQ(arquivo.ChegouAoFim(), c.chegaAoFim) << c.nome;
  }
}

// Each malformed text must throw EMatrizInvalida with the line where reading stopped and the
// reason text. Lines are counted from 1, a CR LF counts once, and sizes the file cannot hold are
// refused on the header line before any value is read.
TEST(LerMatriz, ParaNoDanoComLinhaETexto) {
  struct Caso {
    const char* nome;
    std::string texto;
    int linha;
    std::string motivo;
  };
  const Caso casos[] = {
      {"decimal comma", "2 1\n1\n0,5\n", 3, "n\xFAmero inv\xE1lido '0,5'"},
      {"lone minus", "1 1\n-\n", 2, "n\xFAmero inv\xE1lido '-'"},
      {"lone plus", "1 1\n +", 2, "n\xFAmero inv\xE1lido '+'"},
      {"exponent without digits", "1 1\n2e\n", 2, "n\xFAmero inv\xE1lido '2e'"},
      {"letters after blank lines", "1 2\n\n\n5 x7\n", 4, "n\xFAmero inv\xE1lido 'x7'"},
      {"lines counted over CR LF", "1 2\r\n\r\n5 ;\r\n", 3, "n\xFAmero inv\xE1lido ';'"},
      {"remainder of a long run", "1 2\n" + kSessentaEQuatroUns + "x\n", 2, "n\xFAmero inv\xE1lido 'x'"},
      {"byte above 127", "1 1\n\xE9\n", 2, "n\xFAmero inv\xE1lido '\xE9'"},
      {"bad header", "a 1\n", 1, "n\xFAmero inv\xE1lido 'a'"},
      {"negative rows", "-1 2\n", 1, "tamanho negativo '-1'"},
      {"negative columns", "\n1 -3.5\n", 2, "tamanho negativo '-3.5'"},
      {"count beyond 32 bits", "3e9 1\n", 1, "tamanho fora do intervalo '3e9'"},
      {"value overflowing a double", "1 1\n1e400\n", 2, "n\xFAmero fora do intervalo '1e400'"},
      {"a value moved to the next row's line", "2 2\n1\n2 3\n4\n", 2,
       "a linha da matriz 2 \xD7 2 n\xE3o tem 2 valores (um valor a mais ou a menos desloca todos os "
       "seguintes)"},
      {"a row one value short", "2 3\n1 2 3\n4 5\n6\n", 3,
       "a linha da matriz 2 \xD7 3 n\xE3o tem 3 valores (um valor a mais ou a menos desloca todos os "
       "seguintes)"},
      {"rows the file cannot hold", "1000000000 1\n5\n", 1,
       "tamanho 1000000000 \xD7 1 maior do que o arquivo comporta"},
      {"elements the file cannot hold", "100000 100000\n", 1,
       "tamanho 100000 \xD7 100000 maior do que o arquivo comporta"},
      {"empty rows the file cannot hold", "2000000000 0\n", 1,
       "tamanho 2000000000 \xD7 0 maior do que o arquivo comporta"},
  };
  // Reaching the line after LerMatriz means no exception was thrown, which is recorded as a
  // failure under the case's name.
  for (const auto& c : casos) {
    ArquivoMatriz arquivo(c.texto);
    TMatriz m;
    try {
      arquivo.LerMatriz(m);
      ADD_FAILURE() << c.nome;
    } catch (const EMatrizInvalida& e) {
      EXPECT_EQ(e.Linha(), c.linha) << c.nome;
      EXPECT_EQ(e.Motivo(), c.motivo) << c.nome;
    }
  }
}

// A fixed seed keeps the 20000 random decimals the same on every run.
TEST(LerMatriz, TodoDecimalLidoComoFromCharsOLe) {
  // Short decimals take a quicker road than from_chars; both must agree.
  std::mt19937 gerador(3);
  std::uniform_int_distribution<int> digito(0, 9), quantos(1, 18), moeda(0, 1);
  std::vector<std::string> textos;
  // Each text has an optional minus sign and 1 to 18 digits. The point goes before digit number
  // ponto: -1 leaves no point, and ponto equal to total puts it last. For example, total 3 with
  // ponto 3 gives "123.".
  for (int n = 0; n < 20000; ++n) {
    std::string t = moeda(gerador) ? "-" : "";
    const int total = quantos(gerador);
    const int ponto = std::uniform_int_distribution<int>(-1, total)(gerador);
    for (int i = 0; i < total; ++i) {
      if (i == ponto) t += '.';
      t += char('0' + digito(gerador));
    }
    if (ponto == total) t += '.';
    textos.push_back(t);
  }
  // All values form a single row, separated at random by a space or a CR LF, so both separators
  // are read.
  std::string arquivo = "1 " + std::to_string(textos.size()) + "\n";
  for (const auto& t : textos) arquivo += t + (moeda(gerador) ? " " : "\r\n");
  ArquivoMatriz leitor(arquivo);
  TMatriz m;
  leitor.LerMatriz(m);
  for (size_t i = 0; i < textos.size(); ++i) {
    double esperado = 0;
    std::from_chars(textos[i].data(), textos[i].data() + textos[i].size(), esperado);
    // The doubles are compared bit for bit, so a difference in the last rounded bit fails the
    // test.
    ASSERT_EQ(std::bit_cast<uint64_t>(m.Elementos[0][i]), std::bit_cast<uint64_t>(esperado)) << textos[i];
  }
}

// LinhaDoQueSobra gives the line of the first token left after the last read. It is nullopt when
// only blanks and line ends remain, or when code 26 precedes the rest.
TEST(LerMatriz, OQueSobraDepoisDaUltimaMatrizTemLinha) {
  struct Caso {
    const char* nome;
    std::string texto;
    std::optional<int> linha;
  };
  const Caso casos[] = {
      {"nothing after", "1 2\n1 2\n", std::nullopt},
      {"blank lines after", "1 2\n1 2\n\n \r\n", std::nullopt},
      {"code 26 ends it", "1 2\n1 2\n\x1A 7 7", std::nullopt},
      {"numbers after", "1 2\n1 2\n\n3 4\n", 4},
      {"a value too many on the row", "1 2\n1 2 3\n", 2},
  };
  for (const Caso& c : casos) {
    ArquivoMatriz arquivo(c.texto);
    TMatriz m;
    arquivo.LerMatriz(m);
    EXPECT_EQ(arquivo.LinhaDoQueSobra(), c.linha) << c.nome;
  }
}

// A failed read keeps what it already stored: the first row holds 3 and 4, and the row after the
// bad token stays at zero.
TEST(LerMatriz, ValoresLidosAntesDaFalhaFicam) {
  ArquivoMatriz arquivo("2 2\n3 4\nabc\n");
  TMatriz m;
  EXPECT_THROW(arquivo.LerMatriz(m), EMatrizInvalida);
  EXPECT_EQ(m.Elementos, (Matrix{{3, 4}, {0, 0}}));
}

// TextoMatriz writes a "rows cols" header followed by values that read back as the very same
// doubles, negative zero, a denormal and the most negative finite double included. An empty matrix
// appended after it reads as 0 × 0 without ChegouAoFim becoming true.
TEST(TextoMatriz, LeDeVoltaOsMesmosDoubles) {
  TMatriz m;
  m.Elementos = {{0.1, -0.0, 1.0 / 3.0},
                 {1e-300, -1.7976931348623157e308, 123456789.125},
                 {std::numeric_limits<double>::denorm_min(), 350, -9999}};
  const std::string texto = TextoMatriz(m);
  EXPECT_EQ(texto.substr(0, 4), "3 3\n");
  ArquivoMatriz arquivo(texto + TextoMatriz(TMatriz()));
  TMatriz lida, vazia;
  arquivo.LerMatriz(lida);
  arquivo.LerMatriz(vazia);
  EXPECT_EQ(lida.Elementos, m.Elementos);
  EXPECT_TRUE(std::signbit(lida.Elementos[0][1]));
  EXPECT_EQ(vazia.NumLinhas(), 0);
  EXPECT_FALSE(arquivo.ChegouAoFim());
}

// Jagged rows and non-finite values throw Erro instead of producing text that would not read back.
TEST(TextoMatriz, RecusaOQueNaoSeLeriaDeVolta) {
  TMatriz irregular, infinita;
  irregular.Elementos = {{1, 2}, {3}};
  infinita.Elementos = {{std::numeric_limits<double>::infinity()}};
  EXPECT_THROW(TextoMatriz(irregular), Erro);
  EXPECT_THROW(TextoMatriz(infinita), Erro);
}

// EscreverMatrizes writes each matrix in turn in the text format. The I/O errors carry the system
// code: ENOENT for a missing file or folder, and EISDIR when a directory is read as a file.
TEST(ImagemArquivo, GravaLeEInformaOCodigoDoSistema) {
  teste::PastaTemporaria pasta;
  const std::string caminho = pasta.Texto() + "m.txt";
  TMatriz a, b;
  a.Elementos = {{1, 2}};
  b.Elementos = {{3}};
  EscreverMatrizes(caminho, {&a, &b});
  // Matrix a becomes "1 2" then "1 2", and b becomes "1 1" then "3", one after the other in the
  // same file.
  EXPECT_EQ(LerImagemArquivo(caminho), "1 2\n1 2\n1 1\n3\n");

  struct Caso {
    std::string caminho;
    int codigo;
  };
  for (const auto& c : {Caso{pasta.Texto() + "falta.txt", ENOENT}, Caso{pasta.Texto(), EISDIR}}) {
    try {
      LerImagemArquivo(c.caminho);
      ADD_FAILURE() << c.caminho;
    } catch (const EEntradaSaida& e) {
      EXPECT_EQ(e.Codigo(), c.codigo) << c.caminho;
    }
  }
  try {
    EscreverMatrizes(pasta.Texto() + "sem/pasta.txt", {&a});
    ADD_FAILURE();
  } catch (const EEntradaSaida& e) {
    EXPECT_EQ(e.Codigo(), ENOENT);
  }
}
