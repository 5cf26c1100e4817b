// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Cp1252.h"
#include "location/Grade.h"
#include "location/Graus.h"
#include "location/uBD.h"
#include "model/CarregarRedes.h"
#include "model/IdentidadeRedes.h"
#include "model/TabelaErosividade.h"
#include "model/uConsulta.h"

namespace tormalis {
namespace {

const std::string kDados = std::string(TORMALIS_FONTE) + "/Dados/";

// The committed network set, loaded once for the suite.
const ConjuntoRedes& Conjunto() {
  static const ConjuntoRedes conjunto = CarregarRedes(kDados);
  return conjunto;
}

TEST(ConjuntoRedes, LoadsWithoutFailures) {
  for (const FalhaCarga& falha : Conjunto().Falhas) ADD_FAILURE() << Cp1252ParaUtf8(falha.Texto());
  ASSERT_EQ(Conjunto().Redes.size(), 48u);
}

TEST(ConjuntoRedes, EveryNetworkHasConsistentShapes) {
  for (size_t j = 0; j < Conjunto().Redes.size(); ++j) {
    const TRedeNeura& rede = Conjunto().Redes[j];
    EXPECT_NO_THROW(ConferirFormatos(rede)) << "network " << j;
    EXPECT_EQ(rede.W1().NumColunas(), 3) << "network " << j;
    EXPECT_EQ(rede.W3().NumLinhas(), 1) << "network " << j;
    EXPECT_EQ(rede.minp().NumLinhas(), 3) << "network " << j;
    EXPECT_EQ(rede.maxp().NumLinhas(), 3) << "network " << j;
    EXPECT_EQ(rede.mint().NumLinhas(), 1) << "network " << j;
    EXPECT_EQ(rede.maxt().NumLinhas(), 1) << "network " << j;
    for (int k = 0; k < 3; ++k)
      EXPECT_LT(rede.minp().Elementos[k][0], rede.maxp().Elementos[k][0]) << "network " << j;
  }
}

// Plausible annual ranges for the demonstration set: EI30 in MJ mm ha-1 h-1,
// KE>25 in MJ ha-1.
struct Faixa {
  double minimo, maximo;
};
constexpr Faixa kFaixaAnual[4] = {{20, 400}, {20, 400}, {3000, 15000}, {3000, 15000}};

TEST(ConjuntoRedes, GivesAPlausibleTableAtEveryMunicipalSeat) {
  ASSERT_GT(Conjunto().GradeAltitude.NumLinhas(), 0);
  TBDErosividade bd;
  bd.LerArquivo(kDados + "ERRS.bin");
  ASSERT_GT(bd.Quantidade(), 400);
  const TConsulta avaliador;
  for (int i = 0; i < bd.Quantidade(); ++i) {
    TLocalidade sede;
    bd.ObterLocalidade(static_cast<uint16_t>(i), sede);
    const std::string nome = Cp1252ParaUtf8(sede.Nome);
    const Celula celula =
        CelulaLocalidade(Conjunto().GradeAltitude, DMSParaGraus(sede.Latitude), DMSParaGraus(sede.Longitude));
    const int32_t altitude = AltitudeGrade(Conjunto().GradeAltitude, celula.linha, celula.coluna);
    ASSERT_NE(altitude, kAltitudeSemDados) << nome;
    TabelaErosividade tabela{};
    ASSERT_NO_THROW(
        CalcularErosividadeRede(sede.Latitude, sede.Longitude, altitude, Conjunto().Redes, avaliador, tabela))
        << nome;
    double anual[4] = {};
    for (int j = 0; j < 48; ++j) {
      EXPECT_GT(tabela[j], 0.0) << nome << ", network " << j;
      anual[j % 4] += tabela[j];
    }
    for (int q = 0; q < 4; ++q) {
      EXPECT_EQ(tabela[48 + q], anual[q]) << nome << ", quantity " << q;
      EXPECT_GE(tabela[48 + q], kFaixaAnual[q].minimo) << nome << ", quantity " << q;
      EXPECT_LE(tabela[48 + q], kFaixaAnual[q].maximo) << nome << ", quantity " << q;
    }
  }
}

// A network trained into a constant would show one value over the whole
// state (every February network of an earlier set did). Each network's
// outputs over the 497 seats must span a good part of its target range
// (mint..maxt, the range it was trained on); the trainer refuses below 10 %.
TEST(ConjuntoRedes, NenhumaRedeEPlanaNasSedes) {
  TBDErosividade bd;
  bd.LerArquivo(kDados + "ERRS.bin");
  ASSERT_EQ(bd.Quantidade(), 497);
  const TConsulta avaliador;
  std::vector<double> menor(48, 1e300), maior(48, -1e300);
  for (int i = 0; i < bd.Quantidade(); ++i) {
    TLocalidade sede;
    bd.ObterLocalidade(static_cast<uint16_t>(i), sede);
    const Celula celula =
        CelulaLocalidade(Conjunto().GradeAltitude, DMSParaGraus(sede.Latitude), DMSParaGraus(sede.Longitude));
    const int32_t altitude = AltitudeGrade(Conjunto().GradeAltitude, celula.linha, celula.coluna);
    for (int j = 0; j < 48; ++j) {
      const double v = avaliador.Avaliar(sede.Latitude, sede.Longitude, altitude, Conjunto().Redes[j]);
      menor[j] = std::min(menor[j], v);
      maior[j] = std::max(maior[j], v);
    }
  }
  for (int j = 0; j < 48; ++j) {
    const TRedeNeura& rede = Conjunto().Redes[j];
    const double faixa = rede.maxt().Elementos[0][0] - rede.mint().Elementos[0][0];
    EXPECT_GE(maior[j] - menor[j], 0.1 * faixa)
        << "network " << j << " (month " << j / 4 + 1 << ", quantity " << j % 4 << ") spans " << menor[j]
        << " to " << maior[j] << " over the seats, against a target range of " << faixa;
  }
}

// The folder's identity file names the set it ships with.
TEST(ConjuntoRedes, IdentidadeDoConjuntoConfere) {
  const IdentidadeRedes id = IdentificarRedes(kDados);
  EXPECT_EQ(id.aviso, "") << Cp1252ParaUtf8(id.aviso);
  EXPECT_FALSE(id.nome.empty());
  EXPECT_TRUE(id.demonstracao);
}

}  // namespace
}  // namespace tormalis
