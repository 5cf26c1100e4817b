// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "model/IdentidadeRedes.h"
#include "model/IncertezaRedes.h"
#include "tests/support/FixtureRedes.h"
#include "tests/support/PastaTemporaria.h"

using namespace tormalis;
using namespace tormalis::teste;

namespace {

const std::string kSoma(64, 'a');

// A file for `soma` whose value i has the ratios 0.5 + i/1000 and 1.5 + i/1000.
IncertezaRedes Exemplo(const std::string& soma = kSoma) {
  IncertezaRedes inc;
  inc.soma = soma;
  inc.nivel = 80;
  inc.metodo = "teste, m\xE9todo em uma linha";
  for (size_t i = 0; i < 52; ++i)
    inc.faixas[i] = {0.5 + i / 1000.0, 1.5 + i / 1000.0, static_cast<int>(i + 1)};
  return inc;
}

std::string Trocar(std::string texto, const std::string& de, const std::string& para) {
  const size_t i = texto.find(de);
  EXPECT_NE(i, std::string::npos) << de;
  return i == std::string::npos ? texto : texto.replace(i, de.size(), para);
}

}  // namespace

TEST(IncertezaRedes, ArquivoEscritoELidoDeVoltaIgual) {
  const std::string texto = TextoIncertezaRedes(Exemplo());
  EXPECT_NE(texto.find("\r\nei30_f;ano;0.5500;1.5500;51\r\n"), std::string::npos);
  const IncertezaRedes lida = LerTextoIncerteza(texto);
  EXPECT_TRUE(lida.presente);
  EXPECT_EQ(lida.soma, kSoma);
  EXPECT_EQ(lida.nivel, 80);
  EXPECT_EQ(lida.metodo, "teste, m\xE9todo em uma linha");
  for (size_t i = 0; i < 52; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(lida.faixas[i].inferior, 0.5 + i / 1000.0);
    EXPECT_DOUBLE_EQ(lida.faixas[i].superior, 1.5 + i / 1000.0);
    EXPECT_EQ(lida.faixas[i].comparacoes, static_cast<int>(i + 1));
  }
  // The bounds are the value times the ratios: never negative for a value that is not.
  EXPECT_DOUBLE_EQ(lida.Inferior(50, 6000), 6000 * 0.55);
  EXPECT_DOUBLE_EQ(lida.Superior(50, 6000), 6000 * 1.55);
  EXPECT_EQ(TextoIncertezaRedes(lida), texto);
}

TEST(IncertezaRedes, ArquivoDanificadoERecusadoNomeandoALinha) {
  const std::string bom = TextoIncertezaRedes(Exemplo());
  struct Caso {
    const char* nome;
    std::string texto;
    const char* motivo;
  };
  const std::vector<Caso> casos = {
      {"razao negativa", Trocar(bom, "ke25_f;1;0.5000", "ke25_f;1;-0.5000"), "linha 10, raz\xE3o"},
      {"razao zero", Trocar(bom, "ke25_f;1;0.5000", "ke25_f;1;0"), "linha 10, raz\xE3o"},
      {"inferior acima da superior", Trocar(bom, "ke25_f;1;0.5000;1.5000", "ke25_f;1;1.6000;1.5000"),
       "linha 10, raz\xE3o inferior maior"},
      {"valor repetido", Trocar(bom, "ke25_wm;1;", "ke25_f;1;"), "linha 11, valor repetido"},
      {"mes desconhecido", Trocar(bom, "ke25_f;1;", "ke25_f;13;"), "linha 10, grandeza ou m\xEAs"},
      {"valor faltando", Trocar(bom, "ei30_wm;ano;", "# "), "falta o valor ei30_wm;ano"},
      {"sem soma", Trocar(bom, "sha256=", "# sha256="), "faltam sha256"},
      {"comparacoes zero", Trocar(bom, ";1.5000;1\r\n", ";1.5000;0\r\n"), "linha 10, n\xFAmero de compara"},
      {"campos demais", Trocar(bom, ";1.5000;1\r\n", ";1.5000;1;2\r\n"), "linha 10, campos demais"},
      {"razao nao numerica", Trocar(bom, "ke25_f;1;0.5000", "ke25_f;1;0,5"), "linha 10, raz\xE3o"},
      {"razao absurda", Trocar(bom, "ke25_f;1;0.5000;1.5000", "ke25_f;1;0.5000;1e300"), "linha 10, raz\xE3o"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    try {
      LerTextoIncerteza(c.texto);
      ADD_FAILURE() << "aceito";
    } catch (const Erro& e) {
      EXPECT_NE(std::string(e.what()).find(c.motivo), std::string::npos) << e.what();
    }
  }
}

TEST(IncertezaRedes, EscritorRecusaRazoesQueNaoFazemUmaFaixa) {
  IncertezaRedes inc = Exemplo();
  inc.faixas[7] = {1.2, 1.1, 8};
  EXPECT_THROW(TextoIncertezaRedes(inc), Erro);
  inc = Exemplo();
  inc.faixas[7] = {0, 1.1, 8};
  EXPECT_THROW(TextoIncertezaRedes(inc), Erro);
  inc = Exemplo();
  inc.metodo = "duas\nlinhas";
  EXPECT_THROW(TextoIncertezaRedes(inc), Erro);
  // Four decimals would write it as zero, which no reader takes.
  inc = Exemplo();
  inc.faixas[7] = {0.00004, 1.1, 8};
  EXPECT_THROW(TextoIncertezaRedes(inc), Erro);
}

TEST(IncertezaRedes, DaPastaSoParaAsRedesParaAsQuaisFoiFeito) {
  PastaTemporaria pasta;
  EscreverRedesFixture(pasta.Caminho(), 4, 3, 7);
  const std::string soma = SomaRedes(pasta.Texto());

  // No file: no intervals, and the notice every output gives once.
  IncertezaRedes inc = IncertezaDaPasta(pasta.Texto(), soma);
  EXPECT_FALSE(inc.presente);
  EXPECT_EQ(inc.aviso, kSemIncerteza);

  EscreverArquivo(pasta.Caminho() / kArquivoIncertezaRedes, TextoIncertezaRedes(Exemplo(soma)));
  inc = IncertezaDaPasta(pasta.Texto(), soma);
  EXPECT_TRUE(inc.presente);
  EXPECT_EQ(inc.aviso, "");

  // The networks replaced: the file is another set's and is ignored, saying so.
  EscreverArquivo(pasta.Caminho() / kArquivoIncertezaRedes, TextoIncertezaRedes(Exemplo()));
  inc = IncertezaDaPasta(pasta.Texto(), soma);
  EXPECT_FALSE(inc.presente);
  EXPECT_EQ(inc.aviso.rfind(kSemIncerteza, 0), 0u);
  EXPECT_NE(inc.aviso.find("outras redes, sha256 aaaaaaaaaaaa, e foi ignorado"), std::string::npos)
      << inc.aviso;

  // A damaged file: ignored, naming the line.
  EscreverArquivo(pasta.Caminho() / kArquivoIncertezaRedes,
                  Trocar(TextoIncertezaRedes(Exemplo(soma)), "ke25_f;1;0.5000", "ke25_f;1;-1"));
  inc = IncertezaDaPasta(pasta.Texto(), soma);
  EXPECT_FALSE(inc.presente);
  EXPECT_NE(inc.aviso.find("danificado: linha 10"), std::string::npos) << inc.aviso;

  // A folder in its place.
  std::filesystem::remove(pasta.Caminho() / kArquivoIncertezaRedes);
  std::filesystem::create_directory(pasta.Caminho() / kArquivoIncertezaRedes);
  inc = IncertezaDaPasta(pasta.Texto(), soma);
  EXPECT_FALSE(inc.presente);
  EXPECT_EQ(inc.aviso.rfind(kSemIncerteza, 0), 0u);
}

TEST(IncertezaRedes, ConjuntoEntregueTrazAsSuasFaixas) {
  const IncertezaRedes inc =
      IncertezaDaPasta(std::string(TORMALIS_FONTE) + "/Dados/", kSomaDemonstracaoEntregue);
  ASSERT_TRUE(inc.presente) << inc.aviso;
  EXPECT_EQ(inc.nivel, 80);
  for (size_t i = 0; i < 52; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(inc.faixas[i].inferior, 0.3);
    EXPECT_LT(inc.faixas[i].inferior, 1.0);
    EXPECT_GT(inc.faixas[i].superior, 1.0);
    EXPECT_LT(inc.faixas[i].superior, 2.5);
  }
  // The year rests on the eight towns; a month on its neighbours' too.
  EXPECT_EQ(inc.faixas[50].comparacoes, 8);
  EXPECT_EQ(inc.faixas[2].comparacoes, 24);
  // A year's sum errs less than a single month.
  EXPECT_LT(inc.faixas[50].superior / inc.faixas[50].inferior,
            inc.faixas[30].superior / inc.faixas[30].inferior);
}
