// The typed forms of coordinates and altitudes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "query_core/EstadoConsulta.h"
#include "cli/FormasCoordenada.h"
#include "location/Graus.h"

namespace tormalis {
namespace {

// dms is the text LerCoordenada must return; null means the input must throw EEntradaInvalida.
struct Caso {
  const char* texto;
  Eixo eixo;
  const char* dms;  // expected; null when it is an error
};

class Coordenadas : public testing::TestWithParam<Caso> {};

TEST_P(Coordenadas, ViramTextoDMS) {
  const Caso c = GetParam();
  if (c.dms) {
    EXPECT_EQ(LerCoordenada(c.texto, c.eixo), c.dms) << c.texto;
  } else {
    EXPECT_THROW(LerCoordenada(c.texto, c.eixo), EEntradaInvalida) << c.texto;
  }
}

// Accepted forms are several degree and prime signs, spaces, colons, a leading sign that is
// dropped, missing seconds, and decimals with a point or a comma, which are converted to DMS.
// Minutes past 59 and points outside the state pass here; the query checks them later. Rejected
// forms include empty text, four parts, three-digit degrees, fractional seconds, exponents and
// hemisphere letters.
INSTANTIATE_TEST_SUITE_P(
    Formas, Coordenadas,
    testing::Values(
        Caso{"29\xC2\xB0" "41'00\"", Eixo::Latitude, "29\xB0" "41'00\""},  // UTF-8 degree sign
        Caso{"29\xB0" "41'00\"", Eixo::Latitude, "29\xB0" "41'00\""},       // Windows-1252
        Caso{"29\xC2\xBA" "41'00\"", Eixo::Latitude, "29\xB0" "41'00\""},   // ordinal sign
        Caso{"29\xC2\xB0 41\xE2\x80\xB2 5\xE2\x80\xB3", Eixo::Latitude, "29\xB0" "41'05\""},
        Caso{"29 41 00", Eixo::Latitude, "29\xB0" "41'00\""},
        Caso{"29:41:00", Eixo::Longitude, "29\xB0" "41'00\""},
        Caso{"  -53 5 7 ", Eixo::Longitude, "53\xB0" "05'07\""},
        Caso{"29 41", Eixo::Latitude, "29\xB0" "41'00\""},
        Caso{"29:75:00", Eixo::Latitude, "29\xB0" "75'00\""},  // minutes as the edit takes them
        Caso{"26 30 00", Eixo::Latitude, "26\xB0" "30'00\""},  // the query rejects it
        Caso{"29.6833", Eixo::Latitude, "29\xB0" "40'59\""},
        Caso{"-29.6833", Eixo::Latitude, "29\xB0" "40'59\""},
        Caso{"29,6833", Eixo::Latitude, "29\xB0" "40'59\""},
        Caso{"30", Eixo::Latitude, "30\xB0" "00'00\""},
        Caso{"51.2", Eixo::Longitude, "51\xB0" "12'00\""},
        Caso{"", Eixo::Latitude, nullptr}, Caso{"-", Eixo::Latitude, nullptr},
        Caso{"abc", Eixo::Latitude, nullptr}, Caso{"29 41 00 12", Eixo::Latitude, nullptr},
        Caso{"29", Eixo::Latitude, "29\xB0" "00'00\""}, Caso{"291 41 00", Eixo::Latitude, nullptr},
        Caso{"29 41 00.5", Eixo::Latitude, nullptr}, Caso{"29.5.1", Eixo::Latitude, nullptr},
        Caso{"29x41", Eixo::Latitude, nullptr}, Caso{"29..", Eixo::Latitude, nullptr},
        Caso{"1e1", Eixo::Latitude, nullptr}, Caso{"29 S", Eixo::Latitude, nullptr}));

TEST(Coordenadas, DecimalPassaPorGrausParaDMS) {
  // std::to_string writes six decimals, as in "29.683300", and the result must still equal
  // GrausParaDMS of the same value.
  for (double graus : {27.5, 29.6833, 31.123456, 33.75})
    EXPECT_EQ(LerCoordenada(std::to_string(graus), Eixo::Latitude), GrausParaDMS(graus));
}

// Decimals outside the frame throw ECoordNaoExiste with the window's message, which keeps the
// typed text and the surrounding spaces. A DMS "26 30 00" passes the reader, while 26.5 already
// fails here.
TEST(Coordenadas, DecimalForaDoQuadroTemAMensagemDaJanela) {
  struct {
    const char* texto;
    Eixo eixo;
    const char* mensagem;
  } casos[] = {
      {"26.5", Eixo::Latitude, "  Latitude 26.5 n\xE3o definida.  "},
      {"-120.25", Eixo::Latitude, "  Latitude -120.25 n\xE3o definida.  "},
      {"48", Eixo::Longitude, "  Longitude 48 n\xE3o definida.  "},
      {"27.0833", Eixo::Latitude, "  Latitude 27.0833 n\xE3o definida.  "},
  };
  for (const auto& c : casos) {
    try {
      LerCoordenada(c.texto, c.eixo);
      // Getting here means nothing was thrown, which counts as a failure.
      ADD_FAILURE() << c.texto;
    } catch (const ECoordNaoExiste& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }
}

// Decimals are rounded with halves going to the even neighbour, as 100.5 to 100 and 101.5 to 102
// show; a comma is read as a decimal point. Values too large for int32, exponents and a doubled
// sign throw.
TEST(Altitudes, InteirasOuArredondadas) {
  struct {
    const char* texto;
    std::optional<int32_t> metros;
  } casos[] = {{"350", 350},  {" 12 ", 12}, {"-5", -5},       {"+7", 7},  {"100.5", 100},
               {"101.5", 102}, {"0", 0},    {"12,4", 12},     {"", {}},   {"abc", {}},
               {"1e3", {}},    {"9999999999", {}}, {"--3", {}}};
  for (const auto& c : casos) {
    if (c.metros) EXPECT_EQ(LerAltitude(c.texto), *c.metros) << c.texto;
    else EXPECT_THROW(LerAltitude(c.texto), EEntradaInvalida) << c.texto;
  }
}

TEST(Altitudes, CaixaDaJanelaNaoTemNegativos) {
  // Negatives of any size become 0, and positives pass unchanged.
  EXPECT_EQ(ValorCaixaAltitude(-5), 0);
  EXPECT_EQ(ValorCaixaAltitude(-9999), 0);
  EXPECT_EQ(ValorCaixaAltitude(0), 0);
  EXPECT_EQ(ValorCaixaAltitude(812), 812);
}

}  // namespace
}  // namespace tormalis
