// SPDX-License-Identifier: GPL-3.0-or-later
// The data folder checked as a whole: the three datasets and the grid's
// proportions over the frame.
#include <string>

#include <gtest/gtest.h>

#include "map_core/CamadasMapa.h"
#include "query_core/VerificacaoPasta.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

// Runs VerificarPastaDados on a map connected to a temporary folder, together with a grid from
// Grade whose cells are all zero because only its row and column counts matter. One test varies
// those counts against the frame of the fixture shapes and expects failures only when cells stray
// more than one per cent from square. The other test writes only some datasets and reads back, in
// order, the files and reasons of the failures, each of which must report that it interrupted
// loading.
TMatriz Grade(int linhas, int colunas) {
  TMatriz m;
  m.Elementos.assign(static_cast<std::size_t>(linhas),
                     std::vector<double>(static_cast<std::size_t>(colunas)));
  return m;
}

std::vector<std::string> Arquivos(const std::vector<FalhaCarga>& falhas) {
  std::vector<std::string> arquivos;
  for (const FalhaCarga& f : falhas) {
    arquivos.push_back(f.arquivo);
    EXPECT_TRUE(f.interrompeu) << f.Texto();
  }
  return arquivos;
}

TEST(VerificacaoPasta, CelulasQuadradasDentroDeUmPorCento) {
  teste::PastaTemporaria pasta;
  teste::EscreverShapesFixture(pasta.Caminho());
  Mapa mapa;
  ASSERT_TRUE(ConectaMapa(mapa, pasta.Caminho().string()));
  struct {
    int linhas, colunas;
    bool aceita;
  } casos[] = {{800, 954, true},  {808, 954, true}, {800, 946, true}, {810, 954, false},
               {954, 800, false}, {2000, 1, false}, {400, 477, true}, {0, 0, true}};
  // 808/800 = 1.01 is still accepted and 810/800 = 1.0125 is not. 946/954 ≈ 0.992 passes, 400 ×
  // 477 keeps the 800 × 954 ratio, and swapping the two counts fails. An empty 0 × 0 grid raises
  // no failure.
  for (const auto& c : casos)
    EXPECT_EQ(VerificarPastaDados(mapa, Grade(c.linhas, c.colunas)).empty(), c.aceita)
        << c.linhas << " x " << c.colunas;
  const auto falhas = VerificarPastaDados(mapa, Grade(954, 800));
  ASSERT_EQ(falhas.size(), 1u);
  EXPECT_EQ(
      falhas[0].Texto().rfind(
          "rs_alt.txt: as c\xE9lulas da grade de 954 linhas por 800 colunas n\xE3o s\xE3o quadradas", 0),
      0u)
      << falhas[0].Texto();
}

TEST(VerificacaoPasta, ConjuntosQueFaltamOuSemFormas) {
  teste::PastaTemporaria pasta;
  teste::EscreverShapefile(pasta.Caminho(), ConjuntoLimite,
                           {"POLYGON((-56 -32,-50 -32,-50 -28,-56 -28,-56 -32))"});
  // An empty shapefile for the lagoon. No municipality file is written, so that one is missing.
  teste::EscreverShapefile(pasta.Caminho(), ConjuntoLagoa, {});
  Mapa mapa;
  ASSERT_TRUE(ConectaMapa(mapa, pasta.Caminho().string()));
  const auto falhas = VerificarPastaDados(mapa, Grade(800, 954));
  EXPECT_EQ(Arquivos(falhas), (std::vector<std::string>{"rs_munic.shp", "rs_lagoaDosPatos.shp"}));
  ASSERT_EQ(falhas.size(), 2u);
  EXPECT_EQ(falhas[0].motivo,
            "o conjunto de dados falta na pasta ou n\xE3o p\xF4"
            "de ser aberto");
  EXPECT_EQ(falhas[1].motivo, "o conjunto de dados est\xE1 vazio: nenhuma forma");
}

}  // namespace
}  // namespace tormalis
