// SPDX-License-Identifier: GPL-3.0-or-later
// The committed data folder Dados, read with the program's own readers.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

#include "base/Cp1252.h"
#include "dados/PortugueseOrder.h"
#include "dados/Seats.h"
#include "dados/Sources.h"
#include "location/Grade.h"
#include "location/Graus.h"
#include "location/Quadro.h"
#include "location/uBD.h"
#include "map_core/CamadasMapa.h"
#include "map_core/ConexaoDados.h"
#include "map_core/Mapa.h"
#include "model/ArquivoMatriz.h"
#include "model/CarregarRedes.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

// The folder is kept as a path so file names join with "/", and it is only turned into a string
// where a reader wants text.
const std::filesystem::path kDados = std::filesystem::path(TORMALIS_FONTE) / "Dados";
// Ends with a slash because the CSV names from dados are appended by plain string concatenation.
const std::string kFontes = std::string(TORMALIS_FONTE) + "/data/fontes/";

// Reads ERRS.bin again on every call and fills a vector sized by Quantidade. Each index is
// narrowed to uint16_t, which holds the 497 entries these tests expect.
std::vector<TLocalidade> Localidades() {
  TBDErosividade bd;
  bd.LerArquivo((kDados / "ERRS.bin").string());
  std::vector<TLocalidade> out(bd.Quantidade());
  for (int i = 0; i < bd.Quantidade(); ++i) bd.ObterLocalidade(static_cast<uint16_t>(i), out[i]);
  return out;
}

// The lambda runs once, on the first call, so rs_alt.txt is parsed a single time and every test in
// this file shares that grid.
const TMatriz& Grade() {
  static const TMatriz grade = [] {
    TMatriz m;
    ArquivoMatriz(teste::LerArquivoInteiro(kDados / "rs_alt.txt")).LerMatriz(m);
    return m;
  }();
  return grade;
}

// Each neighbour must compare strictly less, so a repeated name fails as well. The expected first
// three names put the accented "Água" between "Aceguá" and "Agudo", which a raw byte comparison
// would not do.
TEST(PastaDados, ArquivoDeLocalidadesTem497MunicipiosEmOrdemAlfabetica) {
  const auto locais = Localidades();
  ASSERT_EQ(locais.size(), 497u);
  ASSERT_GT(locais.size(), 306u) << "the query window starts on list entry 306";
  for (size_t i = 1; i < locais.size(); ++i)
    EXPECT_LT(dados::ComparePortuguese(locais[i - 1].Nome, locais[i].Nome), 0)
        << Cp1252ParaUtf8(locais[i - 1].Nome) << " / " << Cp1252ParaUtf8(locais[i].Nome);
  EXPECT_EQ(locais[0].Nome, "Acegu\xE1");
  EXPECT_EQ(locais[1].Nome, "\xC1gua Santa");
  EXPECT_EQ(locais[2].Nome, "Agudo");
}

// Each coordinate is nine characters, like "29°38'40\"": degrees, the degree sign at 2, minutes at
// 3–4, the quote at 5, seconds at 6–7 and the double quote at 8.
TEST(PastaDados, CoordenadasDasSedesSaoTextosDMSDentroDoQuadro) {
  for (const auto& l : Localidades()) {
    SCOPED_TRACE(Cp1252ParaUtf8(l.Nome));
    ASSERT_EQ(l.Latitude.size(), 9u);
    ASSERT_EQ(l.Longitude.size(), 9u);
    for (const auto* t : {&l.Latitude, &l.Longitude}) {
      EXPECT_EQ((*t)[2], '\xB0');
      EXPECT_EQ((*t)[5], '\'');
      EXPECT_EQ((*t)[8], '"');
      EXPECT_LT(std::stoi(t->substr(3, 2)), 60);
      EXPECT_LT(std::stoi(t->substr(6, 2)), 60);
    }
    const double lat = DMSParaGraus(l.Latitude);
    const double lon = DMSParaGraus(l.Longitude);
    // DMSParaGraus gives positive degrees, which are compared with the frame limits as they are.
    EXPECT_TRUE(lat >= LatMin && lat <= LatMax) << lat;
    EXPECT_TRUE(lon >= LonMin && lon <= LonMax) << lon;
  }
}

TEST(PastaDados, GradeDeAltitudeTem800Por954CelulasPlausiveis) {
  const TMatriz& g = Grade();
  ASSERT_EQ(g.NumLinhas(), 800);
  ASSERT_EQ(g.NumColunas(), 954);
  ASSERT_TRUE(g.Retangular());
  // Every cell must lie between 0 and 2000 m, which rules out negative or missing-data values
  // anywhere in the grid.
  for (const auto& linha : g.Elementos)
    for (double v : linha) ASSERT_TRUE(v >= 0 && v < 2000) << v;
  // Porto Alegre lies low, the plateau of Cambará do Sul high.
  const Celula portoAlegre = CelulaLocalidade(g, 30.03, 51.23);
  EXPECT_LT(AltitudeGrade(g, portoAlegre.linha, portoAlegre.coluna), 100);
  const Celula cambara = CelulaLocalidade(g, 29.05, 50.14);
  EXPECT_GT(AltitudeGrade(g, cambara.linha, cambara.coluna), 900);
}

// For each seat, the grid cell under its coordinates is checked against the seat altitude built
// from the source CSVs, keyed by municipality name, within 15 m.
TEST(PastaDados, CelulaDeCadaSedeLeSuaAltitudeMedidaCom15mDeFolga) {
  const auto municipios = dados::ReadMunicipalities(kFontes + dados::kMunicipalitiesCsv);
  const auto altitudes =
      dados::SeatAltitudes(municipios, dados::ReadLocalities(kFontes + dados::kLocalitiesCsv));
  std::map<std::string, double> porNome;
  // at() throws when a municipality code has no altitude, so a gap fails the test instead of
  // reading as zero.
  for (const auto& m : municipios) porNome[m.name] = altitudes.at(m.code);
  int comparadas = 0;
  for (const auto& l : Localidades()) {
    ASSERT_TRUE(porNome.count(l.Nome)) << Cp1252ParaUtf8(l.Nome);
    const Celula c = CelulaLocalidade(Grade(), DMSParaGraus(l.Latitude), DMSParaGraus(l.Longitude));
    // operator[] cannot insert here, because the ASSERT above has already proved the name is
    // present.
    EXPECT_NEAR(AltitudeGrade(Grade(), c.linha, c.coluna), porNome[l.Nome], 15) << Cp1252ParaUtf8(l.Nome);
    ++comparadas;
  }
  EXPECT_EQ(comparadas, 497);
}

// Each map set must open with its expected feature count. Each shapefile must also declare UTF-8
// in its .cpg and carry the SIRGAS 2000 authority code.
TEST(PastaDados, ConjuntosDoMapaAbremComSuasFormas) {
  ConexaoDados conexao;
  conexao.DefinirPasta(kDados.string());
  ASSERT_TRUE(conexao.Conectar());
  const std::map<std::string, size_t> esperado = {
      {ConjuntoMunicipios, 497}, {ConjuntoLimite, 1}, {ConjuntoLagoa, 1}};
  for (const auto& [nome, quantidade] : esperado) {
    const auto conjunto = conexao.ObterConjunto(nome);
    ASSERT_TRUE(conjunto) << nome;
    EXPECT_EQ(conjunto->Quantidade(), quantidade) << nome;
  }
  EXPECT_GE(conexao.ObterConjunto(ConjuntoMunicipios)->IndiceCampo(CampoNomeMunicipio), 0);
  for (const char* nome : {"rs_munic", "rs_lim", "rs_lagoaDosPatos"}) {
    const std::filesystem::path base = kDados / nome;
    EXPECT_EQ(teste::LerArquivoInteiro(base.string() + ".cpg"), "UTF-8") << nome;
    // GDAL recognises the .prj as SIRGAS 2000 geographic degrees.
    GDALDatasetUniquePtr ds(GDALDataset::Open((base.string() + ".shp").c_str(), GDAL_OF_VECTOR));
    ASSERT_TRUE(ds) << nome;
    const OGRSpatialReference* srs = ds->GetLayer(0)->GetSpatialRef();
    ASSERT_TRUE(srs) << nome;
    // A null argument asks for the authority code of the root node of the spatial reference.
    EXPECT_STREQ(srs->GetAuthorityCode(nullptr), "4674") << nome;
  }
}

class PastaDadosMapa : public testing::Test {
 protected:
  // The map is connected anew for each test. A failed ASSERT in SetUp stops that test before its
  // body runs.
  void SetUp() override { ASSERT_TRUE(ConectaMapa(mapa_, kDados.string())); }
  Mapa mapa_;
};

TEST_F(PastaDadosMapa, CadaSedeFicaNoEstadoEmSeuMunicipioEForaDaLagoa) {
  for (const auto& l : Localidades()) {
    SCOPED_TRACE(Cp1252ParaUtf8(l.Nome));
    // Map points use negative degrees for south and west, so the positive DMS values are negated
    // here.
    const PontoMapa p{-DMSParaGraus(l.Latitude), -DMSParaGraus(l.Longitude)};
    EXPECT_TRUE(PontoNoEstado(mapa_, p));
    std::string nome;
    EXPECT_TRUE(MunicipioNoPonto(mapa_, p, nome));
    EXPECT_EQ(nome, l.Nome);
    EXPECT_FALSE(PontoNaLagoa(mapa_, p));
  }
}

TEST_F(PastaDadosMapa, LagoasEMarRespondemComoOProgramaEspera) {
  std::string nome = "antes";
  const PontoMapa patos{-31.0, -51.2};
  EXPECT_TRUE(PontoNaLagoa(mapa_, patos));
  EXPECT_TRUE(PontoNoEstado(mapa_, patos));
  // After a false return, nome must still read "antes". This shows MunicipioNoPonto leaves its
  // output alone when no municipality is found.
  EXPECT_FALSE(MunicipioNoPonto(mapa_, patos, nome));
  const PontoMapa mirim{-32.8, -52.9};
  EXPECT_FALSE(PontoNaLagoa(mapa_, mirim));
  EXPECT_TRUE(PontoNoEstado(mapa_, mirim));
  EXPECT_FALSE(MunicipioNoPonto(mapa_, mirim, nome));
  EXPECT_EQ(nome, "antes");
  for (const PontoMapa fora : {PontoMapa{-32.5, -50.5}, PontoMapa{-33.0, -55.5}, PontoMapa{-27.2, -49.8}}) {
    EXPECT_FALSE(PontoNoEstado(mapa_, fora));
    EXPECT_FALSE(PontoNaLagoa(mapa_, fora));
  }
}

// The ten network files come with the trained networks; until they are in
// Dados this part says so and is skipped.
TEST(PastaDados, RedesCarregamJuntoComAGrade) {
  // Collects every missing network file, so the skip message names them all at once.
  std::string faltam;
  for (const char* arquivo : {"W1.txt", "W2.txt", "W3.txt", "b1.txt", "b2.txt", "b3.txt", "minp.txt",
                              "maxp.txt", "mint.txt", "maxt.txt"})
    if (!std::filesystem::exists(kDados / arquivo)) faltam += std::string(" ") + arquivo;
  if (!faltam.empty()) GTEST_SKIP() << "Dados has no network files yet; missing:" << faltam;

  // CarregarRedes takes a prefix string, hence the trailing slash.
  const ConjuntoRedes redes = CarregarRedes(kDados.string() + "/");
  for (const auto& f : redes.Falhas) ADD_FAILURE() << Cp1252ParaUtf8(f.Texto());
  ASSERT_EQ(redes.Redes.size(), 48u);
  // The grid loaded alongside the networks must match rs_alt.txt read directly, cell for cell.
  EXPECT_EQ(redes.GradeAltitude.Elementos, Grade().Elementos);
}

}  // namespace
}  // namespace tormalis
