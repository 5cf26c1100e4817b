// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SaidaConsulta.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "base/Cp1252.h"
#include "base/FormatoNumero.h"
#include "base/TextoEcoado.h"
#include "cli_raster/BandasSig.h"
#include "model/Bandas.h"
#include "query_core/FaixaValores.h"
#include "query_core/ValoresConsulta.h"
#include "report_core/TextosRelatorio.h"
#include "terminal/Argumentos.h"

namespace tormalis {
namespace {

// Column widths in characters: the column of month names, then each of the four quantities,
// right-aligned.
constexpr int kLarguraMes = 11;
constexpr int kLarguraValor = 13;

// Characters, not bytes, so that accented names line up.
std::size_t Largura(const std::string& utf8) {
  std::size_t n = 0;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), one per character: a text
  // of four bytes holding one two-byte character has width 3.
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::string ADireita(const std::string& texto, std::size_t largura) {
  const std::size_t n = Largura(texto);
  // Text already as wide as the column, or wider, comes back uncut, so a long value pushes the
  // rest of the row to the right.
  return n >= largura ? texto : std::string(largura - n, ' ') + texto;
}

std::string AEsquerda(const std::string& texto, std::size_t largura) {
  const std::size_t n = Largura(texto);
  // Pads on the right, with the same rule for wide text.
  return n >= largura ? texto : texto + std::string(largura - n, ' ');
}

std::string Utf8(const std::string& cp1252) { return Cp1252ParaUtf8(cp1252); }

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// The network's text, and beside it the text as typed when the query
// rewrote the typed coordinate before handing it to the networks.
std::string Coordenada(const std::string& rede, const std::string& relat, const std::string& digitada) {
  const std::string texto = Utf8(rede);
  // Shows the typed text only when the report's text differs from the network's and something was
  // typed; a municipality query, with nothing typed, shows the network's text alone.
  return relat == rede || digitada.empty() ? texto : texto + " (digitada: " + digitada + ")";
}

}  // namespace

FormatoSaida LerFormato(const std::string& texto) {
  // Matching is exact and case-sensitive; Planilha is never returned here.
  if (texto == "tabela") return FormatoSaida::Tabela;
  if (texto == "csv") return FormatoSaida::Csv;
  if (texto == "json") return FormatoSaida::Json;
  throw EUso("Formato desconhecido: " + TextoEcoadoUtf8(texto) + " (use tabela, csv ou json).");
}

void EscreverTabela(std::ostream& saida, const ResultadoConsulta& r, const ProvenienciaSaida& p) {
  const EstadoConsulta& e = r.Estado;
  // A dash stands for the locality when no municipality matched the point.
  saida << "Localidade: " << (r.MunicipioEncontrado ? Utf8(e.Localidade()) : "-") << '\n'
        << "Latitude:   " << Coordenada(e.Latitude(), e.LatitudeRelat(), r.LatitudeDigitada) << '\n'
        << "Longitude:  " << Coordenada(e.Longitude(), e.LongitudeRelat(), r.LongitudeDigitada) << '\n'
        << "Altitude:   " << r.Altitude << " m (" << (r.AltitudeDaGrade ? "da grade" : "informada")
        << ")\n\n";

  const IncertezaRedes& incerteza = p.incerteza;
  saida << AEsquerda("M\xC3\xAAs", kLarguraMes);
  for (const Grandeza& g : Grandezas) saida << ADireita(g.titulo, kLarguraValor);
  // The intervals of the EI30 (F) beside the table; every quantity's are in the csv and json.
  if (incerteza.presente) saida << "   EI30 (F), faixa prov\xC3\xA1vel";
  saida << '\n';
  // The window's formats.
  for (int mes = 0; mes < 13; ++mes) {
    saida << AEsquerda(Utf8(NomesMeses[static_cast<std::size_t>(mes)]), kLarguraMes);
    for (int q = 0; q < 4; ++q)
      saida << ADireita(FormatarNumero(e.Erosividade()[static_cast<std::size_t>(IndiceBanda(mes, q))],
                                       Grandezas[static_cast<std::size_t>(q)].casas, kSeparadoresBrasil),
                        kLarguraValor);
    // The bounds shown are those of the month's EI30 F band (quantity 2), and lagoon rows leave
    // that cell out.
    if (incerteza.presente && !r.Lagoa)
      saida << "   " << TextoFaixa(incerteza, e.Erosividade(), static_cast<std::size_t>(IndiceBanda(mes, 2)));
    saida << '\n';
  }
  // A month's value is per month, the year's per year, as in the map's bands.
  saida << "\nKE>25 em " << UnidadeBanda(0) << " nos meses e " << UnidadeBanda(48) << " no ano; EI30 em "
        << UnidadeBanda(2) << " nos meses e " << UnidadeBanda(50) << " no ano.\n";
  // The yearly phrase appears with bounds or with a notice of why there are none, and never on the
  // lagoon.
  if (!r.Lagoa && (incerteza.presente || !incerteza.aviso.empty()))
    saida << FraseFaixaAnual(incerteza, e.Erosividade()) << '\n';
  saida << Utf8(LinhaProveniencia(p)) << '\n';
}

void EscreverCsv(std::ostream& saida, const ResultadoConsulta& r, const ProvenienciaSaida& p,
                 const FormatoCsv& formato) {
  // The place, as a batch's rows carry it, so that the file says what it
  // describes.
  const EstadoConsulta& e = r.Estado;
  // The place's name is empty without a municipality.
  const LinhaCsv lugar = CamposLugarCsv(e, r.MunicipioEncontrado ? Utf8(e.Localidade()) : std::string(),
                                        std::to_string(r.Altitude), formato);
  // Passing lugar adds the place columns to every row.
  saida << DocumentoCsvValores(e.Erosividade(), r.Lagoa, formato, p, &lugar);
}

void EscreverJson(std::ostream& saida, const ResultadoConsulta& r, const ProvenienciaSaida& p) {
  const EstadoConsulta& e = r.Estado;
  QJsonObject ponto;
  ponto["latitude_digitada"] = Q(r.LatitudeDigitada);
  ponto["longitude_digitada"] = Q(r.LongitudeDigitada);
  ponto["latitude_rede"] = Q(Utf8(e.Latitude()));
  ponto["longitude_rede"] = Q(Utf8(e.Longitude()));
  // Signed as GIS software expects them: negative south and west.
  ponto["latitude"] = -e.LatGraus();
  ponto["longitude"] = -e.LonGraus();
  ponto["altitude_m"] = r.Altitude;
  ponto["origem_altitude"] = r.AltitudeDaGrade ? "grade" : "informada";
  // No municipality gives JSON null rather than an empty string.
  ponto["municipio"] = r.MunicipioEncontrado ? QJsonValue(Q(Utf8(e.Localidade()))) : QJsonValue();
  ponto["lagoa"] = r.Lagoa;
  // Only "ok" or "lagoa" here, unlike the situation of a batch row.
  ponto["situacao"] = r.Lagoa ? "lagoa" : "ok";

  QJsonObject unidades;
  unidades["ke25_mes"] = Q(UnidadeBanda(0));
  unidades["ke25_anual"] = Q(UnidadeBanda(48));
  unidades["ei30_mes"] = Q(UnidadeBanda(2));
  unidades["ei30_anual"] = Q(UnidadeBanda(50));

  QJsonArray valores;
  for (int mes = 0; mes < 13; ++mes) {
    QJsonObject linha;
    linha["mes"] = Q(Utf8(NomesMeses[static_cast<std::size_t>(mes)]));
    for (int q = 0; q < 4; ++q)
      linha[Grandezas[static_cast<std::size_t>(q)].coluna] =
          r.Lagoa ? QJsonValue() : QJsonValue(e.Erosividade()[static_cast<std::size_t>(IndiceBanda(mes, q))]);
    valores.append(linha);
  }

  QJsonObject proveniencia;
  proveniencia["conjunto"] = p.redes.nome.empty() ? QJsonValue() : QJsonValue(Q(Utf8(p.redes.nome)));
  // null for a set nothing identifies: neither a demonstration nor not.
  proveniencia["demonstracao"] = p.redes.demonstracao   ? QJsonValue(true)
                                 : p.redes.nome.empty() ? QJsonValue()
                                                        : QJsonValue(false);
  // An empty checksum gives null rather than an empty string.
  proveniencia["sha256"] = p.redes.soma.empty() ? QJsonValue() : QJsonValue(Q(p.redes.soma));
  proveniencia["versao"] = Q(p.versao);

  // The bounds of each value beside the values, or why there are none.
  QJsonObject incerteza;
  const IncertezaRedes& inc = p.incerteza;
  incerteza["informada"] = inc.presente;
  if (inc.presente) {
    incerteza["nivel"] = inc.nivel;
    incerteza["metodo"] = Q(Utf8(inc.metodo));
    QJsonArray faixas;
    for (int mes = 0; mes < 13; ++mes) {
      QJsonObject linha;
      linha["mes"] = Q(Utf8(NomesMeses[static_cast<std::size_t>(mes)]));
      for (int q = 0; q < 4; ++q) {
        // The same band index i picks the value and its bounds, which Inferior and Superior
        // compute from that value.
        const auto i = static_cast<std::size_t>(IndiceBanda(mes, q));
        const std::string coluna = Grandezas[static_cast<std::size_t>(q)].coluna;
        linha[Q(coluna + "_inferior")] =
            r.Lagoa ? QJsonValue() : QJsonValue(inc.Inferior(i, e.Erosividade()[i]));
        linha[Q(coluna + "_superior")] =
            r.Lagoa ? QJsonValue() : QJsonValue(inc.Superior(i, e.Erosividade()[i]));
        // The comparison count is written even on the lagoon, where the bounds are null.
        linha[Q(coluna + "_comparacoes")] = inc.faixas[i].comparacoes;
      }
      faixas.append(linha);
    }
    incerteza["faixas"] = faixas;
  } else {
    incerteza["aviso"] = Q(Utf8(inc.aviso.empty() ? kSemIncerteza : inc.aviso));
  }

  QJsonObject raiz;
  raiz["ponto"] = ponto;
  raiz["unidades"] = unidades;
  raiz["valores"] = valores;
  raiz["proveniencia"] = proveniencia;
  // Left out with --sem-incerteza, which clears the notice as well.
  if (inc.presente || !inc.aviso.empty()) raiz["incerteza"] = incerteza;
  // The JSON is indented, and toStdString yields UTF-8 like the rest of the output.
  saida << QJsonDocument(raiz).toJson(QJsonDocument::Indented).toStdString();
}

void EscreverConsulta(std::ostream& saida, const ResultadoConsulta& r, FormatoSaida formato,
                      const ProvenienciaSaida& p) {
  // Csv uses the default FormatoCsv and Planilha the spreadsheet one; both go through EscreverCsv.
  switch (formato) {
    case FormatoSaida::Tabela: EscreverTabela(saida, r, p); break;
    case FormatoSaida::Csv: EscreverCsv(saida, r, p); break;
    case FormatoSaida::Json: EscreverJson(saida, r, p); break;
    case FormatoSaida::Planilha: EscreverCsv(saida, r, p, FormatoCsv::Planilha()); break;
  }
}

}  // namespace tormalis
