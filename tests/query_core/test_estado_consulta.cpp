// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "location/Graus.h"
#include "location/Quadro.h"
#include "query_core/EstadoConsulta.h"
#include "tests/support/NomeCaso.h"

namespace tormalis {
namespace {

// Two-digit zero-padded fields; the 16-byte buffer also holds a three-digit field.
std::string Dms(int graus, int minutos, int segundos) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d\xB0%02d'%02d\"", graus, minutos, segundos);
  return texto;
}

// All zeros, which both axes reject as outside the frame.
const std::string Reset = Dms(0, 0, 0);

// A state holding a complete earlier point, to show what a failing setter keeps.
EstadoConsulta EstadoAnterior() {
  EstadoConsulta e;
  e.SetLatitude(Dms(29, 45, 0));
  e.SetLongitude(Dms(51, 12, 0));
  e.SetAltitude("120");
  e.SetLocalidade("Porto Alegre");
  e.SetLatitudeRelat(Dms(29, 45, 0));
  e.SetLongitudeRelat(Dms(51, 12, 0));
  // Index and table entry are set too, so a failing setter that cleared them would break the
  // equality checks.
  e.SetIndiceLocalidade(306);
  e.Erosividade()[51] = 9000.0;
  return e;
}

TEST(EstadoConsulta, ComecaVazio) {
  const EstadoConsulta e;
  EXPECT_EQ(e.Latitude(), "");
  EXPECT_EQ(e.Longitude(), "");
  EXPECT_EQ(e.LatGraus(), 0.0);
  EXPECT_EQ(e.LonGraus(), 0.0);
  EXPECT_EQ(e.AltitudeM(), 0);
  EXPECT_EQ(e.Altitude(), "");
  EXPECT_EQ(e.Localidade(), "");
  EXPECT_EQ(e.LatitudeRelat(), "");
  EXPECT_EQ(e.LongitudeRelat(), "");
  EXPECT_EQ(e.IndiceLocalidade(), 0);
  // Every entry of the default table is zero.
  for (double valor : e.Erosividade()) EXPECT_EQ(valor, 0.0);
}

enum class Eixo { Latitude, Longitude };

std::string NomeEixo(Eixo eixo) { return eixo == Eixo::Latitude ? "Latitude" : "Longitude"; }

struct CasoLimite {
  Eixo eixo;
  std::string texto;
  // Whether the setter must keep the text (true) or throw and change nothing (false).
  bool aceito;
};

class LimitesDoQuadro : public testing::TestWithParam<CasoLimite> {
 protected:
  static void Definir(EstadoConsulta& e, const CasoLimite& c) {
    if (c.eixo == Eixo::Latitude)
      e.SetLatitude(c.texto);
    else
      e.SetLongitude(c.texto);
  }
};

TEST_P(LimitesDoQuadro, AceitaSoPontosDentroDoQuadro) {
  const CasoLimite& c = GetParam();
  const bool latitude = c.eixo == Eixo::Latitude;
  EstadoConsulta e = EstadoAnterior();
  const EstadoConsulta antes = e;
  if (c.aceito) {
    Definir(e, c);
    // An accepted text is stored exactly as given, and its degrees equal DMSParaGraus of that
    // text.
    EXPECT_EQ(latitude ? e.Latitude() : e.Longitude(), c.texto);
    EXPECT_EQ(latitude ? e.LatGraus() : e.LonGraus(), DMSParaGraus(c.texto));
    return;
  }
  try {
    Definir(e, c);
    FAIL() << "accepted " << c.texto;
  } catch (const ECoordNaoExiste& erro) {
    // Rejection throws ECoordNaoExiste with the text padded by two spaces on each side. Afterwards
    // the whole state still equals the copy taken before.
    EXPECT_EQ(erro.what(), (latitude ? "  Latitude " : "  Longitude ") + c.texto + " n\xE3o definida.  ");
  }
  EXPECT_EQ(e, antes);
}

// Latitude 27°05'00" is rejected and 27°05'01" accepted; 33°45'00" is accepted and 33°45'01"
// rejected. Longitude 49°41'29" is rejected and 49°41'30" accepted; 57°38'29" is accepted and
// 57°38'30" rejected. The 75-minute case is 29 + 75/60 = 30.25 degrees, inside.
INSTANTIATE_TEST_SUITE_P(Casos, LimitesDoQuadro,
                         testing::Values(CasoLimite{Eixo::Latitude, Dms(27, 5, 0), false},
                                         CasoLimite{Eixo::Latitude, Dms(27, 5, 1), true},
                                         CasoLimite{Eixo::Latitude, Dms(33, 45, 0), true},
                                         CasoLimite{Eixo::Latitude, Dms(33, 45, 1), false},
                                         CasoLimite{Eixo::Latitude, Reset, false},
                                         // Minutes past 59 are accepted while the point is inside.
                                         CasoLimite{Eixo::Latitude, Dms(29, 75, 0), true},
                                         CasoLimite{Eixo::Longitude, Dms(49, 41, 29), false},
                                         CasoLimite{Eixo::Longitude, Dms(49, 41, 30), true},
                                         CasoLimite{Eixo::Longitude, Dms(57, 38, 29), true},
                                         CasoLimite{Eixo::Longitude, Dms(57, 38, 30), false},
                                         CasoLimite{Eixo::Longitude, Reset, false}),
                         [](const auto& info) {
                           // Each instance is named from its axis plus NomeDeCaso of the text, so
                           // instances of the same axis get distinct names.
                           return NomeEixo(info.param.eixo) + "_" + teste::NomeDeCaso(info.param.texto);
                         });

TEST(EstadoConsulta, TextoQueNaoEhNumeroNaoGuardaNada) {
  EstadoConsulta e = EstadoAnterior();
  const EstadoConsulta antes = e;
  // The letter in the degrees, the blank minutes, the decimal altitude and the empty altitude each
  // throw EConversao. Each leaves the state equal to the copy.
  EXPECT_THROW(e.SetLatitude("2a\xB0"
                             "00'00\""),
               EConversao);
  EXPECT_THROW(e.SetLongitude("51\xB0  '00\""), EConversao);
  EXPECT_THROW(e.SetAltitude("1.5"), EConversao);
  EXPECT_THROW(e.SetAltitude(""), EConversao);
  EXPECT_EQ(e, antes);
}

struct CasoGraus {
  Eixo eixo;
  double graus;
  std::string texto;  // empty: the value is ignored
};

class GrausDoPonto : public testing::TestWithParam<CasoGraus> {};

// A degree value is either stored together with matching text, or ignored without throwing and
// with the state unchanged.
TEST_P(GrausDoPonto, GuardaGrausComSeuTextoOuOsIgnora) {
  const CasoGraus& c = GetParam();
  EstadoConsulta e = EstadoAnterior();
  const EstadoConsulta antes = e;
  if (c.eixo == Eixo::Latitude)
    e.SetLatGraus(c.graus);
  else
    e.SetLonGraus(c.graus);
  // An empty expected text marks a value that must be ignored.
  if (c.texto.empty()) {
    EXPECT_EQ(e, antes);
    return;
  }
  if (c.eixo == Eixo::Latitude) {
    EXPECT_EQ(e.LatGraus(), c.graus);
    EXPECT_EQ(e.Latitude(), c.texto);
  } else {
    EXPECT_EQ(e.LonGraus(), c.graus);
    EXPECT_EQ(e.Longitude(), c.texto);
  }
}

const double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Casos, GrausDoPonto,
    testing::Values(CasoGraus{Eixo::Latitude, 26.5, ""}, CasoGraus{Eixo::Latitude, NaN, ""},
                    CasoGraus{Eixo::Latitude, LatMin, Dms(27, 5, 0)},
                    CasoGraus{Eixo::Latitude, LatMax, Dms(33, 45, 0)},
                    CasoGraus{Eixo::Latitude, 29.583333333333332, Dms(29, 35, 0)},
                    CasoGraus{Eixo::Longitude, 49.0, ""}, CasoGraus{Eixo::Longitude, 58.0, ""},
                    CasoGraus{Eixo::Longitude, NaN, ""}, CasoGraus{Eixo::Longitude, 51.2, Dms(51, 12, 0)},
                    CasoGraus{Eixo::Longitude, LonMin, Dms(49, 41, 29)}),
    [](const auto& info) {
      char graus[32];
      // %g keeps six significant digits, e.g. 29.5833. NaN prints as "nan", and the axis prefix
      // keeps the two NaN cases apart.
      std::snprintf(graus, sizeof graus, "%g", info.param.graus);
      return NomeEixo(info.param.eixo) + "_" + teste::NomeDeCaso(graus);
    });

struct CasoAltitude {
  std::string texto;
  int32_t metros;
};

class AltitudeDigitada : public testing::TestWithParam<CasoAltitude> {};

TEST_P(AltitudeDigitada, GuardaOTextoComoDigitado) {
  EstadoConsulta e;
  // The text is stored as typed: " 12" keeps its space and "+7" its plus. Only the metre value is
  // parsed.
  e.SetAltitude(GetParam().texto);
  EXPECT_EQ(e.AltitudeM(), GetParam().metros);
  EXPECT_EQ(e.Altitude(), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(Casos, AltitudeDigitada,
                         testing::Values(CasoAltitude{"0", 0}, CasoAltitude{"1200", 1200},
                                         CasoAltitude{"-9999", -9999}, CasoAltitude{" 12", 12},
                                         CasoAltitude{"+7", 7}),
                         [](const auto& info) { return "Texto_" + teste::NomeDeCaso(info.param.texto); });

TEST(EstadoConsulta, AltitudeEmMetrosEscreveSeuTexto) {
  EstadoConsulta e = EstadoAnterior();
  // Setting metres rewrites the text as a plain decimal, replacing the earlier "120".
  e.SetAltitudeM(-9999);
  EXPECT_EQ(e.AltitudeM(), -9999);
  EXPECT_EQ(e.Altitude(), "-9999");
}

}  // namespace
}  // namespace tormalis
