// SPDX-License-Identifier: GPL-3.0-or-later
#include <QByteArray>
#include <vector>

#include <gtest/gtest.h>

#include "app/IndiceAjuda.h"

using namespace tormalis;

// Only links inside a ul of class "indice" count, matched without regard to the case of tags and
// attributes. Inner tags are dropped (EI<sub>30</sub> becomes EI30), entities are decoded, and a
// newline with its indentation becomes one space. Several index lists are read in order. Links
// that are not "#anchor", and links with empty text, are left out. Empty input gives an empty
// list.
TEST(IndiceAjuda, LeSoOsLinksDasListasDoIndice) {
  struct Caso {
    const char* html;
    std::vector<PalavraChave> esperado;
  };
  const std::vector<Caso> casos = {
      {"<ul class=\"indice\"><li><a href=\"#a\">Altitude</a></li>"
       "<li><a href=\"#b\">KE&gt;25</a></li></ul>",
       {{"Altitude", "a"}, {"KE>25", "b"}}},
      {"<p><a href=\"#fora\">Fora</a></p><ul><li><a href=\"#x\">Outra lista</a></li></ul>"
       "<UL CLASS=\"indice\">\n<li><A HREF=\"#e\">EI<sub>30</sub></A></li>\n</UL>",
       {{"EI30", "e"}}},
      {"<ul class=\"indice\"><li><a href=\"#w\">Wagner &amp;\n  Massambani</a></li></ul>"
       "<ul class=\"indice\"><li><a href=\"#r\">Redes</a></li></ul>",
       {{"Wagner & Massambani", "w"}, {"Redes", "r"}}},
      {"<ul class=\"indice\"><li><a href=\"https://example.org\">Web</a></li>"
       "<li><a href=\"#v\"></a></li></ul>",
       {}},
      {"", {}},
  };
  for (const auto& c : casos) EXPECT_EQ(LerIndiceAjuda(QString::fromUtf8(c.html)), c.esperado) << c.html;
}

// The three cases are a meta charset, an http-equiv Content-Type naming windows-1252, and no
// declaration at all. With no declaration, UTF-8 bytes still decode to the accented text.
TEST(IndiceAjuda, DecodificaODocumentoPeloSeuCharset) {
  EXPECT_EQ(DecodificarHtml("<meta charset=\"utf-8\"><p>Conte\xC3\xBA"
                            "do</p>"),
            QString::fromUtf8("<meta charset=\"utf-8\"><p>Conteúdo</p>"));
  EXPECT_EQ(DecodificarHtml("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                            "charset=windows-1252\"><p>Conte\xFA"
                            "do</p>")
                .contains(QString::fromUtf8("Conteúdo")),
            true);
  EXPECT_EQ(DecodificarHtml("<p>Conte\xC3\xBA"
                            "do</p>"),
            QString::fromUtf8("<p>Conteúdo</p>"));
}

// The key is lowercased and stripped of accents, while other characters such as '>' and digits are
// kept as they are.
TEST(IndiceAjuda, ChaveDeBuscaIgnoraCaixaEAcentos) {
  struct Caso {
    const char* texto;
    const char* chave;
  };
  for (const auto& c : std::vector<Caso>{
           {"Água", "agua"}, {"MUNICÍPIOS", "municipios"}, {"Relatório", "relatorio"}, {"KE>25", "ke>25"}}) {
    EXPECT_EQ(ChaveBusca(QString::fromUtf8(c.texto)), QString::fromUtf8(c.chave)) << c.texto;
  }
}
