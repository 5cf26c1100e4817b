// SPDX-License-Identifier: GPL-3.0-or-later
// The values of a point as tables for other programs, read back as a
// spreadsheet set to Brazilian Portuguese reads them.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "leitura/Csv.h"
#include "leitura/Proveniencia.h"
#include "model/Bandas.h"
#include "query_core/ValoresConsulta.h"

namespace tormalis {
namespace {

// A named demonstration set whose name needs quoting in a CSV file.
ProvenienciaSaida ProvenienciaExemplo() {
  // Checks the three exports of a point's table, 13 periods of four values each: TextoValores'
  // tab-separated text, DocumentoCsvValores in its plain and spreadsheet forms, and HtmlValores.
  // Each output is parsed back with small helpers (Dividir, NumeroBrasileiro, LerRegistrosCsv) and
  // compared with Tabela's values and ProvenienciaExemplo's provenance. The text and HTML are held
  // to the rounding the window shows, while the spreadsheet CSV must give back every digit.
  // CasosLugar then adds a place and checks that each output names it, with the table otherwise
  // unchanged.
  ProvenienciaSaida p;
  // The name holds ';', double quotes and ',' so that the CSV writer has to quote the field and
  // double the quotes.
  p.redes.nome = "Demonstra\xE7\xE3o 2; \"ensaio\", RS";
  p.redes.demonstracao = true;
  // 64 characters. The text form shows only the first 12 ("sha256 aaaaaaaaaaaa"); the CSV carries
  // it whole.
  p.redes.soma = std::string(32, 'a') + std::string(32, '0');
  p.versao = "9.8";
  return p;
}

// Values with many digits, thousands and a negative one.
TabelaErosividade Tabela() {
  TabelaErosividade t{};
  // KE>25 columns 0 and 1 get 10 × (month + 1) + 1/3 and EI30 columns 2 and 3 get 100 × (month +
  // 1) + 1/3. For example, i = 5 (month 1, column 1) gives 20.333…, and i = 2 gives 100.333….
  for (std::size_t i = 0; i < 48; ++i) t[i] = (i % 4 < 2 ? 10.0 : 100.0) * (i / 4 + 1) + 1.0 / 3.0;
  // Index 26 is period 6, column 2 (EI30 F). Rounded to the unit with a thousands point, it reads
  // "1.235".
  t[4 * 6 + 2] = 1234.567;
  // Index 28 is period 7, column 0. To the hundredth it reads "-0,13".
  t[4 * 7 + 0] = -0.126;
  // Entries 0–47 are summed into 48–51, the annual period 12, after the two overrides so that they
  // count in the sums.
  for (std::size_t i = 0; i < 48; ++i) t[48 + i % 4] += t[i];
  return t;
}

std::vector<std::string> Dividir(const std::string& texto, char separador) {
  // Starts with one empty part, so "" gives {""} and "a\tb\t" gives {"a", "b", ""}. Empty fields
  // are kept, so a field count checks every separator.
  std::vector<std::string> partes(1);
  for (char c : texto) {
    if (c == separador)
      partes.emplace_back();
    else
      partes.back().push_back(c);
  }
  return partes;
}

// A number typed into a Brazilian spreadsheet: "." groups thousands, ","
// is the decimal separator.
double NumeroBrasileiro(std::string texto) {
  std::string limpo;
  // Drops '.' and turns ',' into '.': "1.235" becomes "1235" and "-0,13" becomes "-0.13".
  for (char c : texto) limpo += c == '.' ? std::string() : c == ',' ? std::string(".") : std::string(1, c);
  char* fim = nullptr;
  const double valor = std::strtod(limpo.c_str(), &fim);
  // strtod must consume the whole text. Any leftover character fails the test, reporting the text
  // as it was received.
  EXPECT_EQ(*fim, '\0') << texto;
  return valor;
}

TEST(ValoresConsulta, TextoParaColarVoltaComoNumerosDaJanela) {
  const TabelaErosividade t = Tabela();
  std::string texto = TextoValores(t, ProvenienciaExemplo());
  ASSERT_EQ(texto.back(), '\n');
  // Without the final newline, splitting would add an empty 16th line.
  texto.pop_back();
  const std::vector<std::string> linhas = Dividir(texto, '\n');
  // A header, 13 period rows and the provenance line.
  ASSERT_EQ(linhas.size(), 15u);
  // Below the table, the line that names the networks and the program.
  EXPECT_EQ(linhas[14],
            "Redes: Demonstra\xC3\xA7\xC3\xA3o 2; \"ensaio\", RS (sha256 aaaaaaaaaaaa), conjunto de "
            "demonstra\xC3\xA7\xC3\xA3o \xC2\xB7 Tormalis RS 9.8");
  EXPECT_EQ(linhas[0], "M\xC3\xAAs\tKE>25 (F)\tKE>25 (W&M)\tEI30 (F)\tEI30 (W&M)");
  for (int periodo = 0; periodo < 13; ++periodo) {
    const std::vector<std::string> campos = Dividir(linhas[static_cast<std::size_t>(periodo) + 1], '\t');
    ASSERT_EQ(campos.size(), 5u);
    EXPECT_EQ(campos[0], periodo == 2 ? "Mar\xC3\xA7o" : NomesMeses[static_cast<std::size_t>(periodo)]);
    for (int q = 0; q < 4; ++q) {
      // As the boxes show it: KE>25 to the hundredth, EI30 to the unit.
      const double valor = t[static_cast<std::size_t>(IndiceBanda(periodo, q))];
      // Half a unit of the last shown place; the extra 1e-9 admits an exact half that was lost to
      // binary rounding.
      const double tolerancia = q < 2 ? 0.005 : 0.5;
      EXPECT_NEAR(NumeroBrasileiro(campos[static_cast<std::size_t>(q) + 1]), valor, tolerancia + 1e-9)
          << campos[static_cast<std::size_t>(q) + 1];
    }
  }
  EXPECT_EQ(Dividir(linhas[7 + 1], '\t')[1], "-0,13");
  EXPECT_EQ(Dividir(linhas[6 + 1], '\t')[3], "1.235");
}

TEST(ValoresConsulta, CsvDePlanilhaVoltaComTodosOsDigitos) {
  const TabelaErosividade t = Tabela();
  const std::string documento = DocumentoCsvValores(t, false, FormatoCsv::Planilha(), ProvenienciaExemplo());
  // The UTF-8 byte order mark, followed later by CR LF line ends.
  ASSERT_EQ(documento.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(documento.find("\r\n"), std::string::npos);
  const std::vector<RegistroCsv> registros = LerRegistrosCsv(documento);
  // A header plus 13 periods.
  ASSERT_EQ(registros.size(), 14u);
  EXPECT_EQ(registros[0].campos,
            (LinhaCsv{"mes", "ke25_f", "ke25_wm", "ei30_f", "ei30_wm", "situacao", "conjunto_redes",
                      "demonstracao_redes", "sha256_redes", "versao_tormalis"}));
  for (int periodo = 0; periodo < 13; ++periodo) {
    const LinhaCsv& campos = registros[static_cast<std::size_t>(periodo) + 1].campos;
    ASSERT_EQ(campos.size(), 10u);
    EXPECT_EQ(campos[5], "ok");
    // The name read back whole, separator and quotes included.
    EXPECT_EQ(LinhaCsv(campos.begin() + 6, campos.end()),
              (LinhaCsv{"Demonstra\xC3\xA7\xC3\xA3o 2; \"ensaio\", RS", "sim",
                        ProvenienciaExemplo().redes.soma, "9.8"}));
    for (int q = 0; q < 4; ++q) {
      std::string numero = campos[static_cast<std::size_t>(q) + 1];
      // No '.' at all: since NumeroBrasileiro treats '.' as a thousands point, this also shows
      // that nothing is grouped. The exact comparison that follows then needs a round-trip count
      // of digits.
      EXPECT_EQ(numero.find('.'), std::string::npos) << numero;
      EXPECT_EQ(NumeroBrasileiro(numero), t[static_cast<std::size_t>(IndiceBanda(periodo, q))]);
    }
  }
  // The plain form is the command line's: the same rows, commas, points.
  EXPECT_EQ(DocumentoCsvValores(t, false, FormatoCsv{}, ProvenienciaExemplo()).substr(0, 108),
            "mes,ke25_f,ke25_wm,ei30_f,ei30_wm,situacao,conjunto_redes,demonstracao_redes,sha256_redes,"
            "versao_tormalis\nJa");
}

TEST(ValoresConsulta, CsvNaLagoaSemValores) {
  TabelaErosividade zeros{};
  ProvenienciaSaida semNome;
  semNome.redes.soma = std::string(64, 'f');
  semNome.versao = "0.1";
  for (const RegistroCsv& r : LerRegistrosCsv(DocumentoCsvValores(zeros, true, FormatoCsv{}, semNome))) {
    if (r.linha == 1) continue;
    EXPECT_EQ(r.campos, (LinhaCsv{r.campos[0], "", "", "", "", "lagoa", "", "desconhecido",
                                  std::string(64, 'f'), "0.1"}));
  }
}

TEST(ValoresConsulta, HtmlComUmaLinhaPorPeriodo) {
  ProvenienciaSaida p = ProvenienciaExemplo();
  // '<', '>' and '&' check that provenance is escaped in the HTML.
  p.redes.nome = "A<b>&c";
  const std::string html = HtmlValores(Tabela(), p);
  std::size_t linhas = 0;
  // Each search resumes one character past the last match. 14 rows is a header plus 13 periods.
  for (std::size_t p = html.find("<tr>"); p != std::string::npos; p = html.find("<tr>", p + 1)) ++linhas;
  EXPECT_EQ(linhas, 14u);
  EXPECT_NE(html.find("<th>KE&gt;25 (W&amp;M)</th>"), std::string::npos);
  EXPECT_NE(html.find("<td>Mar\xC3\xA7o</td>"), std::string::npos);
  EXPECT_NE(html.find("<td>1.235</td>"), std::string::npos);
  EXPECT_NE(html.find("</table>\n<p>Redes: A&lt;b&gt;&amp;c (sha256 aaaaaaaaaaaa), "), std::string::npos)
      << html;
}

// The values out of the window name their place: a table copied or saved
// alone says nothing of where it was computed.
struct CasoLugar {
  const char* nome;
  // An empty altitude marks the lagoon case.
  LugarValores lugar;
  const char* texto;  // TextoLugar
};

class CasosLugar : public ::testing::TestWithParam<CasoLugar> {};

TEST_P(CasosLugar, CadaSaidaNomeiaOLugar) {
  const LugarValores& lugar = GetParam().lugar;
  EXPECT_EQ(TextoLugar(lugar), GetParam().texto);
  // The copied text opens with it, the table below unchanged.
  const std::string copiado = TextoValores(Tabela(), ProvenienciaExemplo(), &lugar);
  // The place line, a blank line, then exactly the text produced without a place.
  EXPECT_EQ(copiado, std::string(GetParam().texto) + "\n\n" + TextoValores(Tabela(), ProvenienciaExemplo()));
  EXPECT_NE(HtmlValores(Tabela(), ProvenienciaExemplo(), &lugar).find("<p>"), std::string::npos);
  // The CSV file: the place's columns last, the same on every row.
  const bool lagoa = lugar.altitude.empty();
  // Six place fields. The two decimal numbers are given already written and must come back
  // verbatim on every row.
  const LinhaCsv campos = {lugar.municipio, "-28,66",        "-56,004",
                           lugar.latitude,  lugar.longitude, lugar.altitude};
  const std::vector<RegistroCsv> registros = LerRegistrosCsv(
      DocumentoCsvValores(Tabela(), lagoa, FormatoCsv::Planilha(), ProvenienciaExemplo(), &campos));
  ASSERT_EQ(registros.size(), 14u);
  // Field 5 is still "situacao": the place's columns go after the ten standard ones, so they never
  // shift them.
  EXPECT_EQ(LinhaCsv(registros[0].campos.begin() + 5, registros[0].campos.begin() + 6), LinhaCsv{"situacao"});
  EXPECT_EQ(LinhaCsv(registros[0].campos.end() - 6, registros[0].campos.end()), ColunasLugarCsv());
  for (std::size_t linha = 1; linha < registros.size(); ++linha) {
    const LinhaCsv& lida = registros[linha].campos;
    // Ten standard fields plus six place fields.
    ASSERT_EQ(lida.size(), 16u);
    EXPECT_EQ(LinhaCsv(lida.end() - 6, lida.end()), campos);
    // The version stays text, so it keeps its point even in the spreadsheet form.
    EXPECT_EQ(lida[9], "9.8");
  }
}

// Each instance is named by its nome field, such as .../Lagoa.
INSTANTIATE_TEST_SUITE_P(Casos, CasosLugar,
                         ::testing::Values(CasoLugar{"Municipio",
                                                     {"S\xC3\xA3o Borja",
                                                      "28\xC2\xB0"
                                                      "39'37\"",
                                                      "56\xC2\xB0"
                                                      "00'16\"",
                                                      "99"},
                                                     "S\xC3\xA3o Borja, 28\xC2\xB0"
                                                     "39'37\" S, 56\xC2\xB0"
                                                     "00'16\" O, 99 m"},
                                           CasoLugar{"ForaDeMunicipio",
                                                     {"",
                                                      "30\xC2\xB0"
                                                      "00'00\"",
                                                      "53\xC2\xB0"
                                                      "00'00\"",
                                                      "50"},
                                                     "fora de qualquer munic\xC3\xADpio, 30\xC2\xB0"
                                                     "00'00\" S, 53\xC2\xB0"
                                                     "00'00\" O, 50 m"},
                                           CasoLugar{"Lagoa",
                                                     {"",
                                                      "31\xC2\xB0"
                                                      "00'00\"",
                                                      "51\xC2\xB0"
                                                      "30'00\"",
                                                      ""},
                                                     "fora de qualquer munic\xC3\xADpio, 31\xC2\xB0"
                                                     "00'00\" S, 51\xC2\xB0"
                                                     "30'00\" O, sem altitude (lagoa)"}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace tormalis
