// SPDX-License-Identifier: GPL-3.0-or-later
// The interval beside each value: in the value's own format, as columns after
// every other column of a CSV, and never made up for a set without one.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "leitura/Csv.h"
#include "leitura/Proveniencia.h"
#include "model/Bandas.h"
#include "query_core/FaixaValores.h"
#include "query_core/ValoresConsulta.h"

namespace tormalis {
namespace {

// Every one of the 52 entries gets factors 0.8 to 1.25, except entry 50, which gets 0.75 to 1.5.
IncertezaRedes Faixas() {
  IncertezaRedes inc;
  inc.presente = true;
  inc.nivel = 80;
  inc.soma = std::string(64, 'a');
  inc.metodo = "teste";
  for (std::size_t i = 0; i < 52; ++i) inc.faixas[i] = {0.8, 1.25, 8};
  inc.faixas[50] = {0.75, 1.5, 8};
  return inc;
}

TabelaErosividade Tabela() {
  TabelaErosividade t{};
  // Entries 0 to 47 are 12 periods of four quantities. Quantities 0 and 1 get 10 + i and
  // quantities 2 and 3 get 600 + i, e.g. t[0] = 10 and t[3] = 603. Entries 48 to 51 add up each
  // quantity.
  for (std::size_t i = 0; i < 48; ++i) t[i] = (i % 4 < 2 ? 10.0 : 600.0) + i;
  for (std::size_t i = 0; i < 48; ++i) t[48 + i % 4] += t[i];
  return t;
}

ProvenienciaSaida ComFaixas() {
  ProvenienciaSaida p;
  p.redes.nome = "Teste";
  p.redes.soma = std::string(64, 'a');
  p.versao = "9.8";
  p.incerteza = Faixas();
  return p;
}

double Numero(const std::string& texto) {
  char* fim = nullptr;
  const double v = std::strtod(texto.c_str(), &fim);
  // Fails when anything is left unparsed, such as a decimal comma.
  EXPECT_EQ(*fim, '\0') << texto;
  return v;
}

TEST(FaixaValores, NoFormatoDoValor) {
  const TabelaErosividade t = Tabela();
  struct Caso {
    const char* nome;
    std::size_t indice;
    const char* texto;
  };
  const std::vector<Caso> casos = {
      {"KE>25 de janeiro, com duas casas", 0, "8,00 \xE2\x80\x93 12,50"},
      {"EI30 (W&M) de janeiro, inteiro", 3, "482 \xE2\x80\x93 754"},
      {"EI30 anual, com milhar", 50, "5.616 \xE2\x80\x93 11.232"},
  };
  // t[50] adds 600 + i for i = 2, 6, …, 46: 12 × 600 + 288 = 7488.
  ASSERT_DOUBLE_EQ(t[50], 7488.0);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // 10 × 0.8 and 10 × 1.25 give 8,00 and 12,50. 603 × 0.8 = 482.4 and 603 × 1.25 = 753.75 round
    // to 482 and 754. 7488 × 0.75 = 5616 and 7488 × 1.5 = 11232.
    EXPECT_EQ(TextoFaixa(Faixas(), t, c.indice), c.texto);
    EXPECT_EQ(RotuloFaixa(Faixas(), t, c.indice), std::string("faixa prov\xC3\xA1vel: ") + c.texto);
  }
  // The report's own separators.
  EXPECT_EQ(TextoFaixa(Faixas(), t, 50, SeparadoresNumero{'.', ','}), "5,616 \xE2\x80\x93 11,232");
  EXPECT_NE(FraseFaixaAnual(Faixas(), t).find("5.616 \xE2\x80\x93 11.232"), std::string::npos);
}

TEST(FaixaValores, SemFaixasNadaInventado) {
  IncertezaRedes nenhuma;
  nenhuma.aviso = kSemIncerteza;
  const TabelaErosividade t = Tabela();
  EXPECT_EQ(TextoFaixa(nenhuma, t, 50), "");
  EXPECT_EQ(RotuloFaixa(nenhuma, t, 50), "");
  EXPECT_EQ(FraseFaixaAnual(nenhuma, t), "Incerteza: incerteza n\xC3\xA3o informada pelo conjunto de redes.");
  EXPECT_EQ(FraseSentidoFaixa(nenhuma), "incerteza n\xC3\xA3o informada pelo conjunto de redes");
  // The CSV is the one of a set without the file: no bound columns.
  ProvenienciaSaida p = ComFaixas();
  p.incerteza = nenhuma;
  const std::vector<RegistroCsv> registros = LerRegistrosCsv(DocumentoCsvValores(t, false, FormatoCsv{}, p));
  // Without uncertainty the header has only the 10 earlier columns and no bound columns.
  EXPECT_EQ(registros[0].campos.size(), 10u);
}

TEST(FaixaValores, CsvComOsLimitesDepoisDeTodasAsColunas) {
  const TabelaErosividade t = Tabela();
  // Six place fields with decimal commas, matching ColunasLugarCsv.
  const LinhaCsv lugar = {"Lugar",
                          "-29,5",
                          "-53,5",
                          "29\xC2\xB0"
                          "30'00\"",
                          "53\xC2\xB0"
                          "30'00\"",
                          "100"};
  for (const bool planilha : {false, true}) {
    SCOPED_TRACE(planilha ? "planilha" : "csv");
    const FormatoCsv formato = planilha ? FormatoCsv::Planilha() : FormatoCsv{};
    const std::vector<RegistroCsv> registros =
        LerRegistrosCsv(DocumentoCsvValores(t, false, formato, ComFaixas(), &lugar));
    ASSERT_EQ(registros.size(), 14u);
    const LinhaCsv& cabecalho = registros[0].campos;
    // 24 columns: the 10 earlier ones, 6 for the place and 8 bounds, a lower and an upper for each
    // of the four quantities.
    ASSERT_EQ(cabecalho.size(), 24u);
    // The earlier columns keep their positions; the bounds close the row.
    EXPECT_EQ(LinhaCsv(cabecalho.end() - 14, cabecalho.end() - 8), ColunasLugarCsv());
    EXPECT_EQ(LinhaCsv(cabecalho.end() - 8, cabecalho.end()), ColunasFaixaCsv());
    EXPECT_EQ(cabecalho[16], "ke25_f_inferior");
    EXPECT_EQ(cabecalho[23], "ei30_wm_superior");
    for (int periodo = 0; periodo < 13; ++periodo) {
      const LinhaCsv& campos = registros[static_cast<std::size_t>(periodo) + 1].campos;
      ASSERT_EQ(campos.size(), 24u);
      for (int q = 0; q < 4; ++q) {
        const auto i = static_cast<std::size_t>(IndiceBanda(periodo, q));
        // Quantity q has its lower bound at column 16 + 2q and its upper at 17 + 2q. For q = 3
        // these are columns 22 and 23.
        std::string inferior = campos[16 + 2 * static_cast<std::size_t>(q)];
        std::string superior = campos[17 + 2 * static_cast<std::size_t>(q)];
        // Only the spreadsheet form uses decimal commas. The plain CSV must already parse fully
        // with Numero.
        if (planilha)
          for (std::string* s : {&inferior, &superior})
            for (char& c : *s)
              if (c == ',') c = '.';
        // Exact equality: the bounds carry every digit of value times factor.
        EXPECT_EQ(Numero(inferior), t[i] * Faixas().faixas[i].inferior);
        EXPECT_EQ(Numero(superior), t[i] * Faixas().faixas[i].superior);
      }
    }
  }
}

TEST(FaixaValores, CsvNaLagoaComLimitesVazios) {
  TabelaErosividade zeros{};
  const std::vector<RegistroCsv> registros =
      LerRegistrosCsv(DocumentoCsvValores(zeros, true, FormatoCsv{}, ComFaixas()));
  // Starting at 1 skips the header. On a zero table with the flag set, the last eight fields of
  // each data row are empty.
  for (std::size_t linha = 1; linha < registros.size(); ++linha)
    EXPECT_EQ(LinhaCsv(registros[linha].campos.end() - 8, registros[linha].campos.end()), LinhaCsv(8, ""));
}

}  // namespace
}  // namespace tormalis
