// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_core/DocumentoRelatorio.h"

#include "base/Cp1252.h"
#include "base/GravacaoAtomica.h"
#include "base/Html.h"
#include "query_core/FaixaValores.h"
#include "report_core/TextosRelatorio.h"

namespace tormalis {
namespace {

// Lines 11-14: the location table up to the picture's cell.
void EscreverInicioLocalizacao(TextoDocumento& a) {
  a.EscreverLinha("<TABLE CELLPADDING=2 WIDTH=585>");
  a.EscreverLinha("<TR><TD WIDTH=\"17%\" VALIGN=\"TOP\"><FONT SIZE=3><B>LOCALIZA\xC7\xC3O</B></FONT></TD>");
  a.EscreverLinha("<TD WIDTH=\"33%\" ALIGN=\"CENTER\" VALIGN=\"TOP\">&nbsp;</TD>");
  a.EscreverLinha("<TD WIDTH=\"50%\" ALIGN=\"CENTER\" VALIGN=\"TOP\" ROWSPAN=7>");
}

// Lines 16-29: the place, beside the picture.
void EscreverLocalizacao(TextoDocumento& a, const VisaoRelatorio& v) {
  a.EscreverLinha("</TD></TR>");
  a.EscreverLinha("<TR><TD WIDTH=\"17%\" VALIGN=\"TOP\">&nbsp;&nbsp;<B>Localidade: </B></TD>");
  a.EscreverLinha("<TD WIDTH=\"33%\"  VALIGN=\"TOP\">" + EscaparHtml(v.Localidade) + "</TD></TR>");
  a.EscreverLinha("<TR><TD WIDTH=\"17%\" VALIGN=\"TOP\">&nbsp;&nbsp;<B>Latitude: </B></TD>");
  a.EscreverLinha("<TD WIDTH=\"33%\" VALIGN=\"TOP\">" + EscaparHtml(v.LatitudeRelat) + "</TD></TR>");
  a.EscreverLinha("<TR><TD WIDTH=\"17%\" VALIGN=\"TOP\">&nbsp;&nbsp;<B>Longitude: </B></TD>");
  a.EscreverLinha("<TD WIDTH=\"33%\" VALIGN=\"TOP\">" + EscaparHtml(v.LongitudeRelat) + "</TD></TR>");
  a.EscreverLinha("<TR><TD WIDTH=\"17%\" VALIGN=\"TOP\">&nbsp;&nbsp;<B>Altitude: </B></TD>");
  a.EscreverLinha("<TD WIDTH=\"33%\" VALIGN=\"TOP\">" + TextoAltitude(v.Altitude) + " m</TD></TR>");
  a.EscreverLinha("<TR><TD WIDTH=\"17%\" VALIGN=\"TOP\">&nbsp;</TD>");
  a.EscreverLinha("<TD WIDTH=\"33%\" ALIGN=\"CENTER\" VALIGN=\"TOP\">&nbsp;</TD></TR>");
  a.EscreverLinha(
      "<TR><TD COLSPAN=2 VALIGN=\"botton\"><FONT SIZE=3><B>VALORES DE EROSIVIDADE</B></FONT></TD>");
  a.EscreverLinha("</TR>");
  a.EscreverLinha("</TABLE>");
}

// Lines 30-45: the values table's two header rows.
void EscreverCabecalhoValores(TextoDocumento& a) {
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
  a.EscreverLinha("<TD ALIGN=\"CENTER\" VALIGN=\"TOP\" COLSPAN=2><B>MJ ha<sup>-1</sup>ano<sup>-1</sup></TD>");
  a.EscreverLinha(
      "<TD ALIGN=\"CENTER\" VALIGN=\"TOP\" COLSPAN=2><B>MJ mm h<sup>-1</sup> "
      "ha<sup>-1</sup>ano<sup>-1</sup></TD>");
  a.EscreverLinha("</TR>");
}

// One row of 15 lines: the name, then the two KE>25 values with two
// decimals and the two EI30 values without.
void EscreverLinhaValores(TextoDocumento& a, const TabelaErosividade& t, int r,
                          SeparadoresNumero separadores) {
  a.EscreverLinha("<TR>");
  a.EscreverLinha(std::string("<TD WIDTH=\"20%\" VALIGN=\"TOP\"><B>") + NomesMeses[r] + "</B></TD>");
  for (int q = 0; q < 4; ++q) {
    a.EscreverLinha("<TD WIDTH=\"20%\" ALIGN=\"CENTER\" VALIGN=\"TOP\">");
    EscreverParagrafo(a);
    a.EscreverLinha(FormatarNumero(t[4 * r + q], q < 2 ? 2 : 0, separadores) + "</TD>");
  }
  a.EscreverLinha("</TR>");
}

// Lines 241-245: the notes on the two equations and the date.
void EscreverNotas(TextoDocumento& a, const std::string& textoData) {
  a.EscreverLinha("</TABLE>");
  a.EscreverLinha(
      "<TD WIDTH=\"13%\" VALIGN=\"TOP\" FONT SIZE=6>(F) Energia cin\xE9tica calculada pelo "
      "m\xE9todo proposto por Foster et al. (1981)</TD><br>");
  a.EscreverLinha(
      "<TD WIDTH=\"13%\" VALIGN=\"TOP\" FONT SIZE=6>(W&M) Energia cin\xE9tica calculada pelo "
      "m\xE9todo proposto por Wagner & Massambani (1988)</TD><br><br>");
  a.EscreverLinha("<TD WIDTH=\"13%\" VALIGN=\"TOP\" FONT SIZE=8><I>Relat\xF3rio gerado pelo TormalisRS em");
  a.EscreverLinha(textoData + "</I></TD>.");
}

}  // namespace

void TextoDocumento::EscreverLinha(std::string_view linha) {
  bytes_.append(linha);
  bytes_.append("\r\n");
}

void EscreverCabecalho(TextoDocumento& a, const std::string& titulo) {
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
}

void EscreverParagrafo(TextoDocumento& documento) { documento.EscreverLinha("<P>"); }

void FecharDocumento(TextoDocumento& documento) {
  documento.EscreverLinha("</BODY>");
  documento.EscreverLinha("</HTML>");
}

std::string DocumentoRelatorio(const VisaoRelatorio& visao, SeparadoresNumero separadores,
                               const std::string& linhaFigura, const std::string& textoData) {
  TextoDocumento a;
  EscreverCabecalho(a, kTituloRelatorio);
  EscreverInicioLocalizacao(a);
  a.EscreverLinha(linhaFigura);
  EscreverLocalizacao(a, visao);
  EscreverCabecalhoValores(a);
  for (int r = 0; r < 13; ++r) EscreverLinhaValores(a, visao.Erosividade, r, separadores);
  EscreverNotas(a, textoData);
  for (int i = 0; i < 3; ++i) EscreverParagrafo(a);
  // After every line of the template, which stays as it was.
  if (!visao.Proveniencia.empty()) {
    a.EscreverLinha("<FONT SIZE=2>" + EscaparHtml(visao.Proveniencia) + "</FONT>");
    // The template heads the columns per year; the months' values are per month.
    a.EscreverLinha(
        "<BR><FONT SIZE=2>Unidades: KE&gt;25 em MJ ha<sup>-1</sup>m\xEAs<sup>-1</sup> nos meses e "
        "MJ ha<sup>-1</sup>ano<sup>-1</sup> no ano; EI<sub>30</sub> em MJ mm h<sup>-1</sup> "
        "ha<sup>-1</sup>m\xEAs<sup>-1</sup> nos meses e MJ mm h<sup>-1</sup> ha<sup>-1</sup>ano<sup>-1</sup> "
        "no ano.</FONT>");
    // How far the year's value may be off, or that the set does not say.
    a.EscreverLinha(
        "<BR><FONT SIZE=2>" +
        EscaparHtml(Utf8ParaCp1252(FraseFaixaAnual(visao.Incerteza, visao.Erosividade, separadores))) +
        "</FONT>");
  }
  FecharDocumento(a);
  return a.Bytes();
}

std::string GerarRelatorio(const VisaoRelatorio& visao, const std::string& pasta,
                           const ExportadorImagem& exportar, const std::string& textoData,
                           SeparadoresNumero separadores, ReferenciaFigura referencia) {
  const QSize tamanho = EscreverFiguraMapa(visao, pasta, exportar);
  // The document is Windows-1252 text; the folder's native name is UTF-8,
  // and a name outside Windows-1252 cannot be written in it: only the
  // reference beside the document works for every folder.
  const std::string nome =
      referencia == ReferenciaFigura::CaminhoAbsoluto ? Utf8ParaCp1252(pasta) : std::string();
  const std::string documento =
      DocumentoRelatorio(visao, separadores, LinhaFiguraMapa(nome + kArquivoFiguraMapa, tamanho), textoData);
  GravarArquivoAtomico(pasta + kArquivoRelatorio, documento);
  return documento;
}

}  // namespace tormalis
