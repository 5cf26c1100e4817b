// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FixturePastaDados.h"

#include <cstdio>
#include <string>

#include "tests/support/FixtureMapa.h"
#include "tests/support/FixtureRedes.h"

namespace tormalis::teste {
namespace {

// Two-digit fields with the byte 0xB0, the Windows-1252 degree sign, between degrees and minutes;
// the longest result, "99" 0xB0 "59'59\"", needs 10 bytes of the 16.
std::string DMS(int graus, int minutos, int segundos) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d\xB0%02d'%02d\"", graus, minutos, segundos);
  return texto;
}

}  // namespace

// Names are zero-padded to three digits so index order is name order up to 999. Entry i gets
// latitude degrees 29 + i % 3 and longitude degrees 54 + i % 2, with minutes and seconds cycling
// modulo 60; for i = 1 that is 30°07'13" and 55°11'17". Four indices are overwritten afterwards.
std::vector<TLocalidade> LocalidadesFixture(int quantidade) {
  std::vector<TLocalidade> registros;
  for (int i = 0; i < quantidade; ++i) {
    char nome[32];
    std::snprintf(nome, sizeof nome, "Localidade %03d", i);
    // Spread over the west municipality, lat 28..32 S, lon 53.2..56 W.
    TLocalidade registro{nome, DMS(29 + i % 3, (7 * i) % 60, (13 * i) % 60),
                         DMS(54 + i % 2, (11 * i) % 60, (17 * i) % 60)};
    // Exactly kPontoOeste's position, so the start-up query lands on a known point.
    if (i == kIndiceInicial) registro = {nome, DMS(30, 0, 0), DMS(55, 0, 0)};
    // 26°30' S is north of the state's -28 edge.
    if (i == kIndiceLatitudeFora) registro.Latitude = DMS(26, 30, 0);
    // 48° W is east of the state's -50 edge.
    if (i == kIndiceLongitudeFora) registro.Longitude = DMS(48, 0, 0);
    if (i == kIndiceSemDados) registro = {nome, DMS(32, 0, 0), DMS(49, 42, 0)};
    registros.push_back(registro);
  }
  return registros;
}

// The four writers share the one "Dados" folder under the executable's folder, and ERRS.bin holds
// the localities.
void CriarPastaDadosFixture(const std::filesystem::path& pastaExecutavel, int quantidade) {
  const std::filesystem::path dados = pastaExecutavel / "Dados";
  std::filesystem::create_directories(dados);
  EscreverRedesFixture(dados);
  EscreverGradeFixture(dados);
  EscreverShapesFixture(dados);
  EscreverArquivoLocalidades((dados / "ERRS.bin").string(), LocalidadesFixture(quantidade));
}

}  // namespace tormalis::teste
