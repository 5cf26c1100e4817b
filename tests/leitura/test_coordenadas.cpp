// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of typed coordinates and altitudes: every form the command
// line and the trainer's station tables accept, and one set of messages.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/Cp1252.h"
#include "leitura/Coordenadas.h"
#include "location/Graus.h"
#include "location/Quadro.h"

namespace tormalis {
namespace {

// One row of the coordinate table: a test label, the input as UTF-8 text, the axis it is read on,
// and the expected DMS output. The expected output is in the same single-byte form as the
// GrauCp1252 input, so inputs in either encoding must map to one byte-identical result.
struct CasoCoordenada {
  const char* nome;
  std::string texto;
  Eixo eixo;
  const char* dms;  // expected; null when the text is no coordinate
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Printing
// only the label keeps inputs such as the 100000-character row out of failure logs.
void PrintTo(const CasoCoordenada& c, std::ostream* saida) { *saida << c.nome; }

// This empty fixture only binds CasoCoordenada as the parameter type for TEST_P and
// INSTANTIATE_TEST_SUITE_P.
class Coordenadas : public testing::TestWithParam<CasoCoordenada> {};

// Each row of the table goes through one of two paths. An accepted text must produce exactly the
// expected DMS text. A rejected text must throw EEntradaInvalida, and the exception's message must
// name the axis and quote the input.
TEST_P(Coordenadas, ViramTextoDMSOuSaoRecusadasNomeandoOTexto) {
  const CasoCoordenada& c = GetParam();
  // A null dms means the row expects a rejection, so any other outcome is checked by the catch
  // below.
  if (c.dms) {
    EXPECT_EQ(LerCoordenada(c.texto, c.eixo), c.dms) << c.texto;
    return;
  }
  // ADD_FAILURE records the failure without leaving the test. An exception of another type is not
  // caught here, and GoogleTest reports it as a failure of this row.
  try {
    LerCoordenada(c.texto, c.eixo);
    ADD_FAILURE() << "accepted " << c.texto;
  } catch (const EEntradaInvalida& e) {
    const std::string mensagem = e.what();
    // rfind with a start position of 0 can only match at position 0, so this is a starts-with
    // check. The prefix is written in the single-byte encoding the message uses.
    EXPECT_EQ(mensagem.rfind(
                  c.eixo == Eixo::Latitude ? "Latitude inv\xE1lida: \"" : "Longitude inv\xE1lida: \"", 0),
              0u)
        << mensagem;
    // Only inputs shorter than 80 bytes get the quote check. The long rows at the end of the table
    // only check the prefix, because their full text is not expected to appear whole in the
    // message.
    if (c.texto.size() < 80) {
      // The input is UTF-8 but the message is in the single-byte encoding. The expected quoted
      // text is therefore converted with Utf8ParaCp1252 before the search, so accented input still
      // matches.
      EXPECT_NE(mensagem.find("\"" + Utf8ParaCp1252(c.texto) + "\""), std::string::npos) << mensagem;
    }
  }
}

// These short aliases keep each table row compact.
constexpr Eixo Lat = Eixo::Latitude;
constexpr Eixo Lon = Eixo::Longitude;

INSTANTIATE_TEST_SUITE_P(
    Casos, Coordenadas,
    testing::Values(CasoCoordenada{"GrauUtf8",
                                   "29\xC2\xB0"
                                   "41'00\"",
                                   Lat,
                                   "29\xB0"
                                   "41'00\""},
                    CasoCoordenada{"GrauCp1252",
                                   "29\xB0"
                                   "41'00\"",
                                   Lat,
                                   "29\xB0"
                                   "41'00\""},
                    CasoCoordenada{"Ordinal",
                                   "29\xC2\xBA"
                                   "41'00\"",
                                   Lat,
                                   "29\xB0"
                                   "41'00\""},
                    CasoCoordenada{"OrdinalSegundosDeUmDigito",
                                   "29\xC2\xBA"
                                   "41'5\"",
                                   Lat,
                                   "29\xB0"
                                   "41'05\""},
                    CasoCoordenada{"PlicasTipograficas", "29\xC2\xB0 41\xE2\x80\xB2 5\xE2\x80\xB3", Lat,
                                   "29\xB0"
                                   "41'05\""},
                    CasoCoordenada{"AspasCurvas",
                                   "29\xC2\xB0"
                                   "41\xE2\x80\x99"
                                   "00\xE2\x80\x9D",
                                   Lat,
                                   "29\xB0"
                                   "41'00\""},
                    CasoCoordenada{"Espacos", "29 41 00", Lat,
                                   "29\xB0"
                                   "41'00\""},
                    CasoCoordenada{"DoisPontos", "29:41:00", Lon,
                                   "29\xB0"
                                   "41'00\""},
                    CasoCoordenada{"SinalEBrancos", "  -53 5 7 ", Lon,
                                   "53\xB0"
                                   "05'07\""},
                    CasoCoordenada{"SemSegundos", "29 41", Lat,
                                   "29\xB0"
                                   "41'00\""},
                    CasoCoordenada{"MinutosDe75Recusados", "29:75:00", Lat, nullptr},
                    CasoCoordenada{"ForaDoQuadroEmDMS", "26 30 00", Lat,
                                   "26\xB0"
                                   "30'00\""},  // the query rejects it
                    CasoCoordenada{"Decimal", "29.6833", Lat,
                                   "29\xB0"
                                   "40'59\""},
                    CasoCoordenada{"DecimalNegativo", "-29.6833", Lat,
                                   "29\xB0"
                                   "40'59\""},
                    CasoCoordenada{"DecimalComVirgula", "29,6833", Lat,
                                   "29\xB0"
                                   "40'59\""},
                    CasoCoordenada{"DecimalNoSegundoInteiro", " 29.583333333333332 ", Lat,
                                   "29\xB0"
                                   "35'00\""},
                    CasoCoordenada{"DecimalNegativoNoSegundoInteiro", "-28.65", Lat,
                                   "28\xB0"
                                   "39'00\""},
                    CasoCoordenada{"Inteiro", "30", Lat,
                                   "30\xB0"
                                   "00'00\""},
                    CasoCoordenada{"UmNumero", "29", Lat,
                                   "29\xB0"
                                   "00'00\""},
                    CasoCoordenada{"Longitude", "51.2", Lon,
                                   "51\xB0"
                                   "12'00\""},
                    CasoCoordenada{"DecimalExato", "29.75", Lat,
                                   "29\xB0"
                                   "45'00\""},
                    CasoCoordenada{"SemSegundosComSinais",
                                   "29\xC2\xB0"
                                   "41'",
                                   Lat,
                                   "29\xB0"
                                   "41'00\""},
                    CasoCoordenada{"MinutosAcimaDe59",
                                   "29\xC2\xB0"
                                   "61'00\"",
                                   Lat, nullptr},
                    CasoCoordenada{"SegundosDe60", "29 41 60", Lat, nullptr},
                    CasoCoordenada{"HemisferioComBrancoDepois",
                                   "28\xC2\xB0"
                                   "39'28\" S",
                                   Lat,
                                   "28\xB0"
                                   "39'28\""},
                    CasoCoordenada{"HemisferioColado",
                                   "29\xB0"
                                   "41'0.0\"S",
                                   Lat,
                                   "29\xB0"
                                   "41'00\""},
                    CasoCoordenada{"HemisferioAntes", "s 29 41 00", Lat,
                                   "29\xB0"
                                   "41'00\""},
                    CasoCoordenada{"OesteComO", "53 48 00 O", Lon,
                                   "53\xB0"
                                   "48'00\""},
                    CasoCoordenada{"OesteComW", "53.8W", Lon,
                                   "53\xB0"
                                   "48'00\""},
                    CasoCoordenada{"SulNaLongitude", "53 48 00 S", Lon, nullptr},
                    CasoCoordenada{"SegundosDecimaisArredondados", "29 41 27.6", Lat,
                                   "29\xB0"
                                   "41'28\""},
                    CasoCoordenada{"SegundosDecimaisViramMinuto", "29 41 59.7", Lat,
                                   "29\xB0"
                                   "42'00\""},
                    CasoCoordenada{"Vazia", "", Lat, nullptr}, CasoCoordenada{"SoSinal", "-", Lat, nullptr},
                    CasoCoordenada{"Letras", "abc", Lat, nullptr},
                    CasoCoordenada{"QuatroPartes", "29 41 00 12", Lat, nullptr},
                    CasoCoordenada{"PartesColadas",
                                   "29\xC2\xB0"
                                   "41'00\"12",
                                   Lat, nullptr},
                    CasoCoordenada{"TresDigitos", "291 41 00", Lat, nullptr},
                    CasoCoordenada{"QuatroDigitos",
                                   "29\xC2\xB0"
                                   "4100\"",
                                   Lat, nullptr},
                    CasoCoordenada{"SegundosDecimais", "29 41 00.5", Lat,
                                   "29\xB0"
                                   "41'00\""},
                    CasoCoordenada{"SegundosComPontoSemDecimais", "29 41 00.", Lat, nullptr},
                    CasoCoordenada{"GrausDecimaisEmDMS",
                                   "29.5\xC2\xB0"
                                   "41'00\"",
                                   Lat, nullptr},
                    CasoCoordenada{"DoisPontosDecimais", "29.5.1", Lat, nullptr},
                    CasoCoordenada{"LetraComoSeparador", "29x41", Lat, nullptr},
                    CasoCoordenada{"PontoEVirgulaComoSeparador", "30;5", Lat, nullptr},
                    CasoCoordenada{"PontosSoltos", "29..", Lat, nullptr},
                    CasoCoordenada{"Expoente", "1e1", Lat, nullptr},
                    CasoCoordenada{"Hemisferio", "29 S", Lat,
                                   "29\xB0"
                                   "00'00\""},
                    CasoCoordenada{"HemisferioDesconhecido", "29 X", Lat, nullptr},
                    CasoCoordenada{"NaN", "nan", Lat, nullptr},
                    // The digit count is checked before the value grows: no overflow.
                    CasoCoordenada{"MuitosDigitos", "99999999999 1", Lat, nullptr},
                    CasoCoordenada{"Longuissima", std::string(100000, '9') + " 1", Lat, nullptr}),
    [](const testing::TestParamInfo<CasoCoordenada>& info) { return std::string(info.param.nome); });

// A northern or eastern letter (N, L or E) is understood but throws ECoordNaoExiste, the same
// exception as a decimal outside the frame. By contrast, an unknown letter such as X in the table
// throws EEntradaInvalida.
TEST(Coordenadas, NorteOuLesteFicamForaDoEstado) {
  EXPECT_THROW(LerCoordenada("29 41 00 N", Eixo::Latitude), ECoordNaoExiste);
  EXPECT_THROW(LerCoordenada("53.8 L", Eixo::Longitude), ECoordNaoExiste);
  EXPECT_THROW(LerCoordenada("53.8E", Eixo::Longitude), ECoordNaoExiste);
}

// std::to_string prints six decimals, for example "29.683300", so trailing zeros must be accepted.
// The result must then match GrausParaDMS exactly, which ties the typed-decimal path to that one
// conversion.
TEST(Coordenadas, DecimalPassaPorGrausParaDMS) {
  for (double graus : {27.5, 29.6833, 31.123456, 33.75})
    EXPECT_EQ(LerCoordenada(std::to_string(graus), Eixo::Latitude), GrausParaDMS(graus));
}

// The ECoordNaoExiste message repeats the text as typed rather than as a parsed number ("123.0"
// stays "123.0"), with two spaces on each side. The 200-character input is cut to 39 characters,
// the byte 0x85, and 40 more characters.
TEST(Coordenadas, DecimalForaDoQuadroTemAMensagemDaJanela) {
  struct {
    std::string texto;
    Eixo eixo;
    std::string mensagem;
  } casos[] = {
      {"26.5", Lat, "  Latitude 26.5 n\xE3o definida.  "},
      {"-120.25", Lat, "  Latitude -120.25 n\xE3o definida.  "},
      {"48", Lon, "  Longitude 48 n\xE3o definida.  "},
      {"27.0833", Lat, "  Latitude 27.0833 n\xE3o definida.  "},
      {"5.5", Lat, "  Latitude 5.5 n\xE3o definida.  "},
      {"123.0", Lon, "  Longitude 123.0 n\xE3o definida.  "},
      // A long text is cut in the message.
      {std::string(200, '1'), Lat,
       "  Latitude " + std::string(39, '1') + "\x85" + std::string(40, '1') + " n\xE3o definida.  "},
  };
  // If a case is accepted, or throws a different exception type, that case alone is reported as
  // failed.
  for (const auto& c : casos) {
    try {
      LerCoordenada(c.texto, c.eixo);
      ADD_FAILURE() << c.texto;
    } catch (const ECoordNaoExiste& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }
}

// Control characters in the input are not echoed into the message. The expected quote shows each
// of the two control bytes replaced by '?', while the printable characters between them are kept.
TEST(Coordenadas, MensagemNaoEcoaCaracteresDeControle) {
  try {
    LerCoordenada(
        "\x1B]0;x\x07"
        "29",
        Eixo::Latitude);
    ADD_FAILURE();
  } catch (const EEntradaInvalida& e) {
    EXPECT_EQ(std::string(e.what()).find('\x1B'), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("\"?]0;x?29\""), std::string::npos) << e.what();
  }
}

TEST(Altitudes, InteirasOuArredondadas) {
  struct {
    const char* texto;
    std::optional<int32_t> metros;
  } casos[] = {{"350", 350},   {" 12 ", 12},       {"-5", -5},   {"+7", 7}, {"100.5", 100},
               {"101.5", 102}, {"0", 0},           {"12,4", 12}, {"", {}},  {"abc", {}},
               {"1e3", {}},    {"9999999999", {}}, {"--3", {}}};
  for (const auto& c : casos) {
    // An empty optional marks a row that must throw EEntradaInvalida instead of returning a value.
    if (c.metros)
      EXPECT_EQ(LerAltitude(c.texto), *c.metros) << c.texto;
    else
      EXPECT_THROW(LerAltitude(c.texto), EEntradaInvalida) << c.texto;
  }
}

// ValorCaixaAltitude clamps any negative altitude to 0 and returns zero and positive values
// unchanged.
TEST(Altitudes, CaixaDaJanelaNaoTemNegativos) {
  EXPECT_EQ(ValorCaixaAltitude(-5), 0);
  EXPECT_EQ(ValorCaixaAltitude(-9999), 0);
  EXPECT_EQ(ValorCaixaAltitude(0), 0);
  EXPECT_EQ(ValorCaixaAltitude(812), 812);
}

}  // namespace
}  // namespace tormalis
