// `tormalis mapa`: the GeoTIFF opened again through GDAL, and the picture.
#include <QImage>
#include <gtest/gtest.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include "tests/cli/ApoioComandos.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/FixtureRedes.h"
#include "cli_raster/GradeEstado.h"
#include "location/Graus.h"
#include "location/Grade.h"
#include "location/Quadro.h"

namespace tormalis {
namespace {

using teste::Rodar;
using teste::TabelaDireta;

GDALDatasetUniquePtr Abrir(const std::string& caminho) {
  GDALAllRegister();
  return GDALDatasetUniquePtr(GDALDataset::Open(caminho.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
}

float Valor(GDALDataset& tif, int banda, int coluna, int linha) {
  float v = 0;
  EXPECT_EQ(tif.GetRasterBand(banda)->RasterIO(GF_Read, coluna, linha, 1, 1, &v, 1, 1, GDT_Float32, 0, 0),
            CE_None);
  return v;
}

// The cell whose centre is nearest to a point of the data (negative degrees).
std::pair<int, int> Celula(const PontoMapa& p) {
  return {static_cast<int>((-p.Longitude - LonMax) / -(LonMax - LonMin) * 954),
          static_cast<int>((-p.Latitude - LatMin) / (LatMax - LatMin) * 800)};
}

// The value the per-point path gives at a cell's centre with its grid altitude.
TabelaErosividade TabelaDaCelula(int coluna, int linha) {
  static const TMatriz grade = teste::GradeFixture();
  return TabelaDireta(GrausParaDMS(LatitudeCentro(800, linha)),
                      GrausParaDMS(LongitudeCentro(954, coluna)), AltitudeGrade(grade, linha, coluna));
}

class ComandoMapa : public testing::Test {
 protected:
  teste::PastaTemporaria pasta_;
  std::string Arquivo(const char* nome) const { return (pasta_.Caminho() / nome).string(); }
};

TEST_F(ComandoMapa, UmaGrandezaEmGeoTiffEPng) {
  const auto r = Rodar({"mapa", "--grandeza", "ei30-wm", "--mes", "3", "-o", Arquivo("m.tif"),
                        "--png", Arquivo("m.png")});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  auto tif = Abrir(Arquivo("m.tif"));
  ASSERT_TRUE(tif);
  EXPECT_EQ(tif->GetRasterXSize(), 954);
  EXPECT_EQ(tif->GetRasterYSize(), 800);
  ASSERT_EQ(tif->GetRasterCount(), 1);
  double gt[6];
  ASSERT_EQ(tif->GetGeoTransform(gt), CE_None);
  const Geotransformacao esperada = GeotransformacaoGrade(800, 954);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(gt[i], esperada[i]) << i;
  EXPECT_EQ(gt[0], -57.641665474977);
  EXPECT_EQ(gt[3], -27.0833341605026);
  ASSERT_TRUE(tif->GetSpatialRef());
  EXPECT_STREQ(tif->GetSpatialRef()->GetAuthorityCode(nullptr), "4674");

  GDALRasterBand* banda = tif->GetRasterBand(1);
  EXPECT_EQ(banda->GetRasterDataType(), GDT_Float32);
  int temSemDados = 0;
  EXPECT_EQ(banda->GetNoDataValue(&temSemDados), -9999.0);
  EXPECT_TRUE(temSemDados);
  EXPECT_STREQ(banda->GetDescription(), "ei30_wm_mar");
  EXPECT_STREQ(banda->GetUnitType(), "MJ mm h-1 ha-1 ano-1");
  EXPECT_STREQ(banda->GetMetadataItem("MES"), "Março");
  EXPECT_STREQ(tif->GetMetadataItem("COMPRESSION", "IMAGE_STRUCTURE"), "DEFLATE");

  for (const PontoMapa& fora : {teste::kPontoFora, teste::kPontoLagoa, PontoMapa{-27.5, -57.0}}) {
    const auto [c, l] = Celula(fora);
    EXPECT_EQ(Valor(*tif, 1, c, l), -9999.0f) << c << "," << l;
  }
  for (const PontoMapa& dentro : {teste::kPontoOeste, teste::kPontoLeste, teste::kPontoFaixa}) {
    const auto [c, l] = Celula(dentro);
    EXPECT_EQ(Valor(*tif, 1, c, l), static_cast<float>(TabelaDaCelula(c, l)[4 * 2 + 3]));
  }

  QImage figura(QString::fromStdString(Arquivo("m.png")));
  ASSERT_FALSE(figura.isNull());
  EXPECT_GT(figura.width(), 954);
  EXPECT_GT(figura.height(), 800);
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
  EXPECT_STREQ(tif->GetRasterBand(1)->GetUnitType(), "MJ ha-1 ano-1");

  const auto [c, l] = Celula(teste::kPontoLeste);
  const TabelaErosividade tabela = TabelaDaCelula(c, l);
  for (int b = 0; b < 52; ++b) EXPECT_EQ(Valor(*tif, b + 1, c, l), static_cast<float>(tabela[b])) << b;
  const auto [cf, lf] = Celula(teste::kPontoFora);
  for (int b : {1, 30, 52}) EXPECT_EQ(Valor(*tif, b, cf, lf), -9999.0f);
}

TEST_F(ComandoMapa, ArquivoQueNaoSePodeEscreverEhErro) {
  const auto r = Rodar({"mapa", "--grandeza", "ke25-f", "--mes", "anual", "-o", "/nao/existe/m.tif"});
  EXPECT_EQ(r.situacao, 1);
  EXPECT_EQ(r.erros.rfind("tormalis mapa: Não foi possível escrever \"/nao/existe/m.tif\"", 0), 0u)
      << r.erros;
}

}  // namespace
}  // namespace tormalis
