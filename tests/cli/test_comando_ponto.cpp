// SPDX-License-Identifier: GPL-3.0-or-later
// `tormalis ponto` and `tormalis municipio` on the fixture data folder.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <sstream>

#include <gtest/gtest.h>

#include "base/Cp1252.h"
#include "base/FormatoNumero.h"
#include "cli/Comandos.h"
#include "leitura/Csv.h"
#include "location/Graus.h"
#include "model/IdentidadeRedes.h"
#include "report_core/TextosRelatorio.h"
#include "tests/cli/ApoioComandos.h"

namespace tormalis {
namespace {

using teste::AltitudeFixture;
using teste::Rodar;
using teste::TabelaDireta;

// k30 and k55 are the DMS texts in the single-byte form that LerCoordenada returns for "30 00 00"
// and "55 00 00", so TabelaDireta is given the same text the command queries with.
constexpr const char* k30 =
    "30\xB0"
    "00'00\"";
constexpr const char* k55 =
    "55\xB0"
    "00'00\"";

// 29.6833 typed: the text GrausParaDMS makes of it, and that text in the
// normal form the query hands to the networks.
const std::string kDigitada = GrausParaDMS(29.6833);
// The round trip through DMSParaGraus and back gives the normal text; the JSON test expects
// latitude_rede to equal it and computes its table from it, not from kDigitada.
const std::string kRede = GrausParaDMS(DMSParaGraus(kDigitada));

// These four columns follow situacao in every CSV header, at positions 6 to 9, and kColunasLugar
// fills 10 to 15, which makes 16 fields per row.
const std::string kColunasProveniencia = "conjunto_redes,demonstracao_redes,sha256_redes,versao_tormalis";
// The place the CSV describes, after the provenance.
const std::string kColunasLugar =
    "local,latitude_graus,longitude_graus,latitude_rede,longitude_rede,altitude_usada";

// Splits at '\n' only. A final newline adds no empty element, but a '\r' before it stays in the
// line, which the planilha test relies on to check CRLF endings.
std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::istringstream entrada(texto);
  for (std::string linha; std::getline(entrada, linha);) linhas.push_back(linha);
  return linhas;
}

// Splits at every separator and ignores quotes, so it only suits rows whose quoted fields hold no
// separator. A trailing separator yields no empty last field, because getline stops at the end.
std::vector<std::string> Campos(const std::string& linha, char separador) {
  std::vector<std::string> campos;
  std::istringstream entrada(linha);
  for (std::string campo; std::getline(entrada, campo, separador);) campos.push_back(campo);
  return campos;
}

// from_chars reads a '.' decimal whatever the locale, and the check fails on any leftover
// character, so "12,5" is flagged; 0 is returned then. Comparing the result with == checks that
// the output has enough digits to give back the exact double.
double Numero(const std::string& texto) {
  double valor = 0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  EXPECT_TRUE(r.ec == std::errc() && r.ptr == texto.data() + texto.size()) << texto;
  return valor;
}

// The table's 13 rows as the window's boxes would show them.
std::vector<std::vector<std::string>> LinhasJanela(const TabelaErosividade& tabela) {
  std::vector<std::vector<std::string>> linhas;
  for (std::size_t mes = 0; mes < 13; ++mes) {
    // Month names are stored in Cp1252 while the command writes UTF-8, hence the conversion.
    std::vector<std::string> linha = {Cp1252ParaUtf8(NomesMeses[mes])};
    for (std::size_t q = 0; q < 4; ++q)
      linha.push_back(FormatarNumero(tabela[4 * mes + q], q < 2 ? 2 : 0, kSeparadoresBrasil));
    linhas.push_back(linha);
  }
  return linhas;
}

// The rows of the `tabela` output, split at blanks.
std::vector<std::vector<std::string>> LinhasTabela(const std::string& saida) {
  std::vector<std::vector<std::string>> linhas;
  for (const std::string& linha : Linhas(saida)) {
    std::istringstream entrada(linha);
    std::vector<std::string> campos;
    for (std::string campo; entrada >> campo;) campos.push_back(campo);
    if (campos.size() == 5 && campos[0].back() != ':' &&
        std::isdigit(static_cast<unsigned char>(campos[1][0])))
      linhas.push_back(campos);
  }
  return linhas;
}

TEST(ComandoPonto, TabelaComOsFormatosDaJanela) {
  // Latitude typed with spaces and longitude with colons; both must give the same point as k30 and
  // k55.
  const auto r = Rodar({"ponto", "--lat", "30 00 00", "--lon", "55:00:00", "--alt", "200"});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  EXPECT_EQ(r.erros, "");
  const auto linhas = Linhas(r.saida);
  // The four header lines come first: place, latitude, longitude and altitude with its origin.
  ASSERT_GE(linhas.size(), 4u);
  EXPECT_EQ(linhas[0], "Localidade: \xC3\x81gua Santa");
  EXPECT_EQ(linhas[1],
            "Latitude:   30\xC2\xB0"
            "00'00\"");
  EXPECT_EQ(linhas[2],
            "Longitude:  55\xC2\xB0"
            "00'00\"");
  EXPECT_EQ(linhas[3], "Altitude:   200 m (informada)");
  // The printed values must match, field by field, what the window would show for the same point
  // and altitude.
  EXPECT_EQ(LinhasTabela(r.saida), LinhasJanela(TabelaDireta(k30, k55, 200)));
}

TEST(ComandoPonto, SemAltitudeUsaAGradeComoUmMunicipio) {
  // The minus sign on the longitude is dropped by the reader, so -54.25 queries 54°15'00"; with no
  // --alt the altitude comes from the grid, as a municipality query does.
  const auto r = Rodar({"ponto", "--lat", "29.5", "--lon", "-54.25"});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  // AltitudeFixture takes the positive degrees of the point that was queried.
  const int32_t altitude = AltitudeFixture(29.5, 54.25);
  EXPECT_NE(r.saida.find("Altitude:   " + std::to_string(altitude) + " m (da grade)"), std::string::npos)
      << r.saida;
  EXPECT_EQ(LinhasTabela(r.saida), LinhasJanela(TabelaDireta("29\xB0"
                                                             "30'00\"",
                                                             "54\xB0"
                                                             "15'00\"",
                                                             altitude)));
}

TEST(ComandoPonto, SegundoDigitadoNaoEhReescrito) {
  // 29°35'00" goes to the networks as typed (it once went as 29°34'59",
  // shown beside the typed text).
  const auto r = Rodar({"ponto", "--lat", "29 35", "--lon", "53.5", "--alt", "10"});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  // The shown text must be the typed 29 35 put into DMS form, with the newline right after it, so
  // that nothing follows it on the line.
  EXPECT_NE(r.saida.find("Latitude:   29\xC2\xB0"
                         "35'00\"\n"),
            std::string::npos)
      << r.saida;
  EXPECT_NE(r.saida.find("Longitude:  53\xC2\xB0"
                         "30'00\"\n"),
            std::string::npos)
      << r.saida;
}

TEST(ComandoPonto, AltitudeNegativaValeZero) {
  // A negative altitude is printed and used as 0, the same clamp ValorCaixaAltitude applies to the
  // window's box.
  const auto negativa = Rodar({"ponto", "--lat", "30 00 00", "--lon", "55 00 00", "--alt", "-5"});
  ASSERT_EQ(negativa.situacao, 0) << negativa.erros;
  EXPECT_NE(negativa.saida.find("Altitude:   0 m (informada)"), std::string::npos);
  EXPECT_EQ(LinhasTabela(negativa.saida), LinhasJanela(TabelaDireta(k30, k55, 0)));
}

TEST(ComandoPonto, CsvComValoresExatos) {
  const auto r =
      Rodar({"ponto", "--lat", "30 00 00", "--lon", "55 00 00", "--alt", "200", "--formato", "csv"});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  const auto linhas = Linhas(r.saida);
  // One header line plus 13 period rows.
  ASSERT_EQ(linhas.size(), 14u);
  EXPECT_EQ(linhas[0],
            "mes,ke25_f,ke25_wm,ei30_f,ei30_wm,situacao," + kColunasProveniencia + "," + kColunasLugar);
  const TabelaErosividade tabela = TabelaDireta(k30, k55, 200);
  for (std::size_t mes = 0; mes < 13; ++mes) {
    const auto campos = Campos(linhas[mes + 1], ',');
    // 6 value and state fields, 4 provenance and 6 place fields. Splitting at ',' works because
    // the quoted DMS texts hold no comma.
    ASSERT_EQ(campos.size(), 16u);
    EXPECT_EQ(campos[0], Cp1252ParaUtf8(NomesMeses[mes]));
    // Exact equality: the CSV must carry the full double, not the window's rounded text.
    for (std::size_t q = 0; q < 4; ++q) EXPECT_EQ(Numero(campos[q + 1]), tabela[4 * mes + q]);
    EXPECT_EQ(campos[5], "ok");
  }
}

TEST(ComandoPonto, PlanilhaComPontoEVirgulaEVirgulaDecimal) {
  const auto r = Rodar({"ponto", "--lat", "30 00 00", "--lon", "55 00 00", "--alt", "200", "--planilha"});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  // rfind from position 0 equal to 0 is a prefix test: BOM, ';' separators and a CRLF ending on
  // the header.
  ASSERT_EQ(
      r.saida.rfind("\xEF\xBB\xBFmes;ke25_f;ke25_wm;ei30_f;ei30_wm;situacao;conjunto_redes;"
                    "demonstracao_redes;sha256_redes;versao_tormalis;local;latitude_graus;longitude_graus;"
                    "latitude_rede;longitude_rede;altitude_usada\r\n",
                    0),
      0u)
      << r.saida;
  // Adding --formato csv to --planilha must not change a single byte.
  EXPECT_EQ(Rodar({"ponto", "--lat", "30 00 00", "--lon", "55 00 00", "--alt", "200", "--formato", "csv",
                   "--planilha"})
                .saida,
            r.saida);
  const TabelaErosividade tabela = TabelaDireta(k30, k55, 200);
  const auto linhas = Linhas(r.saida);
  ASSERT_EQ(linhas.size(), 14u);
  for (std::size_t mes = 0; mes < 13; ++mes) {
    // Linhas keeps the '\r' of each CRLF ending, so it must be there and is cut off before
    // splitting.
    ASSERT_EQ(linhas[mes + 1].back(), '\r');
    auto campos = Campos(linhas[mes + 1].substr(0, linhas[mes + 1].size() - 1), ';');
    ASSERT_EQ(campos.size(), 16u);
    for (std::size_t q = 0; q < 4; ++q) {
      // Decimals use a comma and there is no thousands dot; the commas become dots so that Numero
      // can read the value.
      EXPECT_EQ(campos[q + 1].find('.'), std::string::npos) << campos[q + 1];
      for (char& c : campos[q + 1])
        if (c == ',') c = '.';
      EXPECT_EQ(Numero(campos[q + 1]), tabela[4 * mes + q]);
    }
  }
  // --planilha only goes with CSV; asking for it with JSON is a usage error, status 2.
  EXPECT_EQ(Rodar({"ponto", "--lat", "30", "--lon", "55", "--formato", "json", "--planilha"}).situacao, 2);
}

TEST(ComandoPonto, JsonComOPontoEOsValores) {
  // Latitude typed as a decimal and no altitude given: the JSON must keep both typed texts as they
  // were and show the normal text sent to the networks.
  const auto r = Rodar({"ponto", "--lat", "29.6833", "--lon", "55 00 00", "--formato", "json"});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  QJsonParseError erro;
  const QJsonObject raiz = QJsonDocument::fromJson(QByteArray::fromStdString(r.saida), &erro).object();
  ASSERT_EQ(erro.error, QJsonParseError::NoError) << r.saida;
  const QJsonObject ponto = raiz["ponto"].toObject();
  EXPECT_EQ(ponto["latitude_digitada"].toString(), "29.6833");
  EXPECT_EQ(ponto["longitude_digitada"].toString(), "55 00 00");
  EXPECT_EQ(ponto["latitude_rede"].toString().toStdString(), Cp1252ParaUtf8(kRede));
  EXPECT_EQ(ponto["longitude_rede"].toString(), QString::fromUtf8("55°00'00\""));
  // The numeric coordinates are negative, and the latitude comes from the DMS text made of
  // 29.6833, not from 29.6833 itself.
  EXPECT_EQ(ponto["latitude"].toDouble(), -DMSParaGraus(kDigitada));
  EXPECT_EQ(ponto["longitude"].toDouble(), -55.0);
  // No --alt, so the grid's altitude at that point is used and origem_altitude says "grade".
  const int32_t altitude = AltitudeFixture(DMSParaGraus(kDigitada), 55.0);
  EXPECT_EQ(ponto["altitude_m"].toInt(), altitude);
  EXPECT_EQ(ponto["origem_altitude"].toString(), "grade");
  EXPECT_EQ(ponto["municipio"].toString(), QString::fromUtf8("Água Santa"));
  EXPECT_FALSE(ponto["lagoa"].toBool());
  const QJsonArray valores = raiz["valores"].toArray();
  ASSERT_EQ(valores.size(), 13);
  // The values are checked against the table for the normalized latitude text, the one that was
  // actually queried.
  const TabelaErosividade tabela = TabelaDireta(kRede, k55, altitude);
  const char* colunas[] = {"ke25_f", "ke25_wm", "ei30_f", "ei30_wm"};
  for (int mes = 0; mes < 13; ++mes) {
    const QJsonObject linha = valores[mes].toObject();
    EXPECT_EQ(linha["mes"].toString().toStdString(), Cp1252ParaUtf8(NomesMeses[mes]));
    for (int q = 0; q < 4; ++q) EXPECT_EQ(linha[colunas[q]].toDouble(), tabela[4 * mes + q]);
  }
}

// Every output names the network set and the program: the CSV in its last
// columns, the same on every row, the JSON in "proveniencia", the table in
// its last line.
TEST(ComandoPonto, CadaFormatoNomeiaAsRedesEOPrograma) {
  // Each case is one data folder together with the provenance every format must show for it.
  struct Caso {
    const char* nome;
    std::string pasta;      // the data folder, with its separator
    std::string conjunto;   // the set's name, UTF-8; empty for none
    std::string descricao;  // the table's last line
  };
  // The named folder has an identity file and the fixture folder does not; both paths end in '/'
  // as --dados receives them.
  const std::string nomeada = teste::PastaNomeada().Texto() + "Dados/";
  const std::string fixture = teste::PastaFixture().Texto() + "Dados/";
  const std::string nome = Cp1252ParaUtf8(teste::kNomeConjuntoNomeado);
  // The table's last line cites the first 12 characters of the sum; only the named set is called a
  // demonstration set.
  const std::vector<Caso> casos = {
      {"nomeada", nomeada, nome,
       "Redes: " + nome + " (sha256 " + SomaRedes(nomeada).substr(0, 12) +
           "), conjunto de demonstra\xC3\xA7\xC3\xA3o \xC2\xB7 Tormalis RS " + VersaoPrograma()},
      {"sem identidade", fixture, "",
       "Redes: conjunto sem identifica\xC3\xA7\xC3\xA3o (sha256 " + SomaRedes(fixture).substr(0, 12) +
           ") \xC2\xB7 Tormalis RS " + VersaoPrograma()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string soma = SomaRedes(c.pasta);
    // A sha256 written out as text takes 64 characters; the CSV and JSON carry the whole sum.
    ASSERT_EQ(soma.size(), 64u);
    // A set nothing identifies is neither a demonstration nor the research's.
    const LinhaCsv esperados = {c.conjunto, c.conjunto.empty() ? "desconhecido" : "sim", soma,
                                VersaoPrograma()};
    const std::vector<std::string> ponto = {"ponto", "--lat", "30 00 00", "--lon", "55 00 00",
                                            "--alt", "200",   "--dados",  c.pasta};

    // Both CSV variants, comma and planilha, must carry the same provenance fields.
    for (const std::vector<std::string>& formato :
         std::vector<std::vector<std::string>>{{"--formato", "csv"}, {"--planilha"}}) {
      std::vector<std::string> argumentos = ponto;
      argumentos.insert(argumentos.end(), formato.begin(), formato.end());
      const auto r = Rodar(argumentos);
      ASSERT_EQ(r.situacao, 0) << r.erros;
      // Read back as a program reads the file: quotes undone, the separator detected.
      const std::vector<RegistroCsv> registros = LerRegistrosCsv(r.saida);
      ASSERT_EQ(registros.size(), 14u) << formato.back();
      // The first six header names, then the four provenance names right after them.
      EXPECT_EQ(LinhaCsv(registros[0].campos.begin(), registros[0].campos.begin() + 6),
                (LinhaCsv{"mes", "ke25_f", "ke25_wm", "ei30_f", "ei30_wm", "situacao"}));
      EXPECT_EQ(LinhaCsv(registros[0].campos.begin() + 6, registros[0].campos.begin() + 10),
                (LinhaCsv{"conjunto_redes", "demonstracao_redes", "sha256_redes", "versao_tormalis"}));
      for (std::size_t i = 1; i < registros.size(); ++i) {
        const LinhaCsv& campos = registros[i].campos;
        ASSERT_EQ(campos.size(), 16u) << formato.back();
        EXPECT_EQ(campos[5], "ok");
        // The provenance repeats on every data row, not just once in the file.
        EXPECT_EQ(LinhaCsv(campos.begin() + 6, campos.begin() + 10), esperados) << formato.back() << " " << i;
      }
    }

    std::vector<std::string> json = ponto;
    json.insert(json.end(), {"--formato", "json"});
    const auto r = Rodar(json);
    ASSERT_EQ(r.situacao, 0) << r.erros;
    const QJsonObject p =
        QJsonDocument::fromJson(QByteArray::fromStdString(r.saida)).object()["proveniencia"].toObject();
    // With no name, conjunto is JSON null rather than an empty string.
    if (c.conjunto.empty())
      EXPECT_TRUE(p["conjunto"].isNull());
    else
      EXPECT_EQ(p["conjunto"].toString().toStdString(), c.conjunto);
    // demonstracao is null for an unknown set and true for the named one; size 4 rules out extra
    // keys.
    EXPECT_EQ(p["demonstracao"], c.conjunto.empty() ? QJsonValue() : QJsonValue(true));
    EXPECT_EQ(p["sha256"].toString().toStdString(), soma);
    EXPECT_EQ(p["versao"].toString().toStdString(), VersaoPrograma());
    EXPECT_EQ(p.size(), 4);

    // With no --formato the table is written, and its last line is the description.
    const auto tabela = Rodar(ponto);
    ASSERT_EQ(tabela.situacao, 0) << tabela.erros;
    EXPECT_EQ(Linhas(tabela.saida).back(), c.descricao);
  }
  // The municipality's query names them too.
  const auto municipio = Rodar({"municipio", "Localidade 306", "--formato", "json", "--dados", nomeada});
  // The municipio command must name the set in the same JSON key.
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(municipio.saida))
                .object()["proveniencia"]
                .toObject()["conjunto"]
                .toString()
                .toStdString(),
            nome);
}

TEST(ComandoPonto, ForaDeMunicipioNaoTemLocalidade) {
  // 30, 53 lies inside the frame but in no municipality: the JSON gives municipio null and the
  // table prints "-" as the place.
  const auto r = Rodar({"ponto", "--lat", "30", "--lon", "53", "--formato", "json"});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  const QJsonObject ponto =
      QJsonDocument::fromJson(QByteArray::fromStdString(r.saida)).object()["ponto"].toObject();
  EXPECT_TRUE(ponto["municipio"].isNull());
  EXPECT_NE(Rodar({"ponto", "--lat", "30", "--lon", "53"}).saida.find("Localidade: -\n"), std::string::npos);
}

TEST(ComandoPonto, LagoaAvisaEDaTabelaZerada) {
  // A point on the lagoon still exits with status 0; the warning goes to stderr and the table
  // shows only zeros.
  const auto r = Rodar({"ponto", "--lat", "31", "--lon", "51.5", "--alt", "3"});
  ASSERT_EQ(r.situacao, 0);
  EXPECT_EQ(r.erros, "Localidade sobre a Lagoa dos Patos, escolha outra localidade.\n");
  for (const auto& linha : LinhasTabela(r.saida))
    EXPECT_EQ(std::vector<std::string>(linha.begin() + 1, linha.end()),
              (std::vector<std::string>{"0,00", "0,00", "0", "0"}));
  // All 13 rows are printed, each one made of zeros.
  EXPECT_EQ(LinhasTabela(r.saida).size(), 13u);

  // The window's zeros are no values: CSV and JSON leave them out and say why.
  const auto csv = Rodar({"ponto", "--lat", "31", "--lon", "51.5", "--alt", "3", "--formato", "csv"});
  const auto linhas = Linhas(csv.saida);
  ASSERT_EQ(linhas.size(), 14u);
  // Each CSV row has its four values empty and situacao "lagoa", the place empty, numeric degrees
  // -31 and -51.5, and the DMS texts quoted with their quotes doubled.
  for (std::size_t mes = 1; mes < 14; ++mes)
    EXPECT_EQ(linhas[mes], Cp1252ParaUtf8(NomesMeses[mes - 1]) + ",,,,,lagoa,,desconhecido," +
                               SomaRedes(teste::PastaFixture().Texto() + "Dados/") + "," + VersaoPrograma() +
                               ",,-31,-51.5,\"31\xC2\xB0"
                               "00'00\"\"\",\"51\xC2\xB0"
                               "30'00\"\"\",3");
  const QJsonObject json =
      QJsonDocument::fromJson(
          QByteArray::fromStdString(
              Rodar({"ponto", "--lat", "31", "--lon", "51.5", "--alt", "3", "--formato", "json"}).saida))
          .object();
  EXPECT_EQ(json["ponto"].toObject()["situacao"].toString(), "lagoa");
  // In JSON the values are null, not zero.
  for (const auto& valor : json["valores"].toArray()) EXPECT_TRUE(valor.toObject()["ei30_f"].isNull());
}

TEST(ComandoPonto, ErrosDoUsuarioSaoSituacao1) {
  // Each case pairs the arguments with the exact stderr text expected; stdout must stay empty.
  struct {
    std::vector<std::string> argumentos;
    const char* mensagem;
  } casos[] = {
      // Outside the state, inside the frame or not: one message with the ranges.
      {{"ponto", "--lat", "33", "--lon", "57"},
       "tormalis ponto: O ponto (latitude \"33\", longitude \"57\") fica fora do Rio Grande do Sul (o estado "
       "vai "
       "de latitude de 27°05'01\" a 33°45'00\" S, longitude de 49°41'30\" a 57°38'29\" O).\n"},
      {{"ponto", "--lat", "26 30 00", "--lon", "55"},
       "tormalis ponto: O ponto (latitude \"26 30 00\", longitude \"55\") fica fora do Rio Grande do Sul (o "
       "estado vai de latitude de 27°05'01\" a 33°45'00\" S, longitude de 49°41'30\" a 57°38'29\" O).\n"},
      {{"ponto", "--lat", "30", "--lon", "48.5"},
       "tormalis ponto: O ponto (latitude \"30\", longitude \"48.5\") fica fora do Rio Grande do Sul (o "
       "estado "
       "vai de latitude de 27°05'01\" a 33°45'00\" S, longitude de 49°41'30\" a 57°38'29\" O).\n"},
      {{"ponto", "--lat", "trinta", "--lon", "55"},
       "tormalis ponto: Latitude inválida: \"trinta\" (use 29°41'00\", 29 41 00, 29:41:00 ou "
       "29.6833).\n"},
      {{"ponto", "--lat", "30", "--lon", "55", "--alt", "alto"},
       "tormalis ponto: Altitude inválida: \"alto\" (metros, por exemplo 350).\n"},
  };
  for (const auto& c : casos) {
    const auto r = Rodar(c.argumentos);
    // argumentos[2] is the typed latitude, enough to tell the cases apart in a failure.
    EXPECT_EQ(r.situacao, 1) << c.argumentos[2];
    EXPECT_EQ(r.erros, c.mensagem);
    EXPECT_EQ(r.saida, "");
  }
}

TEST(ComandoPonto, PastaDeDadosQueNaoAbreEhErro) {
  // A data folder that cannot be opened is status 1, and the message lists each place that was
  // searched along with where it came from.
  const auto r = Rodar({"ponto", "--lat", "30", "--lon", "55", "--dados", "/nao/existe"});
  EXPECT_EQ(r.situacao, 1);
  EXPECT_EQ(r.erros,
            "tormalis ponto: Erro ao abrir a pasta Dados: pasta não encontrada. Procurada em:\n"
            "  /nao/existe (opção --dados)\n");
}

TEST(Tormalis, VersaoComOConjuntoDeRedesEAPastaDeDados) {
  const auto r = Rodar({"--version"});
  EXPECT_EQ(r.situacao, 0) << r.erros;
  const auto linhas = Linhas(r.saida);
  // The fixture set has no identity file: a warning line says so before the
  // folder; the licence closes.
  ASSERT_EQ(linhas.size(), 8u) << r.saida;
  EXPECT_EQ(linhas[5].rfind("Licença GPLv3+: GNU GPL versão 3 ou posterior", 0), 0u) << r.saida;
  EXPECT_EQ(linhas[0], std::string("tormalis ") + VersaoPrograma());
  EXPECT_EQ(linhas[2].rfind("Aviso: ", 0), 0u);
  // The set's line carries the first 12 characters of the sum in parentheses.
  EXPECT_EQ(linhas[1].rfind("Conjunto de redes: ", 0), 0u);
  EXPECT_NE(
      linhas[1].find("(sha256 " + SomaRedes(teste::PastaFixture().Texto() + "Dados/").substr(0, 12) + ")"),
      std::string::npos)
      << linhas[1];
  // Nor has it intervals: said in a line of its own.
  EXPECT_EQ(linhas[3], "Incerteza: incerteza n\xC3\xA3o informada pelo conjunto de redes");
  EXPECT_EQ(linhas[4], "Pasta de dados: " + teste::PastaFixture().Texto() + "Dados");
  // --version takes no extra argument; one is a usage error, status 2.
  EXPECT_EQ(Rodar({"--version", "x"}).situacao, 2);
}

TEST(ComandoMunicipio, NomeSemCaixaNemAcentos) {
  // Case and the hyphen are ignored when matching; all three spellings must give the same place,
  // at 30°, 55°.
  for (const char* nome : {"Localidade 306", "LOCALIDADE-306", "localidade 306"}) {
    const auto r = Rodar({"municipio", nome});
    ASSERT_EQ(r.situacao, 0) << r.erros;
    const int32_t altitude = AltitudeFixture(30.0, 55.0);
    EXPECT_EQ(Linhas(r.saida)[0], "Localidade: Localidade 306");
    // No --alt exists here, so the altitude comes from the grid at the municipality's point.
    EXPECT_EQ(Linhas(r.saida)[3], "Altitude:   " + std::to_string(altitude) + " m (da grade)");
    EXPECT_EQ(LinhasTabela(r.saida), LinhasJanela(TabelaDireta(k30, k55, altitude)));
  }
  // Unquoted words are one name.
  EXPECT_EQ(Rodar({"municipio", "localidade", "306"}).saida, Rodar({"municipio", "Localidade 306"}).saida);
}

TEST(ComandoMunicipio, DesconhecidoOuAmbiguoEhErro) {
  // A name that several places begin with is an error; the message lists five of them and then
  // "...".
  const auto ambiguo = Rodar({"municipio", "Localidade 30"});
  EXPECT_EQ(ambiguo.situacao, 1);
  EXPECT_EQ(ambiguo.erros,
            "tormalis municipio: O nome \"Localidade 30\" é ambíguo: Localidade 300, Localidade "
            "301, Localidade 302, Localidade 303, Localidade 304, ....\n");
  const auto desconhecido = Rodar({"municipio", "Localidade 307x"});
  EXPECT_EQ(desconhecido.situacao, 1);
  // An unknown name lists the nearest names, the closest first.
  EXPECT_EQ(desconhecido.erros.rfind("tormalis municipio: Município \"Localidade 307x\" não "
                                     "encontrado. Nomes mais próximos: Localidade 307, ",
                                     0),
            0u)
      << desconhecido.erros;
  // Localidade 307 lies at 26°30', outside the frame, so the query fails with the window's
  // message.
  const auto fora = Rodar({"municipio", "Localidade 307", "--formato", "csv"});
  EXPECT_EQ(fora.situacao, 1);
  EXPECT_EQ(fora.erros, "tormalis municipio: Latitude 26°30'00\" não definida.\n");
}

TEST(Tormalis, UsoIncorretoEhSituacao2) {
  // Missing or extra operands, unknown options, formats or subcommands, and conflicting or missing
  // mapa and relatorio options must all be rejected before any output.
  const std::vector<std::vector<std::string>> casos = {
      {},
      {"nada"},
      {"ponto", "--lat", "30"},
      {"ponto", "--lat", "30", "--lon", "55", "--formato", "xml"},
      {"ponto", "--lat", "30", "--lon", "55", "--x"},
      {"ponto", "30", "55"},
      {"municipio"},
      {"lote"},
      {"lote", "a.csv", "b.csv"},
      {"mapa", "--grandeza", "ke25-f", "--mes", "1"},
      {"mapa", "--grandeza", "ke30", "--mes", "1", "-o", "x.tif"},
      {"mapa", "--grandeza", "ke25-f", "--mes", "13", "-o", "x.tif"},
      {"mapa", "--todos", "--png", "x.png", "-o", "x.tif"},
      {"mapa", "--todos", "--mes", "1", "-o", "x.tif"},
      {"relatorio", "-o", "pasta"},
      {"relatorio", "--municipio", "x", "--lat", "30", "--lon", "55", "-o", "pasta"},
      {"relatorio", "--lat", "30", "-o", "pasta"},
      {"relatorio", "--municipio", "x"},
      {"relatorio", "--municipio", "x", "-o", "-"},
  };
  for (const auto& argumentos : casos) {
    const auto r = Rodar(argumentos);
    // Usage errors are status 2, unlike the status 1 used for bad values.
    EXPECT_EQ(r.situacao, 2) << (argumentos.empty() ? "" : argumentos.back());
    EXPECT_FALSE(r.erros.empty());
    EXPECT_EQ(r.saida, "");
  }
}

TEST(Tormalis, AjudaDeCadaSubcomando) {
  const auto geral = Rodar({"--help"});
  EXPECT_EQ(geral.situacao, 0);
  EXPECT_NE(geral.saida.find("Subcomandos:"), std::string::npos);
  const std::vector<std::string> subcomandos = NomesSubcomandos();
  // Fixing the count makes an added subcommand fail here until the test is updated for it.
  EXPECT_EQ(subcomandos.size(), 7u);  // ponto ... chuvas: a new one is added here on purpose
  for (const std::string& sub : subcomandos) {
    const auto r = Rodar({sub, "--help"});
    EXPECT_EQ(r.situacao, 0) << sub;
    // Each subcommand's help begins with its own usage line, and -h prints the same text as
    // --help.
    EXPECT_EQ(r.saida.rfind("Uso: tormalis " + sub, 0), 0u) << r.saida;
    EXPECT_EQ(Rodar({sub, "-h"}).saida, r.saida) << sub;
    // Listed in the general help.
    EXPECT_NE(geral.saida.find("\n  " + sub + " "), std::string::npos) << sub;
  }
}

}  // namespace
}  // namespace tormalis
