#include "report/DocumentoRelatorio.h"

#include "app/FormatoNumero.h"
#include "report/TextosRelatorio.h"

namespace tormalis {
namespace {

// Lines 11-14: the location table up to the picture's cell.
void EscreverInicioLocalizacao(ArquivoRelatorio& a) {
  a.EscreverLinha("<TABLE CELLPADDING=2 WIDTH=585>");
  a.EscreverLinha(
      "<TR><TD WIDTH=\"17%\" VALIGN=\"TOP\"><FONT SIZE=3><B>LOCALIZA\xC7\xC3O</B></FONT></TD>");
  a.EscreverLinha("<TD WIDTH=\"33%\" ALIGN=\"CENTER\" VALIGN=\"TOP\">&nbsp;</TD>");
  a.EscreverLinha("<TD WIDTH=\"50%\" ALIGN=\"CENTER\" VALIGN=\"TOP\" ROWSPAN=7>");
}

// Lines 16-29: the place, beside the picture.
void EscreverLocalizacao(ArquivoRelatorio& a, const VisaoRelatorio& v) {
  a.EscreverLinha("</TD></TR>");
  a.EscreverLinha("<TR><TD WIDTH=\"17%\" VALIGN=\"TOP\">&nbsp;&nbsp;<B>Localidade: </B></TD>");
  a.EscreverLinha("<TD WIDTH=\"33%\"  VALIGN=\"TOP\">" + EscaparHtml(v.Localidade) + "</TD></TR>");
  a.EscreverLinha("<TR><TD WIDTH=\"17%\" VALIGN=\"TOP\">&nbsp;&nbsp;<B>Latitude: </B></TD>");
  a.EscreverLinha("<TD WIDTH=\"33%\" VALIGN=\"TOP\">" + EscaparHtml(v.LatitudeRelat) +
                  "</TD></TR>");
  a.EscreverLinha("<TR><TD WIDTH=\"17%\" VALIGN=\"TOP\">&nbsp;&nbsp;<B>Longitude: </B></TD>");
  a.EscreverLinha("<TD WIDTH=\"33%\" VALIGN=\"TOP\">" + EscaparHtml(v.LongitudeRelat) +
                  "</TD></TR>");
  a.EscreverLinha("<TR><TD WIDTH=\"17%\" VALIGN=\"TOP\">&nbsp;&nbsp;<B>Altitude: </B></TD>");
  a.EscreverLinha("<TD WIDTH=\"33%\" VALIGN=\"TOP\">" + TextoAltitude(v.Altitude) +
                  " m</TD></TR>");
  a.EscreverLinha("<TR><TD WIDTH=\"17%\" VALIGN=\"TOP\">&nbsp;</TD>");
  a.EscreverLinha("<TD WIDTH=\"33%\" ALIGN=\"CENTER\" VALIGN=\"TOP\">&nbsp;</TD></TR>");
  a.EscreverLinha(
      "<TR><TD COLSPAN=2 VALIGN=\"botton\"><FONT SIZE=3><B>VALORES DE EROSIVIDADE</B></FONT></TD>");
  a.EscreverLinha("</TR>");
  a.EscreverLinha("</TABLE>");
}

// Lines 30-45: the values table's two header rows.
void EscreverCabecalhoValores(ArquivoRelatorio& a) {
  const char* const celula = "<TD WIDTH=\"20%\" ALIGN=\"CENTER\" VALIGN=\"TOP\">";
  a.EscreverLinha("<TABLE BORDER CELLSPACING=1 CELLPADDING=2 WIDTH=585>");
  a.EscreverLinha("<TD WIDTH=\"20%\" VALIGN=\"TOP\">&nbsp;</TD>");
  a.EscreverLinha(celula);
  a.EscreverLinha("<B>KE&gt;25 (F)</B></TD>");
  a.EscreverLinha(celula);
  a.EscreverLinha("<B>KE&gt;25 (W&M)</B></TD>");
  a.EscreverLinha(celula);
  a.EscreverLinha("<B>EI<sub>30</sub> (F)</B></TD>");
  a.EscreverLinha(celula);
  a.EscreverLinha("<B>EI<sub>30</sub> (W&M)</B></TD>");
  a.EscreverLinha("</TR>");
  a.EscreverLinha("<TR>");
  a.EscreverLinha("<TD WIDTH=\"20%\" VALIGN=\"TOP\">&nbsp;</TD>");
  a.EscreverLinha(
      "<TD ALIGN=\"CENTER\" VALIGN=\"TOP\" COLSPAN=2><B>MJ ha<sup>-1</sup>ano<sup>-1</sup></TD>");
  a.EscreverLinha(
      "<TD ALIGN=\"CENTER\" VALIGN=\"TOP\" COLSPAN=2><B>MJ mm h<sup>-1</sup> "
      "ha<sup>-1</sup>ano<sup>-1</sup></TD>");
  a.EscreverLinha("</TR>");
}

// One row of 15 lines: the name, then the two KE>25 values with two
// decimals and the two EI30 values without.
void EscreverLinhaValores(ArquivoRelatorio& a, const TabelaErosividade& t, int r) {
  a.EscreverLinha("<TR>");
  a.EscreverLinha(std::string("<TD WIDTH=\"20%\" VALIGN=\"TOP\"><B>") + NomesMeses[r] +
                  "</B></TD>");
  for (int q = 0; q < 4; ++q) {
    a.EscreverLinha("<TD WIDTH=\"20%\" ALIGN=\"CENTER\" VALIGN=\"TOP\">");
    EscreverParagrafo(a);
    a.EscreverLinha(FormatarNumero(t[4 * r + q], q < 2 ? 2 : 0) + "</TD>");
  }
  a.EscreverLinha("</TR>");
}

// Lines 241-245: the notes on the two equations and the date.
void EscreverNotas(ArquivoRelatorio& a, const std::string& textoData) {
  a.EscreverLinha("</TABLE>");
  a.EscreverLinha(
      "<TD WIDTH=\"13%\" VALIGN=\"TOP\" FONT SIZE=6>(F) Energia cin\xE9tica calculada pelo "
      "m\xE9todo proposto por Foster et al. (1981)</TD><br>");
  a.EscreverLinha(
      "<TD WIDTH=\"13%\" VALIGN=\"TOP\" FONT SIZE=6>(W&M) Energia cin\xE9tica calculada pelo "
      "m\xE9todo proposto por Wagner & Massambani (1988)</TD><br><br>");
  a.EscreverLinha(
      "<TD WIDTH=\"13%\" VALIGN=\"TOP\" FONT SIZE=8><I>Relat\xF3rio gerado pelo TormalisRS em");
  a.EscreverLinha(textoData + "</I></TD>.");
}

}  // namespace

ArquivoRelatorio EscreverCabecalho(const std::string& pasta, const std::string& titulo) {
  ArquivoRelatorio a(pasta + kArquivoRelatorio);
  a.EscreverLinha("<HTML>");
  a.EscreverLinha("<HEAD>");
  a.EscreverLinha("<META NAME=\"Author\" CONTENT=\"Ostrevan\">");
  a.EscreverLinha("<TITLE>" + titulo + "</TITLE>");
  a.EscreverLinha("</HEAD>");
  a.EscreverLinha("<HR>");
  a.EscreverLinha(
      "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" VLINK=\"#800080\" "
      "ALINK=\"#FF0000\">");
  a.EscreverLinha("<CENTER><FONT SIZE=+1><B>RELAT\xD3RIO</B></FONT></FONT></CENTER>");
  a.EscreverLinha("<CENTER><FONT SIZE=3><B>" + titulo + "</B></FONT></FONT></CENTER>");
  a.EscreverLinha("<HR>");
  return a;
}

void EscreverParagrafo(ArquivoRelatorio& arquivo) { arquivo.EscreverLinha("<P>"); }

void FecharDocumento(ArquivoRelatorio& arquivo) {
  arquivo.EscreverLinha("</BODY>");
  arquivo.EscreverLinha("</HTML>");
  arquivo.Fechar();
}

void GerarRelatorio(const VisaoRelatorio& visao, const std::string& pasta,
                    const ExportadorImagem& exportar, const std::string& textoData) {
  // Until FecharDocumento the file is unfinished: an error on the way
  // removes it with the object.
  ArquivoRelatorio a = EscreverCabecalho(pasta, kTituloRelatorio);
  EscreverInicioLocalizacao(a);
  EscreverFiguraMapa(a, visao, pasta, exportar);
  EscreverLocalizacao(a, visao);
  EscreverCabecalhoValores(a);
  for (int r = 0; r < 13; ++r) EscreverLinhaValores(a, visao.Erosividade, r);
  EscreverNotas(a, textoData);
  for (int i = 0; i < 3; ++i) EscreverParagrafo(a);
  FecharDocumento(a);
}

}  // namespace tormalis
