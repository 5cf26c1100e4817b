// SPDX-License-Identifier: GPL-3.0-or-later
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "app/Mensagens.h"
#include "base/Plataforma.h"
#include "texto_qt/TextoQt.h"

using namespace tormalis;

TEST(RelatorioErro, PoePontoFinalSoDepoisDeCaracteresQueVemDepoisDele) {
  struct Caso {
    std::string mensagem, mostrado;
  };
  // A full stop is added only when the last character is not already one. " Coordenada não
  // definida. " ends in blanks after its period and is left as it is. "Rede 3:" followed by a
  // letter gets one. The empty text stays empty.
  for (const auto& c :
       std::vector<Caso>{{"'x' is not a valid integer value", "'x' is not a valid integer value."},
                         {"  Coordenada n\xE3o definida.  ", "  Coordenada n\xE3o definida.  "},
                         {"Erro.", "Erro."},
                         {"Floating point overflow", "Floating point overflow."},
                         {"Rede 3: \xC1", "Rede 3: \xC1."},
                         {"", ""}}) {
    EXPECT_EQ(TextoRelatorioErro(c.mensagem), c.mostrado);
  }
}

TEST(RelatorioErro, ProtegidoAvisaOQueUmTratadorLanca) {
  std::vector<Mensagem> vistas;
  DefinirApresentador([&](QWidget*, const Mensagem& m) { vistas.push_back(m); });
  // The throwing handler becomes one Erro message carrying what() plus a full stop. The handler
  // that returns normally adds nothing, so exactly one message is seen.
  Protegido(nullptr, [] { throw std::runtime_error("falhou"); });
  Protegido(nullptr, [] {});
  DefinirApresentador({});
  ASSERT_EQ(vistas.size(), 1u);
  EXPECT_EQ(vistas[0].tipo, Mensagem::Tipo::Erro);
  EXPECT_EQ(vistas[0].texto, "falhou.");
}

TEST(TextoQt, AtravessaWindows1252) {
  // ParaQString reads the program's single-byte Windows-1252 text into Unicode, and DeQString
  // writes it back in the same encoding.
  EXPECT_EQ(ParaQString("S\xE3o Jos\xE9 29\xB0"), QString::fromUtf8("São José 29°"));
  EXPECT_EQ(DeQString(QString::fromUtf8("Março")), "Mar\xE7o");
}
