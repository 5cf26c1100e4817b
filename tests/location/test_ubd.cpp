// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "location/uBD.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis {
namespace {

using teste::EscreverArquivo;
using teste::LerArquivoInteiro;
using teste::PastaTemporaria;

// Each text is 9 bytes (3 + 6), exactly the capacity of a coordinate field, and serves as the
// default in every record below.
const std::string Lat =
    "29\xB0"
    "45'00\"";
const std::string Lon =
    "51\xB0"
    "12'00\"";

// One 89-byte record laid out by hand; `resto` fills the unused name bytes.
std::string Registro(const std::string& nome, const std::string& lat = Lat, const std::string& lon = Lon,
                     char resto = '\0') {
  // The layout: byte 0 holds the name length, bytes 1–68 the name, byte 69 the latitude length,
  // 70–78 the latitude, byte 79 the longitude length and 80–88 the longitude, so 1+68+1+9+1+9 =
  // 89. Each length is a single byte.
  std::string r(89, resto);
  r[0] = static_cast<char>(nome.size());
  r.replace(1, nome.size(), nome);
  r[69] = static_cast<char>(lat.size());
  r.replace(70, lat.size(), lat);
  r[79] = static_cast<char>(lon.size());
  r.replace(80, lon.size(), lon);
  return r;
}

// A 3-byte header: a first byte that the reader ignores (see the "any first byte" case), then the
// count with its low byte first, e.g. 2 gives 02 00 and 65535 gives FF FF.
std::string Cabecalho(uint16_t quantidade, char primeiro = '\0') {
  return {primeiro, static_cast<char>(quantidade & 0xFF), static_cast<char>(quantidade >> 8)};
}

// Test names from the cases' descriptions.
const auto NomeDoCaso = [](const auto& info) {
  // gtest names may not hold blanks, so "name filling its field" becomes name_filling_its_field.
  std::string nome = info.param.descricao;
  for (char& c : nome)
    if (c == ' ') c = '_';
  return nome;
};

class BancoLocalidades : public testing::Test {
 protected:
  // Every call targets the same ERRS.bin path inside the temporary folder, which is how the tests
  // that load one file and then another reuse one path.
  std::string Gravar(const std::string& bytes) {
    EscreverArquivo(pasta_.Caminho() / "ERRS.bin", bytes);
    return Caminho();
  }
  std::string Caminho() const { return (pasta_.Caminho() / "ERRS.bin").string(); }
  // Reads every record by index, 0 to Quantidade() - 1, into a vector that is compared whole with
  // the expected records.
  std::vector<TLocalidade> Todos() const {
    std::vector<TLocalidade> todos(static_cast<size_t>(banco_.Quantidade()));
    for (size_t i = 0; i < todos.size(); ++i) banco_.ObterLocalidade(static_cast<uint16_t>(i), todos[i]);
    return todos;
  }

  PastaTemporaria pasta_;
  TBDErosividade banco_;
};

struct CasoArquivo {
  const char* descricao;
  std::string bytes;
  std::vector<TLocalidade> registros;
};

// Combines the fixture with a parameter so that the same bytes feed both the file reader and the
// in-memory reader.
class ArquivoValido : public BancoLocalidades, public testing::WithParamInterface<CasoArquivo> {};

TEST_P(ArquivoValido, LeOsRegistrosNaOrdemDoArquivo) {
  banco_.LerArquivo(Gravar(GetParam().bytes));
  EXPECT_EQ(Todos(), GetParam().registros);
}

TEST_P(ArquivoValido, LeOMesmoDeUmaImagemEmMemoria) {
  // The second argument takes the place of the file path in error messages (see the message
  // expected from LerImagem further down).
  banco_.LerImagem(GetParam().bytes, "mem\xF3ria");
  EXPECT_EQ(Todos(), GetParam().registros);
}

// Exactly fills the 68-byte name field.
const std::string Nome68(68, 'x');

// The reader takes only the counted bytes of each field: with filler 'z', the latitude "12" and
// the empty longitude come back without the 'z' bytes. Bytes after the last counted record are
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArquivoValido,
    testing::Values(
        CasoArquivo{"empty", Cabecalho(0), {}},
        CasoArquivo{"two",
                    Cabecalho(2) + Registro("Agudo") + Registro("Bag\xE9"),
                    {{"Agudo", Lat, Lon}, {"Bag\xE9", Lat, Lon}}},
        CasoArquivo{"name filling its field", Cabecalho(1) + Registro(Nome68), {{Nome68, Lat, Lon}}},
        CasoArquivo{"any first byte", Cabecalho(1, '\xFF') + Registro("Agudo"), {{"Agudo", Lat, Lon}}},
        CasoArquivo{"field bytes past the length",
                    Cabecalho(1) + Registro("Alegrete", "12", "", 'z'),
                    {{"Alegrete", "12", ""}}},
        CasoArquivo{
            "bytes after the last record", Cabecalho(1) + Registro("Agudo") + "lixo", {{"Agudo", Lat, Lon}}}),
    NomeDoCaso);

// 65535 is the largest 16-bit count; the file is 3 + 65535·89 bytes, and index 65534 must reach
// the last record.
TEST_F(BancoLocalidades, LeAMaiorContagemSemSinal) {
  std::string bytes = Cabecalho(65535);
  for (int i = 0; i < 65534; ++i) bytes += Registro("M");
  bytes += Registro("Ultimo");
  banco_.LerArquivo(Gravar(bytes));
  ASSERT_EQ(banco_.Quantidade(), 65535);
  TLocalidade ultimo;
  banco_.ObterLocalidade(65534, ultimo);
  EXPECT_EQ(ultimo.Nome, "Ultimo");
}

// A second load replaces the records, so the count is 2, not 4.
TEST_F(BancoLocalidades, LerDeNovoSubstituiOsRegistros) {
  const std::string caminho = Gravar(Cabecalho(2) + Registro("Agudo") + Registro("Bag\xE9"));
  banco_.LerArquivo(caminho);
  banco_.LerArquivo(caminho);
  EXPECT_EQ(banco_.Quantidade(), 2);
}

// With one record, index 1 throws Erro, and the output record keeps its earlier contents.
TEST_F(BancoLocalidades, IndiceAlemDoUltimoRegistroEhErro) {
  banco_.LerArquivo(Gravar(Cabecalho(1) + Registro("Agudo")));
  TLocalidade registro{"antes", "", ""};
  EXPECT_THROW(banco_.ObterLocalidade(1, registro), Erro);
  EXPECT_EQ(registro.Nome, "antes");
}

// A missing file and a folder path both raise EArquivoNaoExiste naming the path, and each failure
// empties the records loaded before it.
TEST_F(BancoLocalidades, ArquivoAusenteEhNomeadoEEsvaziaOBanco) {
  banco_.LerArquivo(Gravar(Cabecalho(1) + Registro("Agudo")));
  const std::string ausente = (pasta_.Caminho() / "nada.bin").string();
  for (const std::string& caminho : {ausente, pasta_.Caminho().string()}) {
    try {
      banco_.LerArquivo(caminho);
      FAIL() << "no error for " << caminho;
    } catch (const EArquivoNaoExiste& e) {
      EXPECT_EQ(e.what(), "   O arquivo " + caminho + " n\xE3o existe.   ");
    }
    EXPECT_EQ(banco_.Quantidade(), 0);
  }
}

// detalhe is the part of the message between the fixed prefix with the path and the closing
// period.
struct CasoDanificado {
  const char* descricao;
  std::string bytes;
  std::string detalhe;
};

class ArquivoDanificado : public BancoLocalidades, public testing::WithParamInterface<CasoDanificado> {};

// Loads a valid file first, so the final count of 0 shows that a refused file also discards the
// earlier records.
TEST_P(ArquivoDanificado, RecusadoNomeandoORegistroEDeixaOBancoVazio) {
  banco_.LerArquivo(Gravar(Cabecalho(1) + Registro("Agudo")));
  const std::string caminho = Gravar(GetParam().bytes);
  try {
    banco_.LerArquivo(caminho);
    FAIL() << "accepted";
  } catch (const EArquivoDanificado& e) {
    EXPECT_EQ(e.what(), "   O arquivo " + caminho + " est\xE1 danificado: " + GetParam().detalhe + ".   ");
  }
  EXPECT_EQ(banco_.Quantidade(), 0);
}

TEST_P(ArquivoDanificado, RecusadoDoMesmoModoDeUmaImagemEmMemoria) {
  banco_.LerImagem(Cabecalho(1) + Registro("Agudo"), "imagem");
  try {
    banco_.LerImagem(GetParam().bytes, "imagem");
    FAIL() << "accepted";
  } catch (const EArquivoDanificado& e) {
    EXPECT_EQ(e.what(), "   O arquivo imagem est\xE1 danificado: " + GetParam().detalhe + ".   ");
  }
  EXPECT_EQ(banco_.Quantidade(), 0);
}

// Records are numbered from 1 in the messages: with 3 counted and 2 present, record 3 of 3 is
// incomplete. Fewer than 3 bytes fail as a missing header. Limits are 68 for the name and 9 for
// each coordinate.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArquivoDanificado,
    testing::Values(
        CasoDanificado{"no header", std::string(2, '\0'),
                       "falta o cabe\xE7"
                       "alho com o n\xFAmero de registros"},
        CasoDanificado{"fewer records than counted", Cabecalho(3) + Registro("A") + Registro("B"),
                       "o registro 3 de 3 est\xE1 incompleto"},
        CasoDanificado{"last record cut short", Cabecalho(1) + Registro("A").substr(0, 88),
                       "o registro 1 de 1 est\xE1 incompleto"},
        CasoDanificado{"name length over 68",
                       Cabecalho(2) + Registro("A") +
                           [] {
                             std::string r = Registro("B");
                             // Registro writes the true length, so the byte is overwritten to
                             // claim 69 while the record itself stays well formed.
                             r[0] = 69;
                             return r;
                           }(),
                       "no registro 2 de 2, o comprimento do nome (69) excede a capacidade do campo (68)"},
        CasoDanificado{"latitude length over 9", Cabecalho(1) + Registro("A", "123456789A"),
                       "no registro 1 de 1, o comprimento da latitude (10) excede a capacidade do campo (9)"},
        CasoDanificado{
            "longitude length 255",
            Cabecalho(1) +
                [] {
                  std::string r = Registro("A");
                  // The length byte is read unsigned, so 0xFF reports 255, not -1.
                  r[79] = '\xFF';
                  return r;
                }(),
            "no registro 1 de 1, o comprimento da longitude (255) excede a capacidade do campo (9)"}),
    NomeDoCaso);

// Round-trips single-byte names above 0x7F, a full 68-byte name and an empty name. The file must
// be 3 + 89·4 = 359 bytes, and record 0 must match Registro's layout byte for byte, including zero
// fill in the unused bytes.
TEST_F(BancoLocalidades, IdaEVoltaDoGravadorGuardaNomesWindows1252) {
  const std::vector<TLocalidade> registros = {{"Ca\xE7"
                                               "apava do Sul",
                                               Lat, Lon},
                                              {"S\xE3o Jo\xE3o do Pol\xEAsine", Lat, Lon},
                                              {Nome68,
                                               "33\xB0"
                                               "45'00\"",
                                               "57\xB0"
                                               "38'29\""},
                                              {"", Lat, Lon}};
  // The third argument becomes the header's first byte, which the check below expects as 0x7F.
  EscreverArquivoLocalidades(Caminho(), registros, 0x7F);
  const std::string bytes = LerArquivoInteiro(Caminho());
  ASSERT_EQ(bytes.size(), 3 + 89 * registros.size());
  EXPECT_EQ(bytes.substr(0, 3), Cabecalho(4, 0x7F));
  EXPECT_EQ(bytes.substr(3, 89), Registro(registros[0].Nome));
  banco_.LerArquivo(Caminho());
  EXPECT_EQ(Todos(), registros);
}

struct CasoRegistroInvalido {
  const char* descricao;
  TLocalidade registro;
};

class RegistroInvalido : public BancoLocalidades, public testing::WithParamInterface<CasoRegistroInvalido> {};

// The bad record comes second, so the absence of the file shows that all records are checked
// before the file is created. An 8-byte latitude is refused here, though the reader accepts the
// 2-byte "12".
TEST_P(RegistroInvalido, RecusadoAntesDeGravarOArquivo) {
  EXPECT_THROW(EscreverArquivoLocalidades(Caminho(), {{"Agudo", Lat, Lon}, GetParam().registro}), Erro);
  EXPECT_FALSE(std::filesystem::exists(Caminho()));
}

INSTANTIATE_TEST_SUITE_P(Casos, RegistroInvalido,
                         testing::Values(CasoRegistroInvalido{"name of 69", {std::string(69, 'x'), Lat, Lon}},
                                         CasoRegistroInvalido{"latitude of 8", {"A", Lat.substr(0, 8), Lon}},
                                         CasoRegistroInvalido{"longitude of 10", {"A", Lat, Lon + " "}}),
                         NomeDoCaso);

TEST_F(BancoLocalidades, GravadorRecusaMaisRegistrosQueAContagem) {
  // 65536 records exceed the 16-bit count and are refused before any file is written.
  EXPECT_THROW(EscreverArquivoLocalidades(Caminho(), std::vector<TLocalidade>(65536, {"A", Lat, Lon})), Erro);
  EXPECT_FALSE(std::filesystem::exists(Caminho()));
}

TEST_F(BancoLocalidades, GravadorAvisaOArquivoQueNaoConsegueCriar) {
  // The parent folder "falta" is never created, so the file cannot be opened, and EEntradaSaida is
  // raised.
  EXPECT_THROW(EscreverArquivoLocalidades((pasta_.Caminho() / "falta" / "ERRS.bin").string(), {}),
               EEntradaSaida);
}

}  // namespace
}  // namespace tormalis
