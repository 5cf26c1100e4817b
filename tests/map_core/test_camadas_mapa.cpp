// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "map_core/CamadasMapa.h"
#include "map_core/ConjuntoDados.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

using teste::kNomeLeste;
using teste::kNomeOeste;

// SetUp writes the shapefiles but does not connect, so each test chooses when, or whether,
// ConectaMapa runs.
class CamadasMapaTeste : public ::testing::Test {
 protected:
  void SetUp() override { teste::EscreverShapesFixture(dados_); }

  std::string Dados() const { return dados_.string(); }

  teste::PastaTemporaria pasta_;
  std::filesystem::path dados_ = pasta_.Caminho() / "Dados";
  Mapa mapa_;
};

// Expects the stack with the lagoon on top (white), then the state limit (0xFF0000 in the low-red
// order), then the municipalities in the default colour.
TEST_F(CamadasMapaTeste, ConectaMontaAPilhaNaOrdemEComAsCores) {
  ASSERT_TRUE(ConectaMapa(mapa_, Dados()));
  EXPECT_TRUE(mapa_.Habilitado());
  ASSERT_EQ(mapa_.Layers.Quantidade(), 3);
  EXPECT_EQ(mapa_.Layers[0].Nome(), "rs_lagoaDosPatos");
  EXPECT_EQ(mapa_.Layers[0].Cor, 0xFFFFFFu);
  EXPECT_EQ(mapa_.Layers[1].Nome(), "rs_lim");
  EXPECT_EQ(mapa_.Layers[1].Cor, 0xFF0000u);
  EXPECT_EQ(mapa_.Layers[2].Nome(), "rs_munic");
  EXPECT_EQ(mapa_.Layers[2].Cor, CorPadraoCamada);
}

TEST_F(CamadasMapaTeste, PastaInexistenteDesabilitaOMapaSemCamadas) {
  // A failed connection leaves no layers, so every lookup answers false and the name argument
  // keeps its old text.
  EXPECT_FALSE(ConectaMapa(mapa_, (pasta_.Caminho() / "Nada").string()));
  EXPECT_FALSE(mapa_.Habilitado());
  EXPECT_EQ(mapa_.Layers.Quantidade(), 0);
  std::string nome = "anterior";
  EXPECT_FALSE(PontoNoEstado(mapa_, teste::kPontoOeste));
  EXPECT_FALSE(PontoNaLagoa(mapa_, teste::kPontoLagoa));
  EXPECT_FALSE(MunicipioNoPonto(mapa_, teste::kPontoOeste, nome));
  EXPECT_EQ(nome, "anterior");
}

// The data folder's other files are no map source.
TEST_F(CamadasMapaTeste, PastaSemShapefilesNaoConecta) {
  // A folder holding only other files, with no shapefiles, does not count as map data.
  const auto outra = pasta_.Caminho() / "Outra";
  teste::EscreverArquivo(outra / "rs_alt.txt", "1 2\n");
  EXPECT_FALSE(ConectaMapa(mapa_, outra.string()));
  EXPECT_FALSE(mapa_.Habilitado());
  EXPECT_EQ(mapa_.Layers.Quantidade(), 0);
}

// A second connection appends its three layers, giving 6, and keeps the first three.
TEST_F(CamadasMapaTeste, NovaConexaoAcrescentaOutrasTresCamadas) {
  ASSERT_TRUE(ConectaMapa(mapa_, Dados()));
  ASSERT_TRUE(ConectaMapa(mapa_, Dados()));
  EXPECT_EQ(mapa_.Layers.Quantidade(), 6);
}

struct CasoConsulta {
  const char* onde;
  PontoMapa ponto;
  bool naLagoa;
  const char* municipio;  // null: none
  bool noEstado;
};

// Lets gtest print the case label instead of the raw bytes of the struct.
void PrintTo(const CasoConsulta& caso, std::ostream* saida) { *saida << caso.onde; }

// The lagoon and the strip lie inside the state but in no municipality; only the outside point is
// outside the state.
const CasoConsulta kConsultas[] = {
    {"oeste", teste::kPontoOeste, false, kNomeOeste, true},
    {"leste", teste::kPontoLeste, false, kNomeLeste, true},
    {"faixa", teste::kPontoFaixa, false, nullptr, true},
    {"lagoa", teste::kPontoLagoa, true, nullptr, true},
    {"fora", teste::kPontoFora, false, nullptr, false},
};

// The name is preset so that it can be shown to change only when a municipality is found.
void VerificarConsultas(Mapa& mapa, const CasoConsulta& caso) {
  SCOPED_TRACE(caso.onde);
  EXPECT_EQ(PontoNaLagoa(mapa, caso.ponto), caso.naLagoa);
  EXPECT_EQ(PontoNoEstado(mapa, caso.ponto), caso.noEstado);
  std::string nome = "anterior";
  EXPECT_EQ(MunicipioNoPonto(mapa, caso.ponto, nome), caso.municipio != nullptr);
  EXPECT_EQ(nome, caso.municipio ? caso.municipio : "anterior");
}

class ConsultasTeste : public CamadasMapaTeste, public ::testing::WithParamInterface<CasoConsulta> {};

TEST_P(ConsultasTeste, RespondemPeloLugarDoPonto) {
  ASSERT_TRUE(ConectaMapa(mapa_, Dados()));
  VerificarConsultas(mapa_, GetParam());
}

// After the outline is added the stack is outline, lagoon, limit, municipalities, so layers 0 and
// 2 both come from rs_lim and must agree on whether a search finds a shape.
TEST_P(ConsultasTeste, RespondemIgualComOContornoDoRelatorio) {
  ASSERT_TRUE(ConectaMapa(mapa_, Dados()));
  AdicionaContornoRelatorio(mapa_, Dados());
  VerificarConsultas(mapa_, GetParam());
  // Both layers on rs_lim answer alike, whichever the lookup takes.
  const PontoMapa& p = GetParam().ponto;
  EXPECT_EQ(mapa_.Layers[0].ProcurarForma(p, RelacaoContem, " ").Fim(),
            mapa_.Layers[2].ProcurarForma(p, RelacaoContem, " ").Fim());
}

INSTANTIATE_TEST_SUITE_P(Casos, ConsultasTeste, ::testing::ValuesIn(kConsultas),
                         [](const auto& info) { return std::string(info.param.onde); });

// Compares addresses, so the layers are shown to be shifted and not copied: the outline at index 0
// moves them to 1–3, and removing it moves them back.
TEST_F(CamadasMapaTeste, ContornoDoRelatorioEntraNoTopoESaiDeixandoAPilhaComoEstava) {
  ASSERT_TRUE(ConectaMapa(mapa_, Dados()));
  const CamadaMapa* antes[] = {&mapa_.Layers[0], &mapa_.Layers[1], &mapa_.Layers[2]};

  AdicionaContornoRelatorio(mapa_, Dados());
  ASSERT_EQ(mapa_.Layers.Quantidade(), 4);
  EXPECT_EQ(mapa_.Layers[0].Nome(), "rs_lim");
  EXPECT_EQ(mapa_.Layers[0].Cor, 0xFFFFFFu);
  EXPECT_EQ(mapa_.Layers[0].Estilo, EstiloCamada::Contorno);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(&mapa_.Layers[i + 1], antes[i]);

  RemoveContornoRelatorio(mapa_);
  ASSERT_EQ(mapa_.Layers.Quantidade(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(&mapa_.Layers[i], antes[i]);
}

TEST_F(CamadasMapaTeste, ConjuntoAusenteDaCamadaQueNadaAcha) {
  // Removing all five of the lagoon's files still yields three layers, but the lagoon layer has no
  // dataset and finds nothing; the lagoon point stays inside the state.
  for (const char* ext : {".shp", ".shx", ".dbf", ".prj", ".cpg"})
    std::filesystem::remove(dados_ / (std::string("rs_lagoaDosPatos") + ext));
  ASSERT_TRUE(ConectaMapa(mapa_, Dados()));
  ASSERT_EQ(mapa_.Layers.Quantidade(), 3);
  EXPECT_EQ(mapa_.Layers[0].Conjunto(), nullptr);
  EXPECT_TRUE(mapa_.Layers[0].ProcurarForma(teste::kPontoLagoa, RelacaoContem, "").Fim());
  EXPECT_FALSE(PontoNaLagoa(mapa_, teste::kPontoLagoa));
  EXPECT_TRUE(PontoNoEstado(mapa_, teste::kPontoLagoa));
}

// Older data folders have no .cpg: the names arrive as stored.
TEST_F(CamadasMapaTeste, NomesSemCodificacaoDeclaradaChegamComoGravados) {
  // Rewrites rs_munic as one polygon covering the western point with the eastern name, and no .cpg
  // file; the name must come back byte for byte.
  teste::EscreverShapefile(dados_, "rs_munic", {"POLYGON((-56 -32,-56 -28,-50 -28,-50 -32,-56 -32))"},
                           {kNomeLeste}, "");
  ASSERT_FALSE(std::filesystem::exists(dados_ / "rs_munic.cpg"));
  ASSERT_TRUE(ConectaMapa(mapa_, Dados()));
  std::string nome;
  ASSERT_TRUE(MunicipioNoPonto(mapa_, teste::kPontoOeste, nome));
  EXPECT_EQ(nome, kNomeLeste);
}

// Relation 1 is not accepted, and neither is a non-blank filter expression, while an expression of
// blanks is taken as no filter.
TEST_F(CamadasMapaTeste, BuscaEmRelacaoOuExpressaoDesconhecidaLevantaErro) {
  ASSERT_TRUE(ConectaMapa(mapa_, Dados()));
  const CamadaMapa& municipios = *mapa_.Layers.Item("rs_munic");
  EXPECT_THROW(municipios.ProcurarForma(teste::kPontoOeste, 1, ""), Erro);
  EXPECT_THROW(municipios.ProcurarForma(teste::kPontoOeste, RelacaoContem, "NOMEMUNIC = 'X'"), Erro);
  EXPECT_NO_THROW(municipios.ProcurarForma(teste::kPontoOeste, RelacaoContem, "   "));
}

TEST_F(CamadasMapaTeste, RegistrosLevantamErroForaDeUmRegistroOuCampo) {
  ASSERT_TRUE(ConectaMapa(mapa_, Dados()));
  // Layer and field names are matched without regard to case ("RS_MUNIC", "nomemunic"). An unknown
  // field throws, and so does a read once Proximo has passed the single hit.
  ConjuntoRegistros registros =
      mapa_.Layers.Item("RS_MUNIC")->ProcurarForma(teste::kPontoLeste, RelacaoContem, "");
  ASSERT_FALSE(registros.Fim());
  EXPECT_EQ(registros.ValorTexto("nomemunic"), kNomeLeste);
  EXPECT_THROW(registros.ValorTexto("POPULACAO"), Erro);
  registros.Proximo();
  ASSERT_TRUE(registros.Fim());
  EXPECT_THROW(registros.ValorTexto("NOMEMUNIC"), Erro);
}

TEST(ColecaoCamadas, IndiceForaDaPilhaLevantaErro) {
  // Removal at 0 on an empty stack, index 1 on a stack of one, and -1 all throw; an absent name
  // gives nullptr instead of throwing.
  ColecaoCamadas camadas;
  EXPECT_THROW(camadas.Remover(0), Erro);
  camadas.Adicionar(std::make_shared<CamadaMapa>());
  EXPECT_THROW(camadas[1], Erro);
  EXPECT_THROW(camadas.Remover(-1), Erro);
  EXPECT_EQ(camadas.Item("rs_lim"), nullptr);
  camadas.Remover(0);
  EXPECT_EQ(camadas.Quantidade(), 0);
}

// Four changes give only three notices, so setting the same enabled state twice notifies once;
// after DeixarDeObservar no more notices arrive.
TEST(Mapa, AvisaQuemObservaQuandoAPilhaOuOEstadoMudam) {
  Mapa mapa;
  int avisos = 0;
  const int id = mapa.Observar([&] { ++avisos; });
  mapa.Layers.Adicionar(std::make_shared<CamadaMapa>());
  mapa.DefinirHabilitado(false);
  mapa.DefinirHabilitado(false);
  mapa.Layers.Remover(0);
  EXPECT_EQ(avisos, 3);
  mapa.DeixarDeObservar(id);
  mapa.DefinirHabilitado(true);
  EXPECT_EQ(avisos, 3);
}

}  // namespace
}  // namespace tormalis
