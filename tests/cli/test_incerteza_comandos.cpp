// SPDX-License-Identifier: GPL-3.0-or-later
// The set's intervals in the command line's outputs: beside the table, as
// the last columns of the CSV files, in JSON and in the map's bands; never
// for a set that does not carry them for its own networks.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include "leitura/Csv.h"
#include "model/Bandas.h"
#include "model/IdentidadeRedes.h"
#include "model/IncertezaRedes.h"
#include "tests/cli/ApoioComandos.h"
#include "tests/support/FixturePastaDados.h"

namespace tormalis {
namespace {

using teste::Rodar;

// Lower ratio 0.5 + i / 1000 and upper 1.5 + i / 1000 for value i, so that
// every column is told apart.
IncertezaRedes Faixas(const std::string& soma) {
  // 52 values, 13 periods times 4 quantities. Value i gets lower ratio 0.5 + i/1000 and upper 1.5
  // + i/1000 with 8 comparisons; for example i = 50 gives 0.55 and 1.55.
  IncertezaRedes inc;
  inc.soma = soma;
  inc.nivel = 80;
  inc.metodo = "teste";
  for (std::size_t i = 0; i < 52; ++i) inc.faixas[i] = {0.5 + i / 1000.0, 1.5 + i / 1000.0, 8};
  return inc;
}

// A fixture data folder whose networks carry an intervals file made for `soma`
// (empty: for these networks).
class ComFaixas {
 public:
  // The fixture networks must be written first, because the default sum is computed from them; a
  // sum of other networks makes the program ignore the file.
  explicit ComFaixas(std::string soma = {}) {
    teste::CriarPastaDadosFixture(pasta_.Caminho());
    if (soma.empty()) soma = SomaRedes(Dados());
    teste::EscreverArquivo(pasta_.Caminho() / "Dados" / kArquivoIncertezaRedes,
                           TextoIncertezaRedes(Faixas(soma)));
  }
  std::string Dados() const { return pasta_.Texto() + "Dados/"; }

 private:
  // Holds the temporary folder, which lives as long as the object does.
  teste::PastaTemporaria pasta_;
};

const std::vector<std::string> kPonto = {"ponto", "--lat", "30 00 00", "--lon", "55 00 00", "--alt", "200"};

// Takes a by value so the caller's vector stays unchanged.
std::vector<std::string> Com(std::vector<std::string> a, const std::vector<std::string>& mais) {
  a.insert(a.end(), mais.begin(), mais.end());
  return a;
}

// strtod must consume the whole text; a value like "1,5" leaves a character over and fails the
// check.
double Numero(const std::string& texto) {
  char* fim = nullptr;
  const double v = std::strtod(texto.c_str(), &fim);
  EXPECT_EQ(*fim, '\0') << texto;
  return v;
}

bool Contem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

TEST(IncertezaComandos, PontoComAsFaixasDoConjunto) {
  const ComFaixas pasta;
  const TabelaErosividade t = teste::TabelaDireta(
      "30\xB0"
      "00'00\"",
      "55\xB0"
      "00'00\"",
      200);

  const auto csv = Rodar(Com(kPonto, {"--formato", "csv", "--dados", pasta.Dados()}));
  ASSERT_EQ(csv.situacao, 0) << csv.erros;
  EXPECT_EQ(csv.erros, "");
  const std::vector<RegistroCsv> registros = LerRegistrosCsv(csv.saida);
  ASSERT_EQ(registros.size(), 14u);
  // The 16 usual columns plus a lower and an upper bound for each of the 4 quantities.
  ASSERT_EQ(registros[0].campos.size(), 24u);
  EXPECT_EQ(registros[0].campos[15], "altitude_usada");
  EXPECT_EQ(registros[0].campos[16], "ke25_f_inferior");
  EXPECT_EQ(registros[0].campos[23], "ei30_wm_superior");
  for (int periodo = 0; periodo < 13; ++periodo)
    for (int q = 0; q < 4; ++q) {
      const auto i = static_cast<std::size_t>(IndiceBanda(periodo, q));
      const LinhaCsv& campos = registros[static_cast<std::size_t>(periodo) + 1].campos;
      // Column 16 + 2q holds the lower bound and 17 + 2q the upper one: the table value times the
      // ratio of band IndiceBanda(periodo, q), compared exactly.
      EXPECT_EQ(Numero(campos[16 + 2 * static_cast<std::size_t>(q)]), t[i] * (0.5 + i / 1000.0)) << i;
      EXPECT_EQ(Numero(campos[17 + 2 * static_cast<std::size_t>(q)]), t[i] * (1.5 + i / 1000.0)) << i;
    }

  const auto json = Rodar(Com(kPonto, {"--formato", "json", "--dados", pasta.Dados()}));
  ASSERT_EQ(json.situacao, 0) << json.erros;
  const QJsonObject inc =
      QJsonDocument::fromJson(QByteArray::fromStdString(json.saida)).object()["incerteza"].toObject();
  EXPECT_TRUE(inc["informada"].toBool());
  EXPECT_EQ(inc["nivel"].toInt(), 80);
  // Entry 12 is the annual period; its EI30 (F) is table index 4 * 12 + 2 = 50, with ratios 0.55
  // and 1.55.
  const QJsonObject anual = inc["faixas"].toArray()[12].toObject();
  EXPECT_EQ(anual["mes"].toString(), QStringLiteral("Anual"));
  EXPECT_DOUBLE_EQ(anual["ei30_f_inferior"].toDouble(), t[50] * 0.55);
  EXPECT_DOUBLE_EQ(anual["ei30_f_superior"].toDouble(), t[50] * 1.55);
  EXPECT_EQ(anual["ei30_f_comparacoes"].toInt(), 8);

  // The table: the EI30 (F) range beside each row, in the row's format, and a
  // closing sentence on the year's.
  const auto tabela = Rodar(Com(kPonto, {"--dados", pasta.Dados()}));
  ASSERT_EQ(tabela.situacao, 0) << tabela.erros;
  EXPECT_TRUE(Contem(tabela.saida, "EI30 (F), faixa prov\xC3\xA1vel\n")) << tabela.saida;
  EXPECT_TRUE(Contem(tabela.saida, "Faixa prov\xC3\xA1vel do EI30 anual (F): ")) << tabela.saida;
}

TEST(IncertezaComandos, SemIncertezaDaASaidaDeUmConjuntoSemElas) {
  const ComFaixas pasta;
  const std::string semArquivo = teste::PastaFixture().Texto() + "Dados/";
  for (const std::vector<std::string>& formato : std::vector<std::vector<std::string>>{
           {"--formato", "csv"}, {"--planilha"}, {"--formato", "json"}, {"--formato", "tabela"}}) {
    SCOPED_TRACE(formato.back());
    // --sem-incerteza with the file present is compared against a folder that has no file at all.
    const auto sem = Rodar(Com(Com(kPonto, formato), {"--sem-incerteza", "--dados", pasta.Dados()}));
    const auto semFaixas = Rodar(Com(Com(kPonto, formato), {"--dados", semArquivo}));
    ASSERT_EQ(sem.situacao, 0) << sem.erros;
    EXPECT_EQ(sem.erros, "");
    // The same networks without the file: the same output, plus the notice.
    if (formato.back() == "csv" || formato.back() == "--planilha") {
      // The CSV variants must be byte for byte equal, and only the run without a file warns on
      // stderr.
      EXPECT_EQ(sem.saida, semFaixas.saida);
      EXPECT_EQ(semFaixas.erros, "aviso: incerteza n\xC3\xA3o informada pelo conjunto de redes.\n");
    } else {
      // "ncerteza" matches both "Incerteza" and "incerteza", so neither may appear.
      EXPECT_FALSE(Contem(sem.saida, "ncerteza"));
      EXPECT_FALSE(Contem(sem.saida, "faixa"));
      EXPECT_TRUE(Contem(semFaixas.saida, "incerteza n\xC3\xA3o informada pelo conjunto de redes"));
    }
  }
}

TEST(IncertezaComandos, ArquivoDeOutrasRedesIgnorado) {
  // A file made for a sum of 64 'b' characters belongs to other networks and must be ignored.
  const ComFaixas outras(std::string(64, 'b'));
  const auto csv = Rodar(Com(kPonto, {"--formato", "csv", "--dados", outras.Dados()}));
  ASSERT_EQ(csv.situacao, 0) << csv.erros;
  EXPECT_EQ(LerRegistrosCsv(csv.saida)[0].campos.size(), 16u);
  // The warning quotes the first 12 characters of the file's sum.
  EXPECT_TRUE(Contem(csv.erros, "outras redes, sha256 bbbbbbbbbbbb, e foi ignorado")) << csv.erros;
  const auto tabela = Rodar(Com(kPonto, {"--dados", outras.Dados()}));
  EXPECT_FALSE(Contem(tabela.saida, "faixa prov")) << tabela.saida;
  EXPECT_TRUE(
      Contem(tabela.saida, "Incerteza: incerteza n\xC3\xA3o informada pelo conjunto de redes (o arquivo "))
      << tabela.saida;
  // --version also reports that no intervals are given when the file belongs to other networks,
  // and gives the level and count when it matches.
  const auto versao = Rodar({"--version", "--dados", outras.Dados()});
  EXPECT_TRUE(Contem(versao.saida, "\nIncerteza: incerteza n\xC3\xA3o informada")) << versao.saida;
  const ComFaixas proprias;
  EXPECT_TRUE(
      Contem(Rodar({"--version", "--dados", proprias.Dados()}).saida,
             "\nIncerteza: faixa prov\xC3\xA1vel de 80 % para cada um dos 52 valores (incerteza.txt)\n"));
}

TEST(IncertezaComandos, LoteComDuasColunasPorBandaNoFim) {
  const ComFaixas pasta;
  teste::PastaTemporaria trabalho;
  const std::string entrada = (trabalho.Caminho() / "p.csv").string();
  teste::EscreverArquivo(entrada, "nome,latitude,longitude,altitude\nA,30 00 00,55 00 00,200\n");
  const auto r = Rodar({"lote", entrada, "-q", "--dados", pasta.Dados()});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  const std::vector<RegistroCsv> registros = LerRegistrosCsv(r.saida);
  ASSERT_EQ(registros.size(), 2u);
  const LinhaCsv& cabecalho = registros[0].campos;
  // Two bound columns for each of the 52 values are appended after the first 64 columns.
  ASSERT_EQ(cabecalho.size(), 8u + 52u + 4u + 104u);
  EXPECT_EQ(cabecalho[64], "ke25_f_jan_inferior");
  EXPECT_EQ(cabecalho[65], "ke25_f_jan_superior");
  EXPECT_EQ(cabecalho.back(), "ei30_wm_anual_superior");
  const TabelaErosividade t = teste::TabelaDireta(
      "30\xB0"
      "00'00\"",
      "55\xB0"
      "00'00\"",
      200);
  const LinhaCsv& linha = registros[1].campos;
  for (std::size_t b = 0; b < 52; ++b) {
    // Band b's bounds sit at 64 + 2b and 65 + 2b.
    EXPECT_EQ(Numero(linha[64 + 2 * b]), t[b] * (0.5 + b / 1000.0)) << b;
    EXPECT_EQ(Numero(linha[65 + 2 * b]), t[b] * (1.5 + b / 1000.0)) << b;
  }
  const auto sem = Rodar({"lote", entrada, "-q", "--sem-incerteza", "--dados", pasta.Dados()});
  // With --sem-incerteza only the first 64 columns remain, and nothing is written to stderr.
  EXPECT_EQ(LerRegistrosCsv(sem.saida)[0].campos.size(), 64u);
  EXPECT_EQ(sem.erros, "");
}

TEST(IncertezaComandos, MapaComAsRazoesEOsLimites) {
  const ComFaixas pasta;
  teste::PastaTemporaria saida;
  const std::string valor = (saida.Caminho() / "v.tif").string(),
                    limite = (saida.Caminho() / "s.tif").string();
  // The value map for the annual EI30 (F), band index 50, carries that band's ratios as metadata.
  ASSERT_EQ(
      Rodar({"mapa", "--grandeza", "ei30-f", "--mes", "anual", "-o", valor, "-q", "--dados", pasta.Dados()})
          .situacao,
      0);
  const auto r =
      Rodar({"mapa", "--todos", "--incerteza", "superior", "-o", limite, "-q", "--dados", pasta.Dados()});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  // GDAL drivers must be registered before Open can read the GeoTIFFs.
  GDALAllRegister();
  GDALDatasetUniquePtr v(GDALDataset::Open(valor.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  GDALDatasetUniquePtr s(GDALDataset::Open(limite.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  ASSERT_TRUE(v && s);
  GDALRasterBand* banda = v->GetRasterBand(1);
  EXPECT_STREQ(banda->GetMetadataItem("INCERTEZA_RAZAO_INFERIOR"), "0.55");
  EXPECT_STREQ(banda->GetMetadataItem("INCERTEZA_RAZAO_SUPERIOR"), "1.55");
  EXPECT_STREQ(banda->GetMetadataItem("INCERTEZA_NIVEL"), "80");
  // The value map names no bound, and has no dataset-level notice since the set gives intervals.
  EXPECT_EQ(banda->GetMetadataItem("INCERTEZA_LIMITE"), nullptr);
  EXPECT_EQ(v->GetMetadataItem("INCERTEZA"), nullptr);
  // GDAL counts bands from 1, so band 51 is value index 50, the annual EI30 (F).
  GDALRasterBand* superior = s->GetRasterBand(51);
  EXPECT_STREQ(superior->GetDescription(), "ei30_f_anual_superior");
  EXPECT_STREQ(superior->GetMetadataItem("INCERTEZA_LIMITE"), "superior");
  // Each cell is the value times the band's ratio; no data stays no data.
  const int colunas = banda->GetXSize(), linhas = banda->GetYSize();
  std::vector<float> a(static_cast<std::size_t>(colunas) * linhas), b(a.size());
  ASSERT_EQ(banda->RasterIO(GF_Read, 0, 0, colunas, linhas, a.data(), colunas, linhas, GDT_Float32, 0, 0),
            CE_None);
  ASSERT_EQ(superior->RasterIO(GF_Read, 0, 0, colunas, linhas, b.data(), colunas, linhas, GDT_Float32, 0, 0),
            CE_None);
  int comValor = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // -9999 marks no data in both maps and must stay as it is in the bound map.
    if (a[i] == -9999.0f) {
      EXPECT_EQ(b[i], -9999.0f) << i;
      continue;
    }
    ++comValor;
    // The expected bound is worked out in double and then narrowed to float, as the map stores it.
    EXPECT_EQ(b[i], static_cast<float>(static_cast<double>(a[i]) * 1.55)) << i;
  }
  // At least one cell must hold a value, or the loop would have checked nothing.
  EXPECT_GT(comValor, 0);

  // Without the file: the map says so, and there are no bounds to map.
  const std::string semArquivo = teste::PastaFixture().Texto() + "Dados/";
  ASSERT_EQ(Rodar({"mapa", "--grandeza", "ei30-f", "--mes", "1", "-o", valor, "-q", "--dados", semArquivo})
                .situacao,
            0);
  GDALDatasetUniquePtr sem(GDALDataset::Open(valor.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  ASSERT_TRUE(sem);
  // Without the file the dataset carries the notice and the bands carry no ratios.
  EXPECT_STREQ(sem->GetMetadataItem("INCERTEZA"), "incerteza n\xC3\xA3o informada pelo conjunto de redes");
  EXPECT_EQ(sem->GetRasterBand(1)->GetMetadataItem("INCERTEZA_RAZAO_INFERIOR"), nullptr);
  // Asking for bounds from a set without intervals is status 1; an unknown bound name is a usage
  // error, status 2.
  const auto recusado = Rodar({"mapa", "--grandeza", "ei30-f", "--mes", "1", "--incerteza", "inferior", "-o",
                               valor, "--dados", semArquivo});
  EXPECT_EQ(recusado.situacao, 1);
  EXPECT_TRUE(Contem(recusado.erros, "incerteza n\xC3\xA3o informada")) << recusado.erros;
  EXPECT_EQ(Rodar({"mapa", "--todos", "--incerteza", "meio", "-o", valor}).situacao, 2);
}

}  // namespace
}  // namespace tormalis
