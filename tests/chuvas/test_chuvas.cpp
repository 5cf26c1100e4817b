// SPDX-License-Identifier: GPL-3.0-or-later
// Erosivity from rainfall records: energies, storms worked by hand, the
// rules of separation and of erosive storms at their edges, months, gaps,
// the reader's errors and the files' texts.
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "chuvas/Chuvas.h"
#include "chuvas/DataHora.h"
#include "chuvas/Energia.h"
#include "chuvas/SerieChuva.h"
#include "chuvas/Tormentas.h"

namespace tormalis {
namespace {

// Only ever given literal timestamps in these tests, so the parsed value is dereferenced without a
// check.
Minuto Em(const char* texto) { return *LerDataHora(texto); }

// Rows at a fixed step, the first stamped at `primeira`.
std::string Linhas(const char* primeira, int passo, const std::vector<double>& mm) {
  std::string texto;
  // Each stamp marks the end of its row's interval, so a first stamp of 10:01 at a 1-minute step
  // means rain from 10:00, as the storms' inicio values below show.
  Minuto t = Em(primeira);
  for (double v : mm) {
    char valor[32];
    // %.4g keeps up to four significant digits, so depths such as 0.127 and 2.15 are written as
    // given and whole numbers lose their decimals (5 becomes "5").
    std::snprintf(valor, sizeof valor, "%.4g", v);
    texto += TextoDataHora(t) + "," + valor + "\n";
    // t advances by passo minutes per row; the tests use steps of 1, 5, 10 and 30.
    t += passo;
  }
  return texto;
}

// Repetir(1.0, 30) gives thirty 1 mm rows, which at a 1-minute step is half an hour at 60 mm/h.
std::vector<double> Repetir(double mm, int vezes) {
  return std::vector<double>(static_cast<std::size_t>(vezes), mm);
}

// a is taken by value and returned with b appended, so the caller's vectors stay as they were and
// the order is a then b.
std::vector<double> Juntar(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The factory returns a new stream over the same text each time it is called; texto stays alive
// for the whole call of CalcularChuvas, which the reference capture needs.
ResultadoChuvas Calcular(const std::string& texto, const OpcoesChuvas& opcoes = {}) {
  return CalcularChuvas([&] { return std::make_unique<std::istringstream>(texto); }, opcoes);
}

// Runs the reader and the storm separator directly instead of CalcularChuvas, so a test can
// inspect each Tormenta rather than the summarised files.
std::vector<Tormenta> Tormentas(const std::string& texto, const OpcoesChuvas& opcoes = {}) {
  std::istringstream entrada(texto);
  LeitorSerie leitor(entrada, opcoes.serie);
  // Declared before the separator, whose callback pushes into it by reference.
  std::vector<Tormenta> tormentas;
  SeparadorTormentas separador(opcoes.separacao, opcoes.erosiva,
                               [&](const Tormenta& t) { tormentas.push_back(t); });
  // One Trecho is refilled by each Proximo call, and the loop stops when Proximo returns false;
  // each filled piece goes to the separator in the order read.
  Trecho trecho;
  while (leitor.Proximo(trecho)) separador.Receber(trecho);
  // Terminar comes after the last piece and closes whatever storm is still open when the records
  // stop, as in the FimDosRegistros case.
  separador.Terminar();
  return tormentas;
}

// Index 0 is taken as the Foster result: the cases compare it with Foster values, and ec_f leads
// the energy columns of the events file.
const EnergiaTormenta& Foster(const Tormenta& t) { return t.energia[0]; }

// ---- Unit energy ----

struct CasoEnergia {
  // Becomes the test's name through the lambda at the end of the instantiation.
  const char* nome;
  EquacaoEnergia equacao;
  // Rain intensity in mm/h.
  double intensidade;
  // Unit energy in MJ/ha per mm of rain.
  double esperado;
};

class Energia : public testing::TestWithParam<CasoEnergia> {};

TEST_P(Energia, SegueAEquacao) {
  // Most expected values are built with the same formulas, so they must match to 1e-9; only the
  // edge cases carry plain numbers.
  EXPECT_NEAR(EnergiaUnitaria(GetParam().equacao, GetParam().intensidade), GetParam().esperado, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Energia,
    testing::Values(
        CasoEnergia{"Foster_60mmh", EquacaoEnergia::Foster, 60.0, 0.119 + 0.0873 * std::log10(60.0)},
        CasoEnergia{"Foster_76mmh_AindaAEquacao", EquacaoEnergia::Foster, 76.0,
                    0.119 + 0.0873 * std::log10(76.0)},
        CasoEnergia{"Foster_120mmh_Teto", EquacaoEnergia::Foster, 120.0, 0.283},
        CasoEnergia{"Foster_SemChuva", EquacaoEnergia::Foster, 0.0, 0.0},
        CasoEnergia{"Foster_Garoa_NaoNegativa", EquacaoEnergia::Foster, 0.01, 0.0},
        CasoEnergia{"Wagner_60mmh", EquacaoEnergia::WagnerMassambani, 60.0,
                    0.153 + 0.0645 * std::log10(60.0)},
        CasoEnergia{"Wagner_120mmh_SemTeto", EquacaoEnergia::WagnerMassambani, 120.0,
                    0.153 + 0.0645 * std::log10(120.0)},
        CasoEnergia{"Brown_60mmh", EquacaoEnergia::BrownFoster, 60.0, 0.29 * (1 - 0.72 * std::exp(-3.0))},
        CasoEnergia{"Brown_SemChuva", EquacaoEnergia::BrownFoster, 0.0, 0.0}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- Storms worked by hand ----

struct CasoTormenta {
  const char* nome;
  std::string serie;
  FormatoSerie formato;
  // Expected rain in mm, I30 in mm/h, then Foster's storm energy in MJ/ha, its EI30 and the energy
  // of the rain above 25 mm/h.
  double mm, i30, ecFoster, ei30Foster, ke25Foster;
};

class TormentaAMao : public testing::TestWithParam<CasoTormenta> {};

TEST_P(TormentaAMao, TemOsValoresCalculadosAMao) {
  const CasoTormenta& c = GetParam();
  OpcoesChuvas opcoes;
  // Each case picks interval rows or cumulative breakpoints; the reader's other defaults stay.
  opcoes.serie.formato = c.formato;
  const auto tormentas = Tormentas(c.serie, opcoes);
  // ASSERT stops the test before tormentas[0] is read if the count is wrong.
  ASSERT_EQ(tormentas.size(), 1u);
  const Tormenta& t = tormentas[0];
  EXPECT_NEAR(t.mm, c.mm, 1e-9);
  EXPECT_NEAR(t.i30, c.i30, 1e-9);
  // The tolerances follow the decimals written in the cases: six for energies, four for EI30.
  EXPECT_NEAR(Foster(t).ec, c.ecFoster, 5e-7);
  EXPECT_NEAR(Foster(t).ei30, c.ei30Foster, 5e-5);
  EXPECT_NEAR(Foster(t).ke25, c.ke25Foster, 5e-7);
  // Apart from the hand values, EI30 must be the storm energy times I30.
  EXPECT_NEAR(Foster(t).ei30, Foster(t).ec * t.i30, 1e-9);
}

// 30 minutes at 60 mm/h: e = 0.119 + 0.0873 log10 60 = 0.2742326 MJ/ha/mm,
// E = 30 mm x e = 8.226978 MJ/ha, I30 = 60 mm/h, EI30 = 493.6187.
// Then 30 minutes at 12 mm/h: 6 mm more at e = 0.2132125, E = 9.506253,
// I30 still 60; KE>25 keeps only the first half. At 120 mm/h the energy
// stops at 0.283 per mm: 60 mm give 16.98 MJ/ha. 10 mm in 10 minutes: the
// largest 30 minutes hold all 10 mm, I30 = 20 mm/h.
INSTANTIATE_TEST_SUITE_P(
    Casos, TormentaAMao,
    testing::Values(CasoTormenta{"MeiaHoraA60mmh_PassoDe1Min",
                                 Linhas("2020-01-15 10:01", 1, Repetir(1.0, 30)), FormatoSerie::Intervalos,
                                 30.0, 60.0, 8.226978, 493.6187, 8.226978},
                    CasoTormenta{"MeiaHoraA60mmh_PassoDe5Min", Linhas("2020-01-15 10:05", 5, Repetir(5.0, 6)),
                                 FormatoSerie::Intervalos, 30.0, 60.0, 8.226978, 493.6187, 8.226978},
                    CasoTormenta{"MeiaHoraA60mmh_PontosDeQuebra",
                                 "data_hora,acumulado\n2020-01-15 10:00,0\n2020-01-15 10:30,30\n",
                                 FormatoSerie::PontosQuebra, 30.0, 60.0, 8.226978, 493.6187, 8.226978},
                    CasoTormenta{"SeguidaDeMeiaHoraA12mmh_KE25Igual",
                                 Linhas("2020-01-15 10:01", 1, Juntar(Repetir(1.0, 30), Repetir(0.2, 30))),
                                 FormatoSerie::Intervalos, 36.0, 60.0, 9.506253, 570.3752, 8.226978},
                    CasoTormenta{"MeiaHoraA120mmh_TetoDeFoster",
                                 Linhas("2020-01-15 10:01", 1, Repetir(2.0, 30)), FormatoSerie::Intervalos,
                                 60.0, 120.0, 16.98, 2037.6, 16.98},
                    CasoTormenta{"DezMmEmDezMin_I30De20", Linhas("2020-01-15 10:01", 1, Repetir(1.0, 10)),
                                 FormatoSerie::Intervalos, 10.0, 20.0, 2.742326, 54.84652, 2.742326}),
    [](const auto& info) { return std::string(info.param.nome); });

// The largest 15 minutes hold all 10 mm, so I15 = 10 mm x 60 / 15 = 40 mm/h; the first stamp 10:01
// puts the start at 10:00 and the tenth row ends it at 10:10. The default erosive rule accepts
// this storm.
TEST(TormentaAMao, DezMmEmDezMinutosEErosivaComI15De40) {
  const auto t = Tormentas(Linhas("2020-01-15 10:01", 1, Repetir(1.0, 10)));
  ASSERT_EQ(t.size(), 1u);
  EXPECT_NEAR(t[0].max15, 10.0, 1e-9);
  EXPECT_NEAR(t[0].i15, 40.0, 1e-9);
  EXPECT_TRUE(t[0].erosiva);
  EXPECT_EQ(TextoDataHora(t[0].inicio), "2020-01-15 10:00");
  EXPECT_EQ(TextoDataHora(t[0].fim), "2020-01-15 10:10");
}

TEST(TormentaAMao, JanelaDeTrintaMinutosCorreEntreIntervalosDeDez) {
  // 10-minute rows of 3, 6, 3 mm: the largest 30 minutes hold all 12 mm; the
  // largest 15, the 6 mm and half of one 3 mm row.
  const auto t = Tormentas(Linhas("2020-01-15 10:10", 10, {3.0, 6.0, 3.0}));
  ASSERT_EQ(t.size(), 1u);
  // Rain is spread evenly inside each 10-minute row: a 15-minute window over the 6 mm row takes
  // five minutes of a 3 mm neighbour, 1.5 mm, for 7.5 mm.
  EXPECT_NEAR(t[0].max30, 12.0, 1e-9);
  EXPECT_NEAR(t[0].max15, 7.5, 1e-9);
}

// ---- Separation of storms ----

struct CasoSeparacao {
  const char* nome;
  RegraSeparacao regra;
  std::string serie;
  // How many storms the separator must emit.
  std::size_t tormentas;
};

class Separacao : public testing::TestWithParam<CasoSeparacao> {};

TEST_P(Separacao, ContaAsTormentas) {
  OpcoesChuvas opcoes;
  opcoes.separacao = GetParam().regra;
  // Missing minutes count as dry at a 1-minute step, so the hours left out between ChuvaE's parts
  // are rain-free time, not gaps that end a storm on their own.
  opcoes.serie.zerosOmitidos = true;
  opcoes.serie.passo = 1;
  EXPECT_EQ(Tormentas(GetParam().serie, opcoes).size(), GetParam().tormentas);
}

// Rain ending at 10:00 (its last row stamped 10:00), then more.
std::string ChuvaE(const char* depois, std::vector<double> mm) {
  // Ten 2 mm rows stamped 09:51 to 10:00, rain from 09:50 to 10:00, then the rows of mm from
  // depois at a 1-minute step.
  return Linhas("2020-01-15 09:51", 1, Repetir(2.0, 10)) + Linhas(depois, 1, mm);
}

// Rows mark their interval's end: a row stamped 16:01 is rain from 16:00, leaving exactly six dry
// hours after 10:00, while one stamped 16:00 is rain from 15:59, a minute short. The six-hour
// rules sum what falls in the six hours: five 0.2 mm rows make 1 mm, which counts under the 1 mm
// rule, and ten 0.127 mm rows make 1.27 mm, which counts under Wischmeier's, where 1 mm does not.
INSTANTIATE_TEST_SUITE_P(
    Casos, Separacao,
    testing::Values(
        // The next rain's interval starts at 16:00: six dry hours exactly.
        CasoSeparacao{"Seca_SeisHorasExatas", RegraSeparacao::Seca, ChuvaE("2020-01-15 16:01", {5.0}), 2},
        CasoSeparacao{"Seca_UmMinutoAMenos", RegraSeparacao::Seca, ChuvaE("2020-01-15 16:00", {5.0}), 1},
        CasoSeparacao{"Seca_GaroaNoMeio", RegraSeparacao::Seca,
                      ChuvaE("2020-01-15 13:00", {0.2}) + Linhas("2020-01-15 18:00", 1, {5.0}), 1},
        // Five hours apart: no six hours with less than 1 mm lie between.
        CasoSeparacao{"UmMm_GaroaECincoHoras", RegraSeparacao::SeisHoras1mm,
                      ChuvaE("2020-01-15 13:00", {0.2}) + Linhas("2020-01-15 15:00", 1, {5.0}), 1},
        // 10:00 to 16:00 holds 0.2 mm: the storm ends with the drizzle, and
        // the rain at 17:00 begins another.
        CasoSeparacao{"UmMm_GaroaESeteHoras", RegraSeparacao::SeisHoras1mm,
                      ChuvaE("2020-01-15 13:00", {0.2}) + Linhas("2020-01-15 17:00", 1, {5.0}), 2},
        CasoSeparacao{"UmMm_UmMmSomadoDePedacos", RegraSeparacao::SeisHoras1mm,
                      ChuvaE("2020-01-15 12:00", Repetir(0.2, 5)), 1},
        CasoSeparacao{"UmMm_SeisHorasExatasSemChuva", RegraSeparacao::SeisHoras1mm,
                      ChuvaE("2020-01-15 16:01", {5.0}), 2},
        CasoSeparacao{"UmMm_CaudaDeGaroaFicaNaTormenta", RegraSeparacao::SeisHoras1mm,
                      ChuvaE("2020-01-15 10:01", {0.2, 0.1}), 1},
        CasoSeparacao{"Wischmeier_127SomadoDePedacos", RegraSeparacao::SeisHoras127,
                      ChuvaE("2020-01-15 12:00", Repetir(0.127, 10)), 1},
        CasoSeparacao{"Wischmeier_UmMmNaoBasta", RegraSeparacao::SeisHoras127,
                      ChuvaE("2020-01-15 12:00", Repetir(0.2, 5)) + Linhas("2020-01-15 17:00", 1, {5.0}), 2},
        // The records stop before the six hours are over: nothing ends the storm.
        CasoSeparacao{"Wischmeier_FimDosRegistros", RegraSeparacao::SeisHoras127,
                      ChuvaE("2020-01-15 12:00", Repetir(0.2, 5)), 1}),
    [](const auto& info) { return std::string(info.param.nome); });

// A blank depth is not read as zero: the two 2 mm rows around it make two storms.
TEST(Separacao, IntervaloSemRegistroEncerraATormenta) {
  // A row with the depth blank: what fell then is unknown.
  const std::string serie = "2020-01-15 10:01,2\n2020-01-15 10:02,\n2020-01-15 10:03,2\n";
  EXPECT_EQ(Tormentas(serie).size(), 2u);
  // Without --zeros-omitidos, a row that is not there is a gap too.
  OpcoesChuvas opcoes;
  // With a known 1-minute step the reader can tell that 10:02 is missing.
  opcoes.serie.passo = 1;
  EXPECT_EQ(Tormentas("2020-01-15 10:01,2\n2020-01-15 10:03,2\n", opcoes).size(), 2u);
  // Now the absent 10:02 row is a dry minute and the rain stays one storm.
  opcoes.serie.zerosOmitidos = true;
  EXPECT_EQ(Tormentas("2020-01-15 10:01,2\n2020-01-15 10:03,2\n", opcoes).size(), 1u);
}

// ---- Erosive storms ----

struct CasoErosiva {
  const char* nome;
  RegraErosiva regra;
  std::string serie;
  // Whether the rule must mark the single storm as erosive.
  bool erosiva;
};

class Erosiva : public testing::TestWithParam<CasoErosiva> {};

TEST_P(Erosiva, ClassificaATormenta) {
  OpcoesChuvas opcoes;
  opcoes.erosiva = GetParam().regra;
  const auto t = Tormentas(GetParam().serie, opcoes);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].erosiva, GetParam().erosiva);
}

// The cases sit on each side of the rules' limits: 127 rows of 0.1 mm reach Wischmeier's 12.7 mm
// and 126 miss it; three 5-minute rows of 2.1, 2.1 and 2.15 mm make 6.35 mm in 15 minutes, 6.3 mm
// does not. Cabeda's are 10 mm in all or 6 mm in 15 minutes, with 9.9 and 5.9 mm falling short.
// Todas accepts even a 0.1 mm storm; the trailing 0.0 row adds no rain.
INSTANTIATE_TEST_SUITE_P(Casos, Erosiva,
                         testing::Values(
                             // 127 minutes of 0.1 mm: 12.7 mm summed, at most 1.5 mm in 15 minutes.
                             CasoErosiva{"Wischmeier_127mmSomados", RegraErosiva::Wischmeier,
                                         Linhas("2020-01-15 10:01", 1, Repetir(0.1, 127)), true},
                             CasoErosiva{"Wischmeier_126mm", RegraErosiva::Wischmeier,
                                         Linhas("2020-01-15 10:01", 1, Repetir(0.1, 126)), false},
                             CasoErosiva{"Wischmeier_635mmEm15Min", RegraErosiva::Wischmeier,
                                         Linhas("2020-01-15 10:05", 5, {2.1, 2.1, 2.15}), true},
                             CasoErosiva{"Wischmeier_63mmEm15Min", RegraErosiva::Wischmeier,
                                         Linhas("2020-01-15 10:05", 5, {2.1, 2.1, 2.1}), false},
                             CasoErosiva{"Cabeda_10mm", RegraErosiva::Cabeda,
                                         Linhas("2020-01-15 10:01", 1, Repetir(0.1, 100)), true},
                             CasoErosiva{"Cabeda_99mm", RegraErosiva::Cabeda,
                                         Linhas("2020-01-15 10:01", 1, Repetir(0.1, 99)), false},
                             CasoErosiva{"Cabeda_6mmEm15Min", RegraErosiva::Cabeda,
                                         Linhas("2020-01-15 10:05", 5, {2.0, 2.0, 2.0}), true},
                             CasoErosiva{"Cabeda_59mmEm15Min", RegraErosiva::Cabeda,
                                         Linhas("2020-01-15 10:05", 5, {2.0, 2.0, 1.9}), false},
                             CasoErosiva{"Todas_UmDecimo", RegraErosiva::Todas,
                                         Linhas("2020-01-15 10:01", 1, {0.1, 0.0}), true}),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---- Months, coverage, local time ----

TEST(Meses, TormentaContaNoMesEmQueComecaEAChuvaNoMesEmQueCai) {
  OpcoesChuvas opcoes;
  opcoes.serie.zerosOmitidos = true;
  // A 10-minute step with omitted zeros, so the four rows alone cover 23:40 to 00:20.
  opcoes.serie.passo = 10;
  // 31 January 23:40 to 1 February 00:20, 10 mm in each 10 minutes.
  const auto r = Calcular(Linhas("2020-01-31 23:50", 10, Repetir(10.0, 4)), opcoes);
  // Months are keyed by year x 12 + month - 1, so 2020 * 12 + 0 is January 2020 and + 1 is
  // February.
  const auto meses = r.resumo.Meses();
  ASSERT_EQ(meses.size(), 2u);
  const MesChuvas& janeiro = meses.at(2020 * 12 + 0);
  const MesChuvas& fevereiro = meses.at(2020 * 12 + 1);
  EXPECT_EQ(janeiro.tormentas, 1);
  EXPECT_EQ(janeiro.erosivas, 1);
  EXPECT_EQ(fevereiro.tormentas, 0);
  // The rows stamped 23:50 and 00:00 end in January, 20 mm; those of 00:10 and 00:20 fall in
  // February, 20 mm.
  EXPECT_NEAR(janeiro.chuva, 20.0, 1e-9);
  EXPECT_NEAR(fevereiro.chuva, 20.0, 1e-9);
  // The storm's quantities go whole to January, where it began: grandezas[2] is positive there and
  // zero in February.
  EXPECT_GT(janeiro.grandezas[2], 0.0);
  EXPECT_EQ(fevereiro.grandezas[2], 0.0);
}

TEST(Meses, FusoLevaAHoraUtcAoMesLocal) {
  OpcoesChuvas opcoes;
  opcoes.fuso = Fuso::Ler("UTC-3");
  // 1 February 02:00 UTC is 31 January 23:00 in Rio Grande do Sul.
  const auto r = Calcular(Linhas("2020-02-01 02:01", 1, Repetir(1.0, 30)), opcoes);
  const auto meses = r.resumo.Meses();
  ASSERT_EQ(meses.count(2020 * 12 + 0), 1u);
  EXPECT_EQ(meses.at(2020 * 12 + 0).tormentas, 1);
  // The events file writes local times too: 02:00 to 02:30 UTC appears as 23:00 to 23:30 on 31
  // January.
  EXPECT_NE(r.eventos.find("2020-01-31 23:00,2020-01-31 23:30,"), std::string::npos) << r.eventos;
}

TEST(Meses, CoberturaContaSoOTempoComRegistro) {
  // Every 30 minutes of January 2021 but its last day: 30 of 31 days.
  std::vector<double> zeros(30 * 48, 0.0);
  OpcoesChuvas opcoes;
  const auto r = Calcular(Linhas("2021-01-01 00:30", 30, zeros), opcoes);
  const auto meses = r.resumo.Meses();
  ASSERT_EQ(meses.size(), 1u);
  // Cobertura gives the percentage of the month with records: 30 / 31 = 96.77 %. The key 2021 * 12
  // is January 2021.
  EXPECT_NEAR(ResumoChuvas::Cobertura(2021 * 12, meses.begin()->second), 100.0 * 30 / 31, 1e-9);
  // 96.8 % reaches the default 90 %, not 97 %.
  EXPECT_EQ(r.resumo.Medias(90.0).anos[0], 1);
  EXPECT_EQ(r.resumo.Medias(97.0).anos[0], 0);
}

TEST(Medias, MediaDosAnosCobertosComASomaDosMeses) {
  // Two Januaries, each a single storm of 30 minutes at 60 mm/h, at 30-min
  // steps through the whole month; nothing else of the year.
  std::string serie;
  for (const char* inicio : {"2020-01-01 00:30", "2021-01-01 00:30"}) {
    std::vector<double> mes(31 * 48, 0.0);
    // Each January has 31 x 48 half-hour rows, from 00:30 on the 1st to 00:00 on 1 February, so it
    // is fully covered; row 100 carries 30 mm, half an hour at 60 mm/h.
    mes[100] = 30.0;
    serie += Linhas(inicio, 30, mes);
  }
  const auto r = Calcular(serie);
  const MediasChuvas m = r.resumo.Medias(90.0);
  // Both Januaries count; February has no records, so no year covers it and the table is not
  // complete.
  EXPECT_EQ(m.anos[0], 2);
  EXPECT_EQ(m.anos[1], 0);
  EXPECT_FALSE(m.completa);
  // Each January's EI30 is the hand-worked 493.6187, so their mean is too.
  EXPECT_NEAR(m.tabela[2], 493.6187, 5e-5);  // EI30 F of January
  EXPECT_NEAR(m.tabela[0], 8.226978, 5e-7);  // KE>25 F
  // The empty format gives commas and dot decimals; months without covered years have blank values
  // and 0 years, and with completa false the annual row is blank as well.
  const std::string texto = TextoMedias(m, {});
  EXPECT_EQ(texto.substr(0, texto.find('\n')), "mes,ke25_f,ke25_wm,ei30_f,ei30_wm,anos");
  EXPECT_NE(texto.find("Janeiro,8.226978,"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Fevereiro,,,,,0\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Anual,,,,,0\n"), std::string::npos) << texto;
}

// ---- The reader ----

struct CasoErroSerie {
  const char* nome;
  std::string serie;
  const char* mensagem;  // part of the message
};

class ErroSerie : public testing::TestWithParam<CasoErroSerie> {};

TEST_P(ErroSerie, NomeiaALinha) {
  OpcoesChuvas opcoes;
  // Cases whose names start with Quebra are read as cumulative breakpoints; rfind from position 0
  // tests just that prefix.
  if (std::string(GetParam().nome).rfind("Quebra", 0) == 0) opcoes.serie.formato = FormatoSerie::PontosQuebra;
  try {
    Calcular(GetParam().serie, opcoes);
    // Reached only when no Erro is thrown.
    FAIL() << "sem erro";
  } catch (const Erro& e) {
    // The expected texts hold single-byte Windows-1252 accents (byte E9 for é), the form in which
    // Erro carries them.
    EXPECT_NE(std::string(e.what()).find(GetParam().mensagem), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ErroSerie,
    testing::Values(
        CasoErroSerie{"Repetida", "data,mm\n2020-01-01 00:05,0\n2020-01-01 00:10,1\n2020-01-01 00:05,2\n",
                      "Linha 4: a data e hora 2020-01-01 00:05 repete a da linha 2"},
        CasoErroSerie{"Negativa", "2020-01-01 00:05,0\n2020-01-01 00:10,-1\n",
                      "Linha 2: a chuva \"-1\" \xE9 negativa"},
        CasoErroSerie{"DataImpossivel", "2020-01-01 00:05,0\n31/02/2020 00:10,1\n",
                      "Linha 2: data e hora inv\xE1lida"},
        CasoErroSerie{"SegundosNaoZero", "2020-01-01 00:05,0\n2020-01-01 00:10:30,1\n",
                      "Linha 2: data e hora"},
        CasoErroSerie{"NaoNumero", "2020-01-01 00:05,0\n2020-01-01 00:10,abc\n", "Linha 2: a chuva \"abc\""},
        CasoErroSerie{"ForaDoPasso", "2020-01-01 00:05,0\n2020-01-01 00:10,0\n2020-01-01 00:17,1\n",
                      "Linha 3: a hora 2020-01-01 00:17 est\xE1 fora do passo de 5 minutos"},
        CasoErroSerie{"PassoNaoAceito", "2020-01-01 00:07,0\n2020-01-01 00:14,0\n", "7 minutos"},
        CasoErroSerie{"TresColunas", "2020-01-01 00:05,0,2\n2020-01-01 00:10,1,2\n",
                      "Linha 1: esperadas 2 colunas"},
        CasoErroSerie{"SoCabecalho", "data_hora,mm\n", "nenhuma linha de dados"},
        CasoErroSerie{"UmaLinhaSoSemPasso", "2020-01-01 00:05,1\n", "indique-o com --passo"},
        CasoErroSerie{"Infinita", "2020-01-01 00:05,0\n2020-01-01 00:10,1e400\n", "Linha 2"},
        CasoErroSerie{"QuebraAcumuladoQueCai", "2020-01-01 00:00,0\n2020-01-01 00:10,5\n2020-01-01 00:20,3\n",
                      "Linha 3: a chuva acumulada cai"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Leitor, LinhasEmQualquerOrdemDaoOMesmoResultado) {
  // Thirty minutes at 60 mm/h then thirty at 12 mm/h, so the order inside the storm matters for
  // I30 and KE>25.
  const std::string ordenada = Linhas("2020-01-15 10:01", 1, Juntar(Repetir(1.0, 30), Repetir(0.2, 30)));
  std::vector<std::string> linhas;
  std::istringstream fluxo(ordenada);
  for (std::string l; std::getline(fluxo, l);) linhas.push_back(l + "\n");
  std::string invertida;
  for (auto it = linhas.rbegin(); it != linhas.rend(); ++it) invertida += *it;
  const auto a = Calcular(ordenada);
  const auto b = Calcular(invertida);
  // ordenada reports that the rows had to be sorted: false for the sorted text, true for the
  // reversed one.
  EXPECT_FALSE(a.ordenada);
  EXPECT_TRUE(b.ordenada);
  EXPECT_EQ(a.eventos, b.eventos);
}

TEST(Leitor, PontoEVirgulaComVirgulaDecimalEDataBrasileira) {
  // A semicolon separator, comma decimals, day/month/year dates, CRLF ends and a header: six 5 mm
  // rows every 5 minutes, the same half hour at 60 mm/h.
  const auto t = Tormentas(
      "data;mm\r\n15/01/2020 10:05;5,0\r\n15/01/2020 10:10;5,0\r\n15/01/2020 10:15;5,0\r\n"
      "15/01/2020 10:20;5,0\r\n15/01/2020 10:25;5,0\r\n15/01/2020 10:30;5,0\r\n");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_NEAR(Foster(t[0]).ei30, 493.6187, 5e-5);
}

TEST(Leitor, InicioDoIntervaloEVinteEQuatroHoras) {
  OpcoesChuvas opcoes;
  // Stamps now mark the start of each row's interval: 10:00 and 10:05 cover 10:00 to 10:10.
  opcoes.serie.inicioDoIntervalo = true;
  const auto t = Tormentas("2020-01-15 10:00,5\n2020-01-15 10:05,5\n", opcoes);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(TextoDataHora(t[0].inicio), "2020-01-15 10:00");
  EXPECT_EQ(TextoDataHora(t[0].fim), "2020-01-15 10:10");
  // 24:00 is read as the next day's midnight, but no later minute of hour 24; 29 February exists
  // only in leap years such as 2020.
  EXPECT_EQ(LerDataHora("2020-01-31 24:00"), LerDataHora("2020-02-01 00:00"));
  EXPECT_FALSE(LerDataHora("2020-01-31 24:01"));
  EXPECT_FALSE(LerDataHora("29/02/2021 10:00"));
  EXPECT_TRUE(LerDataHora("29/02/2020 10:00"));
}

TEST(Saidas, EventosTemAsColunasPedidas) {
  // Three groups of columns, f, wm and bf; rain and intensities take two decimals, energies six,
  // EI30 four. Worked: the wm energy is 30 x (0.153 + 0.0645 log10 60) = 8.030723 and its EI30 is
  // 8.030723 x 60 = 481.8434.
  const auto r = Calcular(Linhas("2020-01-15 10:01", 1, Repetir(1.0, 30)));
  EXPECT_EQ(
      r.eventos,
      "inicio,fim,chuva_mm,i15_mm_h,i30_mm_h,ec_f,ei30_f,ke25_f,ec_wm,ei30_wm,ke25_wm,ec_bf,ei30_bf,"
      "ke25_bf,erosiva\n"
      "2020-01-15 10:00,2020-01-15 10:30,30.00,60.00,60.00,8.226978,493.6187,8.226978,8.030723,481.8434,"
      "8.030723,8.388134,503.2880,8.388134,sim\n");
  OpcoesChuvas planilha;
  // The spreadsheet format swaps commas for semicolons and dots for decimal commas.
  planilha.formato = FormatoCsv::Planilha();
  const auto p = Calcular(Linhas("2020-01-15 10:01", 1, Repetir(1.0, 30)), planilha);
  EXPECT_NE(p.eventos.find("2020-01-15 10:00;2020-01-15 10:30;30,00;60,00;60,00;8,226978;493,6187;"),
            std::string::npos);
}

}  // namespace
}  // namespace tormalis
