// SPDX-License-Identifier: GPL-3.0-or-later
#include "query_core/ValoresConsulta.h"

#include <charconv>

#include "base/Cp1252.h"
#include "base/FormatoNumero.h"
#include "base/Html.h"
#include "base/TextoNumero.h"
#include "model/Bandas.h"
#include "query_core/EstadoConsulta.h"
#include "query_core/FaixaValores.h"

namespace tormalis {
namespace {

double Valor(const TabelaErosividade& tabela, int periodo, int grandeza) {
  // IndiceBanda maps a period and a quantity to the value's position in the flat table.
  return tabela[static_cast<std::size_t>(IndiceBanda(periodo, grandeza))];
}

// The period indexes NomesMeses directly, so it must lie from 0 to 12; the stored name is
// converted from Windows-1252.
std::string NomePeriodo(int periodo) { return Cp1252ParaUtf8(NomesMeses[static_cast<std::size_t>(periodo)]); }

// The window's rows: titles, then each value as its box shows it.
std::vector<std::vector<std::string>> LinhasJanela(const TabelaErosividade& tabela) {
  // The first title is written directly in UTF-8 bytes, like the converted texts that follow it.
  std::vector<std::vector<std::string>> linhas{{"M\xC3\xAAs"}};
  for (const Grandeza& g : Grandezas) linhas[0].emplace_back(g.titulo);
  // There are 13 rows: the twelve months and then the year.
  for (int periodo = 0; periodo < 13; ++periodo) {
    std::vector<std::string> linha{NomePeriodo(periodo)};
    for (int q = 0; q < 4; ++q)
      linha.push_back(FormatarNumero(Valor(tabela, periodo, q), Grandezas[static_cast<std::size_t>(q)].casas,
                                     kSeparadoresBrasil));
    linhas.push_back(std::move(linha));
  }
  return linhas;
}

}  // namespace

LugarValores LugarDaConsulta(const EstadoConsulta& estado) {
  LugarValores lugar;
  lugar.municipio = Cp1252ParaUtf8(estado.Localidade());
  lugar.latitude = Cp1252ParaUtf8(estado.LatitudeRelat());
  lugar.longitude = Cp1252ParaUtf8(estado.LongitudeRelat());
  // The lagoon sentinel leaves the altitude empty, and TextoLugar then prints its lagoon phrase in
  // its place.
  if (estado.AltitudeM() != kAltitudeSemDados) lugar.altitude = std::to_string(estado.AltitudeM());
  return lugar;
}

std::string TextoLugar(const LugarValores& lugar) {
  std::string texto = lugar.municipio.empty() ? "fora de qualquer munic\xC3\xADpio" : lugar.municipio;
  // The coordinate texts carry no sign, so the hemisphere is added as a letter.
  texto += ", " + lugar.latitude + " S, " + lugar.longitude + " O, ";
  texto += lugar.altitude.empty() ? "sem altitude (lagoa)" : lugar.altitude + " m";
  return texto;
}

LinhaCsv ColunasLugarCsv() {
  return {"local", "latitude_graus", "longitude_graus", "latitude_rede", "longitude_rede", "altitude_usada"};
}

LinhaCsv CamposLugarCsv(const EstadoConsulta& estado, const std::string& municipio,
                        const std::string& altitude, const FormatoCsv& formato) {
  return {municipio,
          formato.Numero(TextoCurto(-estado.LatGraus())),
          formato.Numero(TextoCurto(-estado.LonGraus())),
          Cp1252ParaUtf8(estado.Latitude()),
          Cp1252ParaUtf8(estado.Longitude()),
          altitude};
}

std::vector<LinhaCsv> LinhasCsvValores(const TabelaErosividade& tabela, bool lagoa, const FormatoCsv& formato,
                                       const ProvenienciaSaida& proveniencia, const LinhaCsv* lugar) {
  std::vector<LinhaCsv> linhas{{"mes"}};
  for (const Grandeza& g : Grandezas) linhas[0].emplace_back(g.coluna);
  linhas[0].emplace_back("situacao");
  const LinhaCsv colunas = ColunasProveniencia();
  linhas[0].insert(linhas[0].end(), colunas.begin(), colunas.end());
  // The header and every row test the same pointer, so the place columns appear in both or in
  // neither.
  if (lugar) {
    const LinhaCsv colunasLugar = ColunasLugarCsv();
    linhas[0].insert(linhas[0].end(), colunasLugar.begin(), colunasLugar.end());
  }
  // The bounds last, so that every earlier column keeps its position.
  const IncertezaRedes& incerteza = proveniencia.incerteza;
  // The interval bounds columns are added only when the set carries them, and they always come
  // last.
  if (incerteza.presente) {
    const LinhaCsv colunasFaixa = ColunasFaixaCsv();
    linhas[0].insert(linhas[0].end(), colunasFaixa.begin(), colunasFaixa.end());
  }
  // The provenance fields are computed once and repeated on every row.
  const LinhaCsv campos = CamposProveniencia(proveniencia);
  for (int periodo = 0; periodo < 13; ++periodo) {
    LinhaCsv linha{NomePeriodo(periodo)};
    for (int q = 0; q < 4; ++q)
      linha.push_back(lagoa ? std::string() : formato.Numero(TextoCurto(Valor(tabela, periodo, q))));
    linha.emplace_back(lagoa ? "lagoa" : "ok");
    linha.insert(linha.end(), campos.begin(), campos.end());
    if (lugar) linha.insert(linha.end(), lugar->begin(), lugar->end());
    if (incerteza.presente) {
      // The bounds receive the lagoon flag too, so they follow the row's situation.
      const LinhaCsv faixa = CamposFaixaCsv(incerteza, tabela, periodo, lagoa, formato);
      linha.insert(linha.end(), faixa.begin(), faixa.end());
    }
    linhas.push_back(std::move(linha));
  }
  return linhas;
}

std::string DocumentoCsvValores(const TabelaErosividade& tabela, bool lagoa, const FormatoCsv& formato,
                                const ProvenienciaSaida& proveniencia, const LinhaCsv* lugar) {
  // The format supplies what comes before the first row; each row is then appended with its own
  // line break.
  std::string documento = formato.Inicio();
  for (const LinhaCsv& linha : LinhasCsvValores(tabela, lagoa, formato, proveniencia, lugar))
    documento += formato.Linha(linha);
  return documento;
}

std::string TextoValores(const TabelaErosividade& tabela, const ProvenienciaSaida& proveniencia,
                         const LugarValores* lugar) {
  std::string texto = lugar ? TextoLugar(*lugar) + "\n\n" : std::string();
  for (const auto& linha : LinhasJanela(tabela)) {
    // A tab goes before every field except the first.
    for (std::size_t i = 0; i < linha.size(); ++i) texto += (i ? "\t" : "") + linha[i];
    texto += '\n';
  }
  return texto + Cp1252ParaUtf8(LinhaProveniencia(proveniencia)) + '\n';
}

std::string HtmlValores(const TabelaErosividade& tabela, const ProvenienciaSaida& proveniencia,
                        const LugarValores* lugar) {
  // The charset declaration lets the UTF-8 cells be read correctly when the HTML is pasted.
  std::string html = "<meta charset=\"utf-8\">";
  if (lugar) html += "<p>" + EscaparHtml(TextoLugar(*lugar)) + "</p>\n";
  html += "<table>\n";
  bool cabecalho = true;
  for (const auto& linha : LinhasJanela(tabela)) {
    html += "<tr>";
    for (const std::string& campo : linha)
      html += (cabecalho ? "<th>" : "<td>") + EscaparHtml(campo) + (cabecalho ? "</th>" : "</td>");
    html += "</tr>\n";
    cabecalho = false;
  }
  return html + "</table>\n<p>" + EscaparHtml(Cp1252ParaUtf8(LinhaProveniencia(proveniencia))) + "</p>\n";
}

}  // namespace tormalis
