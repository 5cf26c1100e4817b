// SPDX-License-Identifier: GPL-3.0-or-later
// The one CSV reader and the CSV row writer.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "leitura/Csv.h"

namespace tormalis {
namespace {

using L = std::vector<LinhaCsv>;

// This helper keeps only the fields of each record, dropping line numbers and error texts, so a
// whole read can be compared with one EXPECT_EQ. By default the separator is detected from the
// input.
std::vector<LinhaCsv> Campos(std::string_view texto, OpcoesCsv opcoes = {}) {
  std::vector<LinhaCsv> linhas;
  for (const RegistroCsv& r : LerRegistrosCsv(texto, opcoes)) linhas.push_back(r.campos);
  return linhas;
}

// One reading case: a label, the raw input bytes, and the rows of fields expected from them.
struct CasoLeitura {
  const char* nome;
  std::string bytes;
  L linhas;
};

// Prints only the label, so raw bytes with line breaks stay out of test names and logs.
void PrintTo(const CasoLeitura& c, std::ostream* saida) { *saida << c.nome; }

class LeituraCsv : public testing::TestWithParam<CasoLeitura> {};

// Fields are compared for the whole input at once, so an extra, missing or merged row fails the
// case.
TEST_P(LeituraCsv, DaOsCampos) { EXPECT_EQ(Campos(GetParam().bytes), GetParam().linhas) << GetParam().bytes; }

// Comma, semicolon and tab are each detected from the input. CR, LF and CRLF all end a row. A
// leading byte order mark is dropped. Rows that are empty, blank or only a separator are dropped.
// Inside quotes, a doubled quote gives one quote, and line breaks (including CRLF) are kept. In
// unquoted fields a quote is an ordinary character, so a seconds sign typed after a coordinate
// stays in the field.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeituraCsv,
    testing::Values(
        CasoLeitura{"Virgulas", "a,b\n1,2\n", L{{"a", "b"}, {"1", "2"}}},
        CasoLeitura{"PontoEVirgulaCrLf", "a;b\r\n1;2\r\n", L{{"a", "b"}, {"1", "2"}}},
        CasoLeitura{"Tabulacao", "a\tb\n1\t2", L{{"a", "b"}, {"1", "2"}}},
        CasoLeitura{"SoCr", "a,b\r1,2\r3,4", L{{"a", "b"}, {"1", "2"}, {"3", "4"}}},
        CasoLeitura{"MarcaDeOrdem", "\xEF\xBB\xBFnome,lat\nx,1\n", L{{"nome", "lat"}, {"x", "1"}}},
        CasoLeitura{"LinhasEmBranco", "a,b\n\n   \n,\n1,2\n", L{{"a", "b"}, {"1", "2"}}},
        CasoLeitura{"Aspas",
                    "\"29\xC2\xB0"
                    "41'00\"\"\",\"x, y\"\n",
                    L{{"29\xC2\xB0"
                       "41'00\"",
                       "x, y"}}},
        CasoLeitura{"CampoVazio", "a,,c\n", L{{"a", "", "c"}}},
        CasoLeitura{"QuebraDentroDeAspas", "\"uma\nlinha\",2\n", L{{"uma\nlinha", "2"}}},
        CasoLeitura{"CrDentroDeAspas", "\"uma\r\nlinha\",2\r3,4", L{{"uma\r\nlinha", "2"}, {"3", "4"}}},
        // A seconds sign inside an unquoted field is part of it.
        CasoLeitura{"SegundosSemAspas",
                    "x;29\xC2\xB0"
                    "41'00\";53 48 00\n",
                    L{{"x",
                       "29\xC2\xB0"
                       "41'00\"",
                       "53 48 00"}}},
        CasoLeitura{"AspaNoFim", "29 41 00\",53\r\n", L{{"29 41 00\"", "53"}}},
        CasoLeitura{"AspaNoMeio", "a\"b,c\n", L{{"a\"b", "c"}}},
        CasoLeitura{"CrNoFim", "a,b\r", L{{"a", "b"}}}, CasoLeitura{"Nada", "", L{}}),
    [](const testing::TestParamInfo<CasoLeitura>& info) { return std::string(info.param.nome); });

// An unclosed quote costs only its own record. The reader resumes at the next physical line
// instead of swallowing the rest of the file. The error record has no fields, and line numbers are
// 1-based and count the header line.
TEST(LeituraCsv, AspasNaoFechadasCustamUmRegistroNomeandoALinha) {
  const auto registros = LerRegistrosCsv("nome,lat,lon\nA,29,53\n\"B,29,53\nC,30,54\nD,31,55\n");
  ASSERT_EQ(registros.size(), 5u);
  EXPECT_EQ(registros[1].campos, (LinhaCsv{"A", "29", "53"}));
  EXPECT_EQ(registros[2].linha, 3u);
  EXPECT_TRUE(registros[2].campos.empty());
  EXPECT_EQ(registros[2].erro, "linha 3: aspas abertas e n\xE3o fechadas");
  EXPECT_EQ(registros[3].linha, 4u);
  EXPECT_EQ(registros[3].campos, (LinhaCsv{"C", "30", "54"}));
  EXPECT_EQ(registros[4].linha, 5u);
  EXPECT_EQ(registros[4].campos, (LinhaCsv{"D", "31", "55"}));
}

TEST(LeituraCsv, NumeraAsLinhasComQualquerFimDeLinha) {
  const auto registros = LerRegistrosCsv("a\r\n\"b\nb\"\rc\n\nd");
  ASSERT_EQ(registros.size(), 4u);
  EXPECT_EQ(registros[0].linha, 1u);
  EXPECT_EQ(registros[1].linha, 2u);
  EXPECT_EQ(registros[2].linha, 4u);
  EXPECT_EQ(registros[3].linha, 6u);
}

// This row has 5×kMaximoColunasCsv+1 fields. Its record keeps only the error, so an oversized row
// is not held in memory. Reading then continues normally with the next line.
TEST(LeituraCsv, ColunasDemaisSaoUmErroSemGuardarOsCampos) {
  const std::string largo(5 * kMaximoColunasCsv, ',');
  const auto registros = LerRegistrosCsv("a,b\n" + largo + "x\n1,2\n");
  ASSERT_EQ(registros.size(), 3u);
  EXPECT_EQ(registros[1].erro, "linha 2: mais de 1000 colunas");
  EXPECT_TRUE(registros[1].campos.empty());
  EXPECT_EQ(registros[2].campos, (LinhaCsv{"1", "2"}));
}

// The options are given by position: the separator, then a flag that skips lines starting with
// '#', then a flag that keeps empty rows. A fixed comma means ';' is not detected. With empty rows
// kept, an empty line becomes one empty field.
TEST(LeituraCsv, OpcoesDoLeitor) {
  EXPECT_EQ(Campos("# tabela\nx,1\n#,2\n", {',', true, false}), (L{{"x", "1"}}));
  EXPECT_EQ(Campos("a;b,c\n", {',', false, false}), (L{{"a;b", "c"}}));
  EXPECT_EQ(Campos(",\n\n", {',', false, true}), (L{{"", ""}, {""}}));
}

// A quote only opens quoted text at the start of a field. In "29 41 00\";53,5;1", two semicolons
// therefore beat one comma. Comma is the fallback when no candidate appears or the line is empty.
TEST(DetectarSeparador, OMaisFrequenteForaDeAspas) {
  struct {
    const char* linha;
    char separador;
  } casos[] = {{"a,b,c", ','},
               {"a;b;c", ';'},
               {"a\tb", '\t'},
               {"a|b", '|'},
               {"abc", ','},
               {"\"x;y;z\",a,b", ','},
               {"29 41 00\";53,5;1", ';'},
               {"", ','}};
  for (const auto& c : casos) EXPECT_EQ(DetectarSeparador(c.linha), c.separador) << c.linha;
}

// A field is quoted only when it holds the separator, a quote, or a line break, and inner quotes
// are doubled. Spaces and empty fields are written bare.
TEST(FormatarLinhaCsv, AspasSoOndePreciso) {
  EXPECT_EQ(FormatarLinhaCsv({"a", "", "b c"}), "a,,b c");
  EXPECT_EQ(FormatarLinhaCsv({"x, y",
                              "29\xC2\xB0"
                              "41'00\"",
                              "l1\nl2"}),
            "\"x, y\",\"29\xC2\xB0"
            "41'00\"\"\",\"l1\nl2\"");
}

// The usual spreadsheet-safety rule: a text that a spreadsheet would run as
// a formula gets an apostrophe; numbers stay numbers.
TEST(FormatarLinhaCsv, FormulasViramTextoENumerosFicam) {
  // A leading =, +, @, -, tab or CR gets an apostrophe unless the whole field reads as a number,
  // so "-29.6833", "+3", "-1e-05" and "-3,5" stay unmarked. "-29 41 00" is not a number because of
  // its spaces. The apostrophe goes inside the quotes when quoting is also needed, and only the
  // first character counts, so "a=b" is untouched.
  struct {
    const char* campo;
    const char* saida;
  } casos[] = {
      {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
      {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
      {"@SUM(1+1)", "'@SUM(1+1)"},
      {"-2+3", "'-2+3"},
      {"\tx", "'\tx"},
      {"\rx", "\"'\rx\""},
      {"-29 41 00", "'-29 41 00"},
      {"-29.6833", "-29.6833"},
      {"+3", "+3"},
      {"-1e-05", "-1e-05"},
      {"-3,5", "\"-3,5\""},
      {"1234.5", "1234.5"},
      {"Santa Maria", "Santa Maria"},
      {"a=b", "a=b"},
  };
  // Each field is formatted alone, so the expected output is exactly one field's encoding.
  for (const auto& c : casos) EXPECT_EQ(FormatarLinhaCsv({c.campo}), c.saida) << c.campo;
}

// Planilha starts with the same three bytes the reader drops in the MarcaDeOrdem case. It turns a
// decimal point into a comma but leaves exponent form alone, separates with ';' and ends rows with
// CRLF. Quoting follows the separator in use. The default format has no prefix, keeps the point,
// separates with ',' and ends rows with LF.
TEST(FormatoCsv, PlanilhaComPontoEVirgulaVirgulaDecimalMarcaECrLf) {
  const FormatoCsv planilha = FormatoCsv::Planilha();
  EXPECT_EQ(planilha.Inicio(), "\xEF\xBB\xBF");
  EXPECT_EQ(planilha.Numero("580.2492031360241"), "580,2492031360241");
  EXPECT_EQ(planilha.Numero("1e-05"), "1e-05");
  // A comma needs no quotes any more; a semicolon does.
  EXPECT_EQ(planilha.Linha({"x, y", "a;b", "-3,5", "S\xC3\xA3o Gabriel"}),
            "x, y;\"a;b\";-3,5;S\xC3\xA3o Gabriel\r\n");
  const FormatoCsv padrao;
  EXPECT_EQ(padrao.Inicio(), "");
  EXPECT_EQ(padrao.Numero("580.25"), "580.25");
  EXPECT_EQ(padrao.Linha({"x, y", "a;b"}), "\"x, y\",a;b\n");
}

// One encoding case: a label, raw bytes, and whether those bytes are well-formed UTF-8.
struct CasoUtf8 {
  const char* nome;
  std::string bytes;
  bool valido;
};

class CasosUtf8 : public testing::TestWithParam<CasoUtf8> {};

// Utf8Valido must classify the raw bytes, and TextoUtf8 must always return valid UTF-8. Valid
// input passes through unchanged, while invalid input is taken as Windows-1252 and converted. The
// invalid rows cover a cut sequence, an overlong form, a surrogate, and a code point beyond the
// Unicode range.
TEST_P(CasosUtf8, ValidoOuTomadoPorWindows1252) {
  const CasoUtf8& c = GetParam();
  EXPECT_EQ(Utf8Valido(c.bytes), c.valido);
  const std::string texto = TextoUtf8(c.bytes);
  EXPECT_TRUE(Utf8Valido(texto));
  if (c.valido) {
    EXPECT_EQ(texto, c.bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, CasosUtf8,
                         testing::Values(CasoUtf8{"Ascii", "nome;lat\r\n", true},
                                         CasoUtf8{"AcentosUtf8",
                                                  "S\xC3\xA3o Gabriel;29\xC2\xB0"
                                                  "41'",
                                                  true},
                                         CasoUtf8{"QuatroBytes", "\xF0\x9F\x8C\xA7", true},
                                         CasoUtf8{"AcentosWindows1252",
                                                  "S\xE3o Gabriel;29\xB0"
                                                  "41'",
                                                  false},
                                         CasoUtf8{"Cortado", "S\xC3", false},
                                         CasoUtf8{"FormaLonga", "\xC0\xAF", false},
                                         CasoUtf8{"Substituto", "\xED\xA0\x80", false},
                                         CasoUtf8{"AlemDoUnicode", "\xF4\x90\x80\x80", false}),
                         [](const testing::TestParamInfo<CasoUtf8>& info) {
                           return std::string(info.param.nome);
                         });

// The converted text must equal the AcentosUtf8 bytes, so the same name and sign read the same
// whichever encoding the file used.
TEST(TextoUtf8, Windows1252ViraUtf8) {
  EXPECT_EQ(TextoUtf8("S\xE3o Gabriel;29\xB0"
                      "41'"),
            "S\xC3\xA3o Gabriel;29\xC2\xB0"
            "41'");
}

}  // namespace
}  // namespace tormalis
