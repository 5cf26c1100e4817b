// SPDX-License-Identifier: GPL-3.0-or-later
// The report's small text rules: altitude, escaping, date and picture size.
#include <QDate>
#include <QString>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "report_core/MarcacaoVisualizador.h"
#include "report_core/TextosRelatorio.h"

namespace tormalis {
namespace {

TEST(TextosRelatorio, AltitudeNegativaViraZero) {
  const struct {
    const char* guardada;
    const char* escrita;
  } casos[] = {{"-9999", "0"}, {"-1", "0"}, {"0", "0"}, {"1200", "1200"}, {"007", "007"}};
  for (const auto& c : casos) EXPECT_EQ(TextoAltitude(c.guardada), c.escrita) << c.guardada;
  EXPECT_THROW(TextoAltitude("12m"), EConversao);
}

TEST(TextosRelatorio, SeparadorDoFormatoDeData) {
  const struct {
    const char* formato;
    const char* separador;
  } casos[] = {
      {"dd/MM/yyyy", "/"}, {"d.M.yy", "."}, {"yyyy-MM-dd", "-"}, {"yyyy. MM. dd.", "."}, {"d MMM yyyy", "/"},
      {"ddMMyyyy", "/"},   {"", "/"}};
  for (const auto& c : casos)
    EXPECT_EQ(SeparadorData(QString::fromLatin1(c.formato)), c.separador) << c.formato;
}

TEST(TextosRelatorio, DataComDoisDigitosEOSeparadorDado) {
  EXPECT_EQ(TextoData(QDate(2024, 3, 5), "/"), "05/03/2024");
  EXPECT_EQ(TextoData(QDate(1999, 12, 31), "."), "31.12.1999");
  EXPECT_EQ(TextoData(QDate(2024, 3, 5), "-"), "05-03-2024");
  EXPECT_EQ(TextoDataHoje().size(), 10u);
}

TEST(TextosRelatorio, TamanhoDaFiguraDivididoPorUmVirgulaSete) {
  const struct {
    int pixels;
    const char* texto;
  } casos[] = {{450, "264"}, {449, "264"}, {452, "265"}, {20000, "1176"}, {1, "0"}, {17, "10"}};
  for (const auto& c : casos) EXPECT_EQ(TextoTamanhoFigura(c.pixels), c.texto) << c.pixels;
}

TEST(MarcacaoVisualizador, AdaptaSoOQueOQtLeDiferente) {
  const struct {
    const char* original;
    const char* adaptada;
  } casos[] = {
      {"<TABLE BORDER CELLSPACING=1>", "<TABLE BORDER=1 CELLSPACING=1>"},
      {"<table border>", "<table border=1>"},
      {"<TABLE BORDER=2>", "<TABLE BORDER=2>"},
      {"<TABLE BORDER = 2>", "<TABLE BORDER = 2>"},
      {"<TABLE BORDERCOLOR=red>", "<TABLE BORDERCOLOR=red>"},
      {"<P BORDER>x", "<P BORDER>x"},
      {"<TABLE>\r\n<TD>a</TD>\r\n</TR></TABLE>", "<TABLE>\r\n<TR><TD>a</TD>\r\n</TR></TABLE>"},
      {"<TABLE><TR><TD>a</TD></TR></TABLE>", "<TABLE><TR><TD>a</TD></TR></TABLE>"},
      {"</TABLE>\r\n<TD WIDTH=\"13%\" FONT SIZE=6>(F) x</TD><br>", "</TABLE>\r\n(F) x<br>"},
      {"<TABLE><TR><TD><TABLE><TD>i</TD></TABLE></TD></TR></TABLE><td>o</td>",
       "<TABLE><TR><TD><TABLE><TR><TD>i</TD></TABLE></TD></TR></TABLE>o"},
      {"S\xE3o Jos\xE9 &amp; <B>x</B> <", "S\xE3o Jos\xE9 &amp; <B>x</B> <"},
  };
  for (const auto& c : casos) EXPECT_EQ(AdaptarMarcacaoAoVisualizador(c.original), c.adaptada);
}

}  // namespace
}  // namespace tormalis
