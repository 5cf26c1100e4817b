// SPDX-License-Identifier: GPL-3.0-or-later
#include "query_core/ValoresConsulta.h"

#include <charconv>

#include "model/Bandas.h"
#include "model/Cp1252.h"
#include "model/FormatoNumero.h"

namespace tormalis {
namespace {

double Valor(const TabelaErosividade& tabela, int periodo, int grandeza) {
  return tabela[static_cast<std::size_t>(IndiceBanda(periodo, grandeza))];
}

std::string NomePeriodo(int periodo) {
  return Cp1252ParaUtf8(NomesMeses[static_cast<std::size_t>(periodo)]);
}

// The window's rows: titles, then each value as its box shows it.
std::vector<std::vector<std::string>> LinhasJanela(const TabelaErosividade& tabela) {
  std::vector<std::vector<std::string>> linhas{{"M\xC3\xAAs"}};
  for (const Grandeza& g : Grandezas) linhas[0].emplace_back(g.titulo);
  for (int periodo = 0; periodo < 13; ++periodo) {
    std::vector<std::string> linha{NomePeriodo(periodo)};
    for (int q = 0; q < 4; ++q)
      linha.push_back(FormatarNumero(Valor(tabela, periodo, q),
                                     Grandezas[static_cast<std::size_t>(q)].casas,
                                     kSeparadoresBrasil));
    linhas.push_back(std::move(linha));
  }
  return linhas;
}

// The shortest text that reads back as the same double.
std::string TextoExato(double valor) {
  char texto[32];
  const auto resultado = std::to_chars(texto, texto + sizeof texto, valor);
  return std::string(texto, resultado.ptr);
}

std::string EscaparHtml(const std::string& texto) {
  std::string saida;
  for (char c : texto) {
    switch (c) {
      case '&':
        saida += "&amp;";
        break;
      case '<':
        saida += "&lt;";
        break;
      case '>':
        saida += "&gt;";
        break;
      default:
        saida += c;
    }
  }
  return saida;
}

}  // namespace

std::vector<LinhaCsv> LinhasCsvValores(const TabelaErosividade& tabela, bool lagoa,
                                       const FormatoCsv& formato, const ProvenienciaSaida& proveniencia) {
  std::vector<LinhaCsv> linhas{{"mes"}};
  for (const Grandeza& g : Grandezas) linhas[0].emplace_back(g.coluna);
  linhas[0].emplace_back("situacao");
  const LinhaCsv colunas = ColunasProveniencia();
  linhas[0].insert(linhas[0].end(), colunas.begin(), colunas.end());
  const LinhaCsv campos = CamposProveniencia(proveniencia);
  for (int periodo = 0; periodo < 13; ++periodo) {
    LinhaCsv linha{NomePeriodo(periodo)};
    for (int q = 0; q < 4; ++q)
      linha.push_back(lagoa ? std::string() : formato.Numero(TextoExato(Valor(tabela, periodo, q))));
    linha.emplace_back(lagoa ? "lagoa" : "ok");
    linha.insert(linha.end(), campos.begin(), campos.end());
    linhas.push_back(std::move(linha));
  }
  return linhas;
}

std::string DocumentoCsvValores(const TabelaErosividade& tabela, bool lagoa,
                                const FormatoCsv& formato, const ProvenienciaSaida& proveniencia) {
  std::string documento = formato.Inicio();
  for (const LinhaCsv& linha : LinhasCsvValores(tabela, lagoa, formato, proveniencia))
    documento += formato.Linha(linha);
  return documento;
}

std::string TextoValores(const TabelaErosividade& tabela, const ProvenienciaSaida& proveniencia) {
  std::string texto;
  for (const auto& linha : LinhasJanela(tabela)) {
    for (std::size_t i = 0; i < linha.size(); ++i) texto += (i ? "\t" : "") + linha[i];
    texto += '\n';
  }
  return texto + Cp1252ParaUtf8(LinhaProveniencia(proveniencia)) + '\n';
}

std::string HtmlValores(const TabelaErosividade& tabela, const ProvenienciaSaida& proveniencia) {
  std::string html = "<meta charset=\"utf-8\"><table>\n";
  bool cabecalho = true;
  for (const auto& linha : LinhasJanela(tabela)) {
    html += "<tr>";
    for (const std::string& campo : linha)
      html += (cabecalho ? "<th>" : "<td>") + EscaparHtml(campo) + (cabecalho ? "</th>" : "</td>");
    html += "</tr>\n";
    cabecalho = false;
  }
  return html + "</table>\n<p>" + EscaparHtml(Cp1252ParaUtf8(LinhaProveniencia(proveniencia))) +
         "</p>\n";
}

}  // namespace tormalis
