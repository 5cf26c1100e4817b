// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Lote.h"

#include <algorithm>
#include <optional>

#include "base/Cp1252.h"
#include "base/MensagemTerminal.h"
#include "base/Texto.h"
#include "base/TextoNumero.h"
#include "leitura/Coordenadas.h"
#include "model/Bandas.h"
#include "query_core/BuscaMunicipio.h"

namespace tormalis {
namespace {

// A header's name as compared: case and accents folded, a unit in brackets
// and every sign but letters and digits dropped ("Altitude (m)" is
// "altitude", "altitude_m" is "altitudem").
std::string Chave(const std::string& campo) {
  std::string chave = ChaveNome(Utf8ParaCp1252(campo));
  chave = chave.substr(0, chave.find_first_of("(["));
  std::string limpa;
  for (char c : chave)
    if ((c >= 'a' && c <= 'z') || EhDigito(c)) limpa += c;
  return limpa;
}

// The column named by one of nomes; -1 without one. Two such columns (lat
// and latitude) raise Erro: which one holds the point is not known.
int ColunaDoCabecalho(const LinhaCsv& cabecalho, std::initializer_list<const char*> nomes,
                      const char* papel) {
  int achada = -1;
  for (std::size_t i = 0; i < cabecalho.size(); ++i)
    for (const char* nome : nomes)
      if (Chave(cabecalho[i]) == nome) {
        if (achada >= 0)
          throw Erro(
              "O cabe\xE7"
              "alho tem duas colunas de " +
              std::string(papel) + ", \"" + Utf8ParaCp1252(cabecalho[static_cast<std::size_t>(achada)]) +
              "\" e \"" + Utf8ParaCp1252(cabecalho[i]) + "\"; deixe uma s\xF3.");
        achada = static_cast<int>(i);
        break;
      }
  return achada;
}

bool TemLetra(const std::string& texto) {
  return std::any_of(texto.begin(), texto.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

bool PareceCoordenada(const std::string& texto) {
  try {
    LerCoordenada(texto, Eixo::Latitude);
  } catch (const EEntradaInvalida&) {
    return false;
  } catch (const Erro&) {
  }
  return true;
}

std::string Campo(const LinhaCsv& linha, int coluna) {
  return coluna >= 0 && static_cast<std::size_t>(coluna) < linha.size() ? linha[coluna] : "";
}

}  // namespace

ColunasLote IdentificarColunas(const LinhaCsv& primeira, std::size_t largura) {
  ColunasLote c;
  c.largura = std::max(largura, primeira.size());

  const int lat = ColunaDoCabecalho(primeira, {"latitude", "lat"}, "latitude");
  const int lon = ColunaDoCabecalho(primeira, {"longitude", "lon", "long", "lng"}, "longitude");
  if (lat >= 0 && lon >= 0) {
    c.cabecalho = true;
    c.latitude = lat;
    c.longitude = lon;
    c.nome =
        ColunaDoCabecalho(primeira, {"nome", "name", "localidade", "municipio", "local", "ponto"}, "nome");
    c.altitude = ColunaDoCabecalho(primeira,
                                   {"altitude", "alt", "altitudem", "altm", "elevacao", "elevacaom",
                                    "elevation", "elev", "cota", "cotam", "altura", "alturam"},
                                   "altitude");
    return c;
  }
  const std::size_t n = primeira.size();
  if (n < 2)
    throw Erro(
        "A entrada precisa das colunas latitude e longitude (com ou sem cabe\xE7"
        "alho).");
  if (n == 2) {
    c.latitude = 0, c.longitude = 1;
  } else if (n == 3 && PareceCoordenada(primeira[0])) {
    c.latitude = 0, c.longitude = 1, c.altitude = 2;
  } else if (n == 3) {
    c.nome = 0, c.latitude = 1, c.longitude = 2;
  } else {
    c.nome = 0, c.latitude = 1, c.longitude = 2, c.altitude = 3;
  }
  // Words where the coordinates should be: a header this reader does not
  // know, which must not be computed as a point.
  const std::string latitude = primeira[static_cast<std::size_t>(c.latitude)];
  const std::string longitude = primeira[static_cast<std::size_t>(c.longitude)];
  if ((TemLetra(latitude) || TemLetra(longitude)) && !PareceCoordenada(latitude) &&
      !PareceCoordenada(longitude))
    throw Erro(
        "A primeira linha parece um cabe\xE7"
        "alho, mas n\xE3o nomeia as colunas latitude e longitude "
        "(nomes aceitos: latitude ou lat, longitude ou lon, altitude ou alt, nome); corrija o "
        "cabe\xE7"
        "alho ou tire-o.");
  return c;
}

ResumoLote ExecutarLote(ConsultaLinhaComando& consulta, std::string_view entrada, std::ostream& saida,
                        const std::function<void(std::size_t, std::size_t)>& progresso,
                        const FormatoCsv& formato,
                        const std::function<void(const LinhaCalculada&)>& aoCalcular) {
  // First pass: the first readable record, the widest one and the count.
  LinhaCsv primeira;
  bool temPrimeira = false;
  std::size_t largura = 0, registros = 0;
  {
    LeitorCsv leitor(entrada);
    RegistroCsv r;
    while (leitor.Proximo(r)) {
      ++registros;
      largura = std::max(largura, r.campos.size());
      if (!temPrimeira && r.erro.empty()) primeira = r.campos, temPrimeira = true;
    }
  }
  const ColunasLote c = temPrimeira ? IdentificarColunas(primeira, largura) : ColunasLote{};
  if (registros == (c.cabecalho ? 1u : 0u))
    throw Erro("A entrada n\xE3o tem nenhum ponto: nenhuma linha de dados.");

  LinhaCsv cabecalho;
  for (std::size_t i = 0; i < c.largura; ++i) {
    std::string nome = c.cabecalho ? Campo(primeira, static_cast<int>(i)) : "";
    if (nome.empty()) {
      const int coluna = static_cast<int>(i);
      nome = coluna == c.nome        ? "nome"
             : coluna == c.latitude  ? "latitude"
             : coluna == c.longitude ? "longitude"
             : coluna == c.altitude  ? "altitude"
                                     : "coluna" + std::to_string(i + 1);
    }
    cabecalho.push_back(nome);
  }
  for (const char* nome : {"latitude_rede", "longitude_rede", "altitude_usada", "situacao"})
    cabecalho.emplace_back(nome);
  for (int b = 0; b < kNumBandas; ++b) cabecalho.push_back(NomeBanda(b));
  const LinhaCsv colunasProveniencia = ColunasProveniencia();
  cabecalho.insert(cabecalho.end(), colunasProveniencia.begin(), colunasProveniencia.end());
  const LinhaCsv proveniencia = CamposProveniencia(consulta.ProvenienciaRedes());
  // The bounds last, so that every earlier column keeps its position.
  const IncertezaRedes& incerteza = consulta.ProvenienciaRedes().incerteza;
  if (incerteza.presente)
    for (int b = 0; b < kNumBandas; ++b) {
      cabecalho.push_back(NomeBanda(b) + "_inferior");
      cabecalho.push_back(NomeBanda(b) + "_superior");
    }
  saida << formato.Inicio() << formato.Linha(cabecalho);

  ResumoLote resumo;
  const std::size_t total = registros - (c.cabecalho ? 1 : 0);
  LeitorCsv leitor(entrada);
  // A ";" file writes decimal commas, so a point in a number groups thousands.
  const ConvencaoNumeros convencao =
      leitor.Separador() == ';' ? ConvencaoNumeros::VirgulaDecimal : ConvencaoNumeros::Indefinida;
  RegistroCsv registro;
  bool pularCabecalho = c.cabecalho;
  while (leitor.Proximo(registro)) {
    if (pularCabecalho && registro.erro.empty()) {
      pularCabecalho = false;
      continue;
    }
    const LinhaCsv& linha = registro.campos;
    LinhaCsv saidaLinha;
    for (std::size_t k = 0; k < c.largura; ++k) saidaLinha.push_back(Campo(linha, static_cast<int>(k)));
    std::optional<ResultadoConsulta> r;
    std::string situacao;
    try {
      if (!registro.erro.empty()) throw Erro(registro.erro);
      const std::string numeroLinha = "linha " + std::to_string(registro.linha) + ": ";
      // More fields than the header names: most often an unquoted decimal
      // comma (A,29,53,53,2), which would shift every column after it.
      if (c.cabecalho && linha.size() > primeira.size() &&
          !std::all_of(linha.begin() + static_cast<std::ptrdiff_t>(primeira.size()), linha.end(),
                       [](const std::string& campo) { return EmBranco(campo); }))
        throw Erro(numeroLinha + std::to_string(linha.size()) + " campos, mais do que as " +
                   std::to_string(primeira.size()) +
                   " colunas do cabe\xE7"
                   "alho (uma v\xEDrgula decimal sem aspas?).");
      for (const std::string& campo : linha)
        if (campo.find('\0') != std::string::npos) throw Erro(numeroLinha + "o texto tem um byte nulo.");
      std::optional<int32_t> altitude;
      const std::string textoAltitude = Campo(linha, c.altitude);
      if (!EmBranco(textoAltitude)) altitude = LerAltitude(textoAltitude, convencao);
      r = consulta.ConsultarPonto(Campo(linha, c.latitude), Campo(linha, c.longitude), altitude);
      situacao = r->Lagoa ? "lagoa" : "ok";
      ++(r->Lagoa ? resumo.lagoa : resumo.ok);
    } catch (const EForaDoEstado&) {
      situacao = "fora do estado";
      ++resumo.fora;
    } catch (const std::exception& e) {
      situacao = MensagemTerminal(e);
      ++resumo.erros;
    }
    ++resumo.linhas;

    if (r) {
      saidaLinha.push_back(Cp1252ParaUtf8(r->Estado.Latitude()));
      saidaLinha.push_back(Cp1252ParaUtf8(r->Estado.Longitude()));
      saidaLinha.push_back(std::to_string(r->Altitude));
    } else {
      saidaLinha.insert(saidaLinha.end(), 3, "");
    }
    saidaLinha.push_back(situacao);
    const bool valores = r && !r->Lagoa;
    for (int b = 0; b < kNumBandas; ++b)
      saidaLinha.push_back(
          valores ? formato.Numero(TextoCurto(r->Estado.Erosividade()[static_cast<std::size_t>(b)])) : "");
    saidaLinha.insert(saidaLinha.end(), proveniencia.begin(), proveniencia.end());
    if (incerteza.presente)
      for (int b = 0; b < kNumBandas; ++b) {
        const auto i = static_cast<std::size_t>(b);
        const double valor = valores ? r->Estado.Erosividade()[i] : 0;
        saidaLinha.push_back(valores ? formato.Numero(TextoCurto(incerteza.Inferior(i, valor))) : "");
        saidaLinha.push_back(valores ? formato.Numero(TextoCurto(incerteza.Superior(i, valor))) : "");
      }
    saida << formato.Linha(saidaLinha);
    // A full disk ends the batch: nothing more could be kept.
    if (!saida) break;
    if (valores && aoCalcular) aoCalcular({linha, Campo(linha, c.nome), registro.linha, *r});
    if (progresso) progresso(resumo.linhas, total);
  }
  return resumo;
}

std::string TextoResumo(const ResumoLote& r) {
  return std::to_string(r.linhas) + (r.linhas == 1 ? " linha: " : " linhas: ") + std::to_string(r.ok) +
         " ok, " + std::to_string(r.lagoa) + " na lagoa, " + std::to_string(r.fora) + " fora do estado, " +
         std::to_string(r.erros) + " com erro.";
}

}  // namespace tormalis
