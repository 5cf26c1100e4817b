// SPDX-License-Identifier: GPL-3.0-or-later
// `tormalis mapa`: the GeoTIFF opened again through GDAL, and the picture.
#include <QImage>
#include <cstring>
#include <filesystem>

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>

#include "base/Cp1252.h"
#include "cli_raster/GradeEstado.h"
#include "cli_raster/MapaErosividade.h"
#include "location/Grade.h"
#include "location/Graus.h"
#include "location/Quadro.h"
#include "map_core/CamadasMapa.h"
#include "map_core/Mapa.h"
#include "model/AvaliadorCompilado.h"
#include "model/CarregarRedes.h"
#include "model/IdentidadeRedes.h"
#include "tests/cli/ApoioComandos.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/FixtureRedes.h"
#include "tests/support/LimiteArquivo.h"
#include "tests/support/NomeCaso.h"

namespace tormalis {
namespace {

namespace fs = std::filesystem;
using teste::Rodar;
using teste::TabelaDireta;

// Registers GDAL's drivers before opening, because Open needs them. The file is opened read-only
// as a raster. The pointer is empty when GDAL cannot open it.
GDALDatasetUniquePtr Abrir(const std::string& caminho) {
  GDALAllRegister();
  return GDALDatasetUniquePtr(GDALDataset::Open(caminho.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
}

// Reads one cell of a 1-based band as a 32-bit float. A failed read is reported as a test failure
// and returns 0.
float Valor(GDALDataset& tif, int banda, int coluna, int linha) {
  float v = 0;
  EXPECT_EQ(tif.GetRasterBand(banda)->RasterIO(GF_Read, coluna, linha, 1, 1, &v, 1, 1, GDT_Float32, 0, 0),
            CE_None);
  return v;
}

// The cell whose centre is nearest to a point of the data (negative degrees).
std::pair<int, int> Celula(const PontoMapa& p) {
  // The grid has 954 columns and 800 rows. The column grows with how far -Longitude lies below
  // LonMax, as a fraction of the span LonMax−LonMin. The row grows with how far -Latitude lies
  // above LatMin. The casts truncate the fractions to whole cell indices.
  return {static_cast<int>((-p.Longitude - LonMax) / -(LonMax - LonMin) * 954),
          static_cast<int>((-p.Latitude - LatMin) / (LatMax - LatMin) * 800)};
}

// The value the per-point path gives at a cell's centre with its grid altitude.
TabelaErosividade TabelaDaCelula(int coluna, int linha) {
  // The grid altitudes are loaded once and shared by every call.
  static const TMatriz grade = teste::GradeFixture();
  // The cell centre is passed as DMS text with the grid's own altitude. This makes the per-point
  // command path and the map comparable at that cell.
  return TabelaDireta(GrausParaDMS(LatitudeCentro(800, linha)), GrausParaDMS(LongitudeCentro(954, coluna)),
                      AltitudeGrade(grade, linha, coluna));
}

// Each test gets a fresh temporary folder. Arquivo builds a path inside it.
class ComandoMapa : public testing::Test {
 protected:
  teste::PastaTemporaria pasta_;
  std::string Arquivo(const char* nome) const { return (pasta_.Caminho() / nome).string(); }
};

TEST_F(ComandoMapa, UmaGrandezaEmGeoTiffEPng) {
  const auto r = Rodar(
      {"mapa", "--grandeza", "ei30-wm", "--mes", "3", "-o", Arquivo("m.tif"), "--png", Arquivo("m.png")});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  auto tif = Abrir(Arquivo("m.tif"));
  ASSERT_TRUE(tif);
  EXPECT_EQ(tif->GetRasterXSize(), 954);
  EXPECT_EQ(tif->GetRasterYSize(), 800);
  ASSERT_EQ(tif->GetRasterCount(), 1);
  double gt[6];
  ASSERT_EQ(tif->GetGeoTransform(gt), CE_None);
  const Geotransformacao esperada = GeotransformacaoGrade(800, 954);
  // The geotransform matches GeotransformacaoGrade for the 800-row, 954-column grid, and its
  // origin has these exact values.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(gt[i], esperada[i]) << i;
  EXPECT_EQ(gt[0], -57.641665474977);
  EXPECT_EQ(gt[3], -27.0833341605026);
  ASSERT_TRUE(tif->GetSpatialRef());
  EXPECT_STREQ(tif->GetSpatialRef()->GetAuthorityCode(nullptr), "4674");

  GDALRasterBand* banda = tif->GetRasterBand(1);
  EXPECT_EQ(banda->GetRasterDataType(), GDT_Float32);
  int temSemDados = 0;
  // Cells without a value (outside the state or on the lagoon) hold -9999, and the band declares
  // that number as no-data.
  EXPECT_EQ(banda->GetNoDataValue(&temSemDados), -9999.0);
  EXPECT_TRUE(temSemDados);
  EXPECT_STREQ(banda->GetDescription(), "ei30_wm_mar");
  // A month's value is per month, not per year.
  EXPECT_STREQ(banda->GetUnitType(), "MJ mm h-1 ha-1 mês-1");
  EXPECT_STREQ(banda->GetMetadataItem("MES"), "Março");
  EXPECT_EQ(banda->GetColorInterpretation(), GCI_GrayIndex);
  // Statistics stored in the file, over the cells with data only.
  ASSERT_NE(banda->GetMetadataItem("STATISTICS_MINIMUM"), nullptr);
  const double minimo = std::stod(banda->GetMetadataItem("STATISTICS_MINIMUM"));
  const double maximo = std::stod(banda->GetMetadataItem("STATISTICS_MAXIMUM"));
  EXPECT_GT(minimo, 0.0);
  EXPECT_GT(maximo, minimo);
  // QGIS's style beside it, on the picture's range.
  const std::string estilo = teste::LerArquivoInteiro(Arquivo("m.qml"));
  EXPECT_NE(estilo.find("singlebandpseudocolor"), std::string::npos);
  EXPECT_NE(estilo.find("classificationMin=\""), std::string::npos);
  EXPECT_STREQ(tif->GetMetadataItem("COMPRESSION", "IMAGE_STRUCTURE"), "DEFLATE");

  // The point outside, the lagoon point and (-27.5, -57.0) all land on no-data cells.
  for (const PontoMapa& fora : {teste::kPontoFora, teste::kPontoLagoa, PontoMapa{-27.5, -57.0}}) {
    const auto [c, l] = Celula(fora);
    EXPECT_EQ(Valor(*tif, 1, c, l), -9999.0f) << c << "," << l;
  }
  for (const PontoMapa& dentro : {teste::kPontoOeste, teste::kPontoLeste, teste::kPontoFaixa}) {
    const auto [c, l] = Celula(dentro);
    // The table holds four quantities per month, month by month. March is month index 2 and the
    // fourth quantity is index 3, so its value is at 4*2+3 = 11. The file stores float32, hence
    // the cast.
    EXPECT_EQ(Valor(*tif, 1, c, l), static_cast<float>(TabelaDaCelula(c, l)[4 * 2 + 3]));
  }

  QImage figura(QString::fromStdString(Arquivo("m.png")));
  ASSERT_FALSE(figura.isNull());
  // The picture is larger than the 954 by 800 grid in both dimensions.
  EXPECT_GT(figura.width(), 954);
  EXPECT_GT(figura.height(), 800);
}

TEST_F(ComandoMapa, EscalaComumAosDozeMeses) {
  for (const char* mes : {"1", "7"}) {
    const std::string nome = std::string("m") + mes;
    // With --escala-comum and -q, each month runs cleanly and writes nothing to standard error.
    const auto r = Rodar({"mapa", "--grandeza", "ei30-f", "--mes", mes, "-o",
                          Arquivo((nome + ".tif").c_str()), "--escala-comum", "-q"});
    ASSERT_EQ(r.situacao, 0) << r.erros;
    EXPECT_EQ(r.erros, "");
  }
  // Both months' styles share one range, wider than either month's own.
  const auto faixa = [&](const char* nome) {
    const std::string estilo = teste::LerArquivoInteiro(Arquivo(nome));
    const auto inicio = estilo.find("classificationMin=\"");
    // Takes the style text from classificationMin=" up to " nodataColor", which holds the range
    // the colour ramp uses.
    return estilo.substr(inicio, estilo.find(" nodataColor") - inicio);
  };
  EXPECT_EQ(faixa("m1.qml"), faixa("m7.qml"));
  // A common scale across months makes no sense for the annual value, so it is a usage error (2).
  // So are writing to standard output ("-") and --threads 0.
  EXPECT_EQ(
      Rodar({"mapa", "--grandeza", "ei30-f", "--mes", "anual", "-o", Arquivo("a.tif"), "--escala-comum"})
          .situacao,
      2);
  EXPECT_EQ(Rodar({"mapa", "--grandeza", "ei30-f", "--mes", "1", "-o", "-"}).situacao, 2);
  EXPECT_EQ(Rodar({"mapa", "--grandeza", "ei30-f", "--mes", "1", "-o", Arquivo("x.tif"), "--threads", "0"})
                .situacao,
            2);
}

TEST_F(ComandoMapa, TodasAsCamadas) {
  const auto r = Rodar({"mapa", "--todos", "-o", Arquivo("t.tif")});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  auto tif = Abrir(Arquivo("t.tif"));
  ASSERT_TRUE(tif);
  ASSERT_EQ(tif->GetRasterCount(), 52);
  EXPECT_STREQ(tif->GetRasterBand(1)->GetDescription(), "ke25_f_jan");
  EXPECT_STREQ(tif->GetRasterBand(50)->GetDescription(), "ke25_wm_anual");
  EXPECT_STREQ(tif->GetRasterBand(52)->GetDescription(), "ei30_wm_anual");
  EXPECT_STREQ(tif->GetRasterBand(1)->GetUnitType(), "MJ ha-1 mês-1");
  EXPECT_STREQ(tif->GetRasterBand(49)->GetUnitType(), "MJ ha-1 ano-1");
  // Values, not a colour picture: only the first band is grey, none is red.
  EXPECT_EQ(tif->GetRasterBand(1)->GetColorInterpretation(), GCI_GrayIndex);
  // Only band 1 is marked grey; bands 2 and 3 are left undefined, so nothing reads them as green
  // and blue.
  EXPECT_EQ(tif->GetRasterBand(2)->GetColorInterpretation(), GCI_Undefined);
  EXPECT_EQ(tif->GetRasterBand(3)->GetColorInterpretation(), GCI_Undefined);
  EXPECT_NE(tif->GetRasterBand(52)->GetMetadataItem("STATISTICS_MEAN"), nullptr);
  // QGIS shows three or more bands as a colour picture of bands 1 to 3; the
  // style beside the file opens it as the annual EI30 (F) map instead, over
  // that band's own range.
  const std::string estilo = teste::LerArquivoInteiro(Arquivo("t.qml"));
  EXPECT_NE(estilo.find("type=\"singlebandpseudocolor\" band=\"51\""), std::string::npos) << estilo;
  EXPECT_STREQ(tif->GetRasterBand(51)->GetDescription(), "ei30_f_anual");
  const auto atributo = [&](const std::string& nome) {
    const auto inicio = estilo.find(nome + "=\"") + nome.size() + 2;
    return std::stod(estilo.substr(inicio, estilo.find('"', inicio) - inicio));
  };
  // The style's colour range is exactly band 51's stored minimum and maximum.
  EXPECT_FLOAT_EQ(atributo("classificationMin"),
                  std::stod(tif->GetRasterBand(51)->GetMetadataItem("STATISTICS_MINIMUM")));
  EXPECT_FLOAT_EQ(atributo("classificationMax"),
                  std::stod(tif->GetRasterBand(51)->GetMetadataItem("STATISTICS_MAXIMUM")));
  EXPECT_NE(estilo.find("ano-1"), std::string::npos);

  const auto [c, l] = Celula(teste::kPontoLeste);
  const TabelaErosividade tabela = TabelaDaCelula(c, l);
  // At the east point all 52 bands equal the per-point table for that cell. Band numbers are
  // 1-based, table indices 0-based.
  for (int b = 0; b < 52; ++b) EXPECT_EQ(Valor(*tif, b + 1, c, l), static_cast<float>(tabela[b])) << b;
  const auto [cf, lf] = Celula(teste::kPontoFora);
  // No-data holds in every band for a point outside the state: first, middle and last are checked.
  for (int b : {1, 30, 52}) EXPECT_EQ(Valor(*tif, b, cf, lf), -9999.0f);

  // What made the file: the program and the network set.
  const std::string dados = (teste::PastaFixture().Caminho() / "Dados").string() + "/";
  const IdentidadeRedes redes = IdentificarRedes(dados);
  const auto item = [&](const char* nome) {
    const char* valor = tif->GetMetadataItem(nome);
    return valor ? std::string(valor) : std::string("(ausente)");
  };
  EXPECT_EQ(item("SHA256_REDES"), SomaRedes(dados));
  // A set without a name has no name item.
  EXPECT_EQ(item("CONJUNTO_REDES"), redes.nome.empty() ? "(ausente)" : Cp1252ParaUtf8(redes.nome));
  EXPECT_EQ(item("DEMONSTRACAO_REDES"), Cp1252ParaUtf8(redes.TextoDemonstracao()));
  EXPECT_EQ(item("VERSAO_TORMALIS"), VersaoPrograma());
  EXPECT_EQ(item("TIFFTAG_SOFTWARE"), std::string("Tormalis RS ") + VersaoPrograma());
  EXPECT_STREQ(tif->GetMetadataItem("COMPRESSION", "IMAGE_STRUCTURE"), "DEFLATE");
  // Predictor 3 is TIFF's floating-point predictor.
  EXPECT_STREQ(tif->GetMetadataItem("PREDICTOR", "IMAGE_STRUCTURE"), "3");

  // The statistics gathered strip by strip are GDAL's own, computed afresh.
  for (int b : {1, 26, 52}) {
    GDALRasterBand* banda = tif->GetRasterBand(b);
    double guardada[4], calculada[4];
    // With force off, GetStatistics only returns what the file already stores. ComputeStatistics
    // with approximation off rescans every cell. The two must agree within a relative 1e-11.
    ASSERT_EQ(banda->GetStatistics(FALSE, FALSE, &guardada[0], &guardada[1], &guardada[2], &guardada[3]),
              CE_None);
    ASSERT_EQ(banda->ComputeStatistics(FALSE, &calculada[0], &calculada[1], &calculada[2], &calculada[3],
                                       nullptr, nullptr),
              CE_None);
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(guardada[k], calculada[k], 1e-11 * std::fabs(calculada[k])) << "banda " << b << ", " << k;
  }
}

// The file is written a strip of tiles at a time: every cell of every strip
// holds its own value, and no data exactly where nothing is computed.
TEST_F(ComandoMapa, CadaCelulaTemOValorDaGrade) {
  ASSERT_EQ(Rodar({"mapa", "--todos", "-o", Arquivo("t.tif"), "-q"}).situacao, 0);
  auto tif = Abrir(Arquivo("t.tif"));
  ASSERT_TRUE(tif);

  const std::string dados = (teste::PastaFixture().Caminho() / "Dados").string();
  // The map is recomputed here without the command, for five 0-based band indices that span
  // monthly and annual values.
  const ConjuntoRedes redes = CarregarRedes(dados + "/");
  Mapa mapa;
  ASSERT_TRUE(ConectaMapa(mapa, dados));
  const GradeEstado grade = MontarGradeEstado(redes.GradeAltitude, mapa);
  const std::vector<int> bandas = {0, 23, 47, 48, 51};
  const ValoresMapa valores = CalcularMapa(grade, AvaliadorCompilado(redes.Redes), bandas);

  const std::size_t celulas =
      static_cast<std::size_t>(grade.Linhas) * static_cast<std::size_t>(grade.Colunas);
  for (std::size_t b = 0; b < bandas.size(); ++b) {
    std::vector<float> esperada(celulas, -9999.0f), lida(celulas);
    // Celulas gives each computed value's flat row-major index in the grid. Every other cell is
    // expected to stay -9999.
    for (std::size_t i = 0; i < grade.Celulas.size(); ++i) esperada[grade.Celulas[i]] = valores.Valores[b][i];
    ASSERT_EQ(tif->GetRasterBand(bandas[b] + 1)
                  ->RasterIO(GF_Read, 0, 0, grade.Colunas, grade.Linhas, lida.data(), grade.Colunas,
                             grade.Linhas, GDT_Float32, 0, 0),
              CE_None);
    std::size_t diferentes = 0, primeira = celulas;
    for (std::size_t i = 0; i < celulas; ++i)
      if (std::memcmp(&lida[i], &esperada[i], sizeof(float)) != 0 && diferentes++ == 0) primeira = i;
    // The flat index is split back into row (index / Colunas) and column (index % Colunas).
    EXPECT_EQ(diferentes, 0u) << "banda " << bandas[b] << ", primeira na linha " << primeira / grade.Colunas
                              << ", coluna " << primeira % grade.Colunas;
  }
}

// Each compression the user may ask for gives the same values.
class CasosCompressao : public ComandoMapa, public testing::WithParamInterface<const char*> {};

TEST_P(CasosCompressao, MesmosValoresEmCadaCompressao) {
  // The file written with the default compression is the reference the requested compression is
  // compared against.
  ASSERT_EQ(Rodar({"mapa", "--grandeza", "ei30-f", "--mes", "anual", "-o", Arquivo("d.tif"), "-q"}).situacao,
            0);
  const std::string compressao = GetParam();
  const auto r = Rodar({"mapa", "--grandeza", "ei30-f", "--mes", "anual", "-o", Arquivo("c.tif"), "-q",
                        "--compressao", compressao});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  auto padrao = Abrir(Arquivo("d.tif"));
  auto tif = Abrir(Arquivo("c.tif"));
  ASSERT_TRUE(padrao && tif);
  const char* nome = tif->GetMetadataItem("COMPRESSION", "IMAGE_STRUCTURE");
  // With "nenhuma" the file carries no COMPRESSION item. For the others the item's name is
  // compared ignoring case.
  if (compressao == "nenhuma")
    EXPECT_EQ(nome, nullptr);
  else
    EXPECT_STRCASEEQ(nome, compressao.c_str());
  const int n = tif->GetRasterXSize() * tif->GetRasterYSize();
  std::vector<float> a(static_cast<std::size_t>(n)), b(static_cast<std::size_t>(n));
  for (auto [arquivo, destino] : {std::pair{padrao.get(), &a}, std::pair{tif.get(), &b}})
    ASSERT_EQ(arquivo->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, tif->GetRasterXSize(), tif->GetRasterYSize(),
                                                  destino->data(), tif->GetRasterXSize(),
                                                  tif->GetRasterYSize(), GDT_Float32, 0, 0),
              CE_None);
  // The two files' values must be identical byte for byte.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

INSTANTIATE_TEST_SUITE_P(Mapa, CasosCompressao, testing::Values("deflate", "zstd", "nenhuma"),
                         [](const auto& caso) { return teste::NomeDeCaso(caso.param); });

// An unknown compression is rejected before any file is created.
TEST_F(ComandoMapa, CompressaoDesconhecidaEhErroDeUso) {
  const auto r = Rodar({"mapa", "--todos", "-o", Arquivo("t.tif"), "--compressao", "lzw"});
  EXPECT_EQ(r.situacao, 2);
  EXPECT_NE(r.erros.find("Compressão desconhecida: lzw (use deflate, zstd ou nenhuma)."), std::string::npos)
      << r.erros;
  EXPECT_FALSE(fs::exists(Arquivo("t.tif")));
}

// A disk that fills up midway: the file and the reason named, the earlier
// file left as it was.
TEST_F(ComandoMapa, DiscoCheioNomeiaArquivoEMotivo) {
  // The fixture folder is made here, before the size limit below is set.
  teste::PastaFixture();
  teste::EscreverArquivo(Arquivo("t.tif"), "anterior");
  teste::Execucao r;
  {
    // Caps the size of files written within this block at 1 << 20 bytes (1 MiB). The cap ends when
    // the block closes.
    const teste::LimiteArquivo limite(1 << 20);
    r = Rodar({"mapa", "--todos", "-o", Arquivo("t.tif"), "-q"});
  }
  EXPECT_EQ(r.situacao, 1);
  EXPECT_EQ(r.erros, "tormalis mapa: Não foi possível escrever \"" + Arquivo("t.tif") +
                         "\": o arquivo passa do tamanho máximo permitido.\n");
  // The earlier file keeps its contents after the failed write.
  EXPECT_EQ(teste::LerArquivoInteiro(Arquivo("t.tif")), "anterior");
  // The folder still holds only that one file: nothing partial is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta_.Caminho()), fs::directory_iterator()), 1);
}

TEST_F(ComandoMapa, ArquivoQueNaoSePodeEscreverEhErro) {
  // A folder that does not exist is a failure (1), not a usage error. The message starts by naming
  // the path.
  const auto r = Rodar({"mapa", "--grandeza", "ke25-f", "--mes", "anual", "-o", "/nao/existe/m.tif"});
  EXPECT_EQ(r.situacao, 1);
  EXPECT_EQ(r.erros.rfind("tormalis mapa: Não foi possível escrever \"/nao/existe/m.tif\"", 0), 0u)
      << r.erros;
}

}  // namespace
}  // namespace tormalis
