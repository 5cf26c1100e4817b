// SPDX-License-Identifier: GPL-3.0-or-later
// The network loader on a folder with one damaged file: it records what it
// met, never throws and never allocates what a damaged size claims.
#include <atomic>
#include <cstdlib>
#include <new>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "model/CarregarRedes.h"
#include "tests/confiabilidade/Danos.h"
#include "tests/support/FixtureRedes.h"
#include "tests/support/PastaTemporaria.h"

using namespace tormalis;
using namespace tormalis::teste;

namespace {

// Allocations above this are refused, so a size the file cannot hold shows
// as a failed test instead of an exhausted machine.
constexpr size_t kMaiorAlocacao = 64u << 20;
std::atomic<size_t> maiorPedido{0};

}  // namespace

void* operator new(size_t tamanho) {
  size_t anterior = maiorPedido.load();
  while (tamanho > anterior && !maiorPedido.compare_exchange_weak(anterior, tamanho)) {
  }
  if (tamanho > kMaiorAlocacao) throw std::bad_alloc();
  if (void* p = std::malloc(tamanho ? tamanho : 1)) return p;
  throw std::bad_alloc();
}
// operator new above takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr const char* kGrade = "rs_alt.txt";
const char* const kArquivos[] = {"W1.txt",   "W2.txt",   "W3.txt",   "b1.txt",   "b2.txt", "b3.txt",
                                 "minp.txt", "maxp.txt", "mint.txt", "maxt.txt", kGrade};

struct Caso {
  size_t arquivo;  // position in kArquivos; 10 is the grid
  Dano dano;
  // What the loader records: nothing (empty) or the start of its one line.
  std::string falha;
  bool interrompe;
};

std::string Nome(size_t arquivo) { return kArquivos[arquivo]; }
std::string Membro(size_t arquivo) {
  return arquivo < 10 ? std::string(TRedeNeura::kNomesMembros[arquivo]) : "";
}
// "W1.txt, linha 1, rede 0 (W1): " or "rs_alt.txt, linha 1: ".
std::string Local(size_t arquivo, int linha) {
  std::string texto = Nome(arquivo) + ", linha " + std::to_string(linha);
  if (arquivo < 10) texto += ", rede 0 (" + Membro(arquivo) + ")";
  return texto + ": ";
}

std::vector<Caso> Casos() {
  std::vector<Caso> casos;
  const std::string fim = "o arquivo acaba antes desta matriz";
  for (size_t a = 0; a < std::size(kArquivos); ++a) {
    casos.push_back({a, Dano::Ausente, Nome(a) + ": arquivo n\xE3o encontrado; carga interrompida.", true});
    casos.push_back({a, Dano::Vazio, Local(a, 1) + fim, false});
    casos.push_back({a, Dano::CortadoNoNumero, Nome(a) + ", linha ", false});
    casos.push_back({a, Dano::Lixo, Nome(a) + ", linha ", true});
    casos.push_back({a, Dano::FormatoErrado, "", false});
    casos.push_back({a, Dano::TamanhoNegativo, Local(a, 1) + "tamanho negativo '-", true});
    casos.push_back({a, Dano::TamanhoEnorme, Local(a, 1) + "tamanho 1000000000 \xD7 ", true});
  }
  return casos;
}

void PrintTo(const Caso& caso, std::ostream* saida) {
  *saida << kArquivos[caso.arquivo] << " " << NomeDano(caso.dano);
}

class CargaDanificada : public testing::TestWithParam<Caso> {};

TEST_P(CargaDanificada, RegistradaSemLancarNemAlocarOTamanhoDanificado) {
  const Caso& caso = GetParam();
  PastaTemporaria pasta;
  EscreverRedesFixture(pasta.Caminho());
  EscreverGradeFixture(pasta.Caminho(), 40, 48);
  Danificar(pasta.Caminho() / Nome(caso.arquivo), caso.dano);

  maiorPedido = 0;
  ConjuntoRedes c;
  ASSERT_NO_THROW(c = CarregarRedes(pasta.Texto()));
  EXPECT_GT(maiorPedido.load(), 0u) << "allocations are not being watched";
  EXPECT_LE(maiorPedido.load(), 1u << 20) << "the fixture needs far less than a megabyte at once";

  ASSERT_EQ(c.Redes.size(), 48u);
  if (caso.falha.empty()) {
    EXPECT_TRUE(c.Falhas.empty()) << c.Falhas[0].Texto();
  } else {
    ASSERT_EQ(c.Falhas.size(), 1u);
    EXPECT_EQ(c.Falhas[0].arquivo, Nome(caso.arquivo));
    EXPECT_EQ(c.Falhas[0].Texto().substr(0, caso.falha.size()), caso.falha) << c.Falhas[0].Texto();
    EXPECT_EQ(c.Falhas[0].interrompeu, caso.interrompe) << c.Falhas[0].Texto();
  }

  // Files before the damaged one are whole; after an interruption nothing
  // later is read, otherwise the later files are whole again.
  const auto esperadas = RedesFixture();
  for (size_t m = 0; m < TRedeNeura::kNumMembros; ++m) {
    for (size_t j = 0; j < 48; ++j) {
      const auto& lido = c.Redes[j].Membro(m).Elementos;
      if (m < caso.arquivo || (m > caso.arquivo && !caso.interrompe)) {
        EXPECT_EQ(lido, esperadas[j].Membro(m).Elementos) << Membro(m) << " " << j;
      } else if (m > caso.arquivo) {
        EXPECT_TRUE(lido.empty()) << Membro(m) << " " << j;
      }
    }
  }
  if (caso.arquivo < 10) {
    EXPECT_EQ(c.GradeAltitude.NumLinhas(), caso.interrompe ? 0 : 40);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, CargaDanificada, testing::ValuesIn(Casos()), [](const auto& info) {
  std::string nome = Nome(info.param.arquivo) + "_" + NomeDano(info.param.dano);
  for (char& c : nome)
    if (c == '.') c = '_';
  return nome;
});

}  // namespace
