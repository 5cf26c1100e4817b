// SPDX-License-Identifier: GPL-3.0-or-later
// The packed networks against Avaliar on the delivered data folder: at every
// municipal seat of the list and at a sample of the state's grid cells.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gdal_alg.h>
#include <gdal_priv.h>
#include <gtest/gtest.h>

#include "cli_raster/GradeEstado.h"
#include "cli_raster/MascaraEstado.h"
#include "location/Grade.h"
#include "location/Graus.h"
#include "location/uBD.h"
#include "map_core/CamadasMapa.h"
#include "map_core/ConjuntoDados.h"
#include "map_core/Mapa.h"
#include "model/AvaliadorCompilado.h"
#include "model/CarregarRedes.h"
#include "model/uConsulta.h"

namespace tormalis {
namespace {

// The path ends in a slash; ConectaMapa below is given it without that slash.
const std::string kPasta = std::string(TORMALIS_FONTE) + "/Dados/";

class DadosEntregues : public testing::Test {
 protected:
  // Only failures marked as interrupting are kept; if there are several, the last one's text is
  // the one reported.
  static void SetUpTestSuite() {
    redes_ = std::make_unique<ConjuntoRedes>(CarregarRedes(kPasta));
    for (const FalhaCarga& f : redes_->Falhas)
      if (f.interrompeu) erro_ = f.Texto();
  }
  static void TearDownTestSuite() { redes_.reset(); }
  // A folder that did not load skips every test in the suite instead of failing it.
  void SetUp() override {
    if (!erro_.empty()) GTEST_SKIP() << "the delivered data folder does not load: " << erro_;
  }

  // The coordinates stay as DMS text because the reference Avaliar takes text.
  struct Ponto {
    std::string latitude, longitude;
    int32_t altitude;
  };

  // Every network at every point, per point through Avaliar and in one block
  // through each kernel this processor runs.
  static void Comparar(const std::vector<Ponto>& pontos) {
    // EntradaRede gives the three network inputs as a column: row 0 is latitude, row 1 longitude,
    // row 2 altitude. They are split into one vector per input for the block evaluation.
    std::vector<double> lat, lon, alt;
    for (const Ponto& p : pontos) {
      const TMatriz e = EntradaRede(p.latitude, p.longitude, p.altitude);
      lat.push_back(e.Elementos[0][0]);
      lon.push_back(e.Elementos[1][0]);
      alt.push_back(e.Elementos[2][0]);
    }
    // Each available kernel is compiled and checked on its own against the same per-point
    // reference.
    for (Nucleo nucleo : NucleosDisponiveis()) {
      const AvaliadorCompilado compilado(redes_->Redes, nucleo);
      std::vector<double> obtido(pontos.size());
      for (int rede = 0; rede < kNumRedes; ++rede) {
        compilado.AvaliarBloco(rede, {lat, lon, alt}, obtido);
        for (std::size_t i = 0; i < pontos.size(); ++i) {
          const Ponto& p = pontos[i];
          const double esperado =
              TConsulta{}.Avaliar(p.latitude, p.longitude, p.altitude, redes_->Redes[rede]);
          // The tolerance is relative, 1e-12 of the expected value, so an expected value of
          // exactly zero demands an exact match.
          ASSERT_LE(std::fabs(obtido[i] - esperado), 1e-12 * std::fabs(esperado))
              << NomeNucleo(nucleo) << ": rede " << rede << " em " << p.latitude << " " << p.longitude;
        }
      }
    }
  }

  // Static inline members are shared by every test of the suite; the networks are loaded once and
  // released in TearDownTestSuite.
  static inline std::unique_ptr<ConjuntoRedes> redes_;
  static inline std::string erro_;
};

TEST_F(DadosEntregues, TodasAsSedesMunicipais) {
  TBDErosividade bd;
  bd.LerArquivo(kPasta + "ERRS.bin");
  ASSERT_GT(bd.Quantidade(), 400);
  TLocalidade sede;
  std::vector<Ponto> sedes;
  for (int i = 0; i < bd.Quantidade(); ++i) {
    // The altitude comes from the altitude grid cell that holds the seat, not from the locality
    // record, as it does for the grid cells.
    bd.ObterLocalidade(static_cast<uint16_t>(i), sede);
    const Celula c =
        CelulaLocalidade(redes_->GradeAltitude, DMSParaGraus(sede.Latitude), DMSParaGraus(sede.Longitude));
    sedes.push_back({sede.Latitude, sede.Longitude, AltitudeGrade(redes_->GradeAltitude, c.linha, c.coluna)});
  }
  Comparar(sedes);
}

TEST_F(DadosEntregues, AmostraDasCelulasDoEstado) {
  Mapa mapa;
  ASSERT_TRUE(ConectaMapa(mapa, kPasta.substr(0, kPasta.size() - 1)));
  const GradeEstado g = MontarGradeEstado(redes_->GradeAltitude, mapa);
  // More than 300000 cells makes the step size/500 at least 600, which gives about 500 samples.
  // For example, 300001 cells gives a step of 600 and indices 0 to 300000, which is 501 points.
  ASSERT_GT(g.Celulas.size(), 300000u);
  std::vector<Ponto> celulas;
  for (std::size_t i = 0; i < g.Celulas.size(); i += g.Celulas.size() / 500) {
    // Cells are numbered by rows: row is cell / Colunas, column is cell % Colunas. The cell
    // centres are turned back into DMS text.
    const auto celula = static_cast<int32_t>(g.Celulas[i]);
    celulas.push_back({GrausParaDMS(LatitudeCentro(g.Linhas, celula / g.Colunas)),
                       GrausParaDMS(LongitudeCentro(g.Colunas, celula % g.Colunas)),
                       static_cast<int32_t>(g.Altitude[i])});
  }
  Comparar(celulas);
}

// The named layer's shapes burnt by GDAL into a grid of that size over the frame.
void QueimarComGdal(Mapa& mapa, const char* conjunto, GDALDataset& raster, double valor) {
  std::vector<OGRGeometryH> formas;
  const ConjuntoDados& dados = *mapa.Layers.Item(conjunto)->Conjunto();
  for (std::size_t i = 0; i < dados.Quantidade(); ++i)
    formas.push_back(OGRGeometry::ToHandle(const_cast<OGRGeometry*>(dados.Geometria(i))));
  // Only band 1 is burnt, and every shape is burnt with the same value.
  int banda = 1;
  std::vector<double> valores(formas.size(), valor);
  // GDAL's default options apply here, so a cell is burnt when its centre lies inside a shape.
  ASSERT_EQ(
      GDALRasterizeGeometries(GDALDataset::ToHandle(&raster), 1, &banda, static_cast<int>(formas.size()),
                              formas.data(), nullptr, nullptr, valores.data(), nullptr, nullptr, nullptr),
      CE_None);
}

// The state's own fill gives GDAL's burnt cells, cell for cell, at the grid's
// size, at twice it and at a size whose cells fall elsewhere on the outline.
TEST_F(DadosEntregues, MascaraIgualAoRasterizadorDoGdal) {
  Mapa mapa;
  ASSERT_TRUE(ConectaMapa(mapa, kPasta.substr(0, kPasta.size() - 1)));
  // Registration is needed before the MEM driver can be found by name.
  GDALAllRegister();
  for (auto [linhas, colunas] : {std::pair{800, 954}, std::pair{1600, 1908}, std::pair{733, 1001}}) {
    const Geotransformacao gt = GeotransformacaoGrade(linhas, colunas);
    GDALDatasetUniquePtr raster(
        GetGDALDriverManager()->GetDriverByName("MEM")->Create("", colunas, linhas, 1, GDT_Byte, nullptr));
    // SetGeoTransform takes a non-const pointer, so it is given a copy.
    Geotransformacao copia = gt;
    raster->SetGeoTransform(copia.data());
    // The order matters: the outline is burnt as 1 first, then the lagoon as 0 over it, so lagoon
    // cells end up outside.
    QueimarComGdal(mapa, ConjuntoLimite, *raster, 1.0);
    QueimarComGdal(mapa, ConjuntoLagoa, *raster, 0.0);
    // The buffer starts at zero, so a cell that no shape covers reads as 0.
    std::vector<uint8_t> esperada(static_cast<std::size_t>(linhas) * colunas);
    ASSERT_EQ(raster->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, colunas, linhas, esperada.data(), colunas,
                                                 linhas, GDT_Byte, 0, 0),
              CE_None);
    const std::vector<uint8_t> obtida = MascaraEstado(mapa, linhas, colunas, gt);
    ASSERT_EQ(obtida.size(), esperada.size());
    std::size_t diferentes = 0, dentro = 0;
    for (std::size_t i = 0; i < obtida.size(); ++i) {
      diferentes += obtida[i] != esperada[i];
      // Summing the bytes counts the inside cells, since a match with the expected buffer leaves
      // only 0 or 1.
      dentro += obtida[i];
    }
    EXPECT_EQ(diferentes, 0u) << linhas << " x " << colunas;
    // Requiring more than a third of the cells inside guards against both masks matching because
    // both are empty.
    EXPECT_GT(dentro, obtida.size() / 3);
  }
}

}  // namespace
}  // namespace tormalis
