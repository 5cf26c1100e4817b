#include "cli/FormasCoordenada.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "model/Cp1252.h"
#include "query_core/EstadoConsulta.h"
#include "location/Graus.h"
#include "model/Plataforma.h"
#include "location/Quadro.h"

namespace tormalis {
namespace {

constexpr std::string_view kBrancos = " \t\r\n";

std::string_view Aparar(std::string_view t) {
  const auto inicio = t.find_first_not_of(kBrancos);
  if (inicio == std::string_view::npos) return {};
  return t.substr(inicio, t.find_last_not_of(kBrancos) - inicio + 1);
}

bool Digito(char c) { return c >= '0' && c <= '9'; }

// The separators a DMS text may use between and after its numbers.
bool Separador(std::string_view t, std::size_t& i) {
  static constexpr std::string_view kSinais[] = {
      "\xC2\xB0", "\xC2\xBA", "\xE2\x80\xB2", "\xE2\x80\xB3", "\xB0", "'", "\"", " ", ":", "\t"};
  for (std::string_view s : kSinais)
    if (t.substr(i, s.size()) == s) {
      i += s.size();
      return true;
    }
  return false;
}

std::string DoisDigitos(int valor) {
  return std::string{static_cast<char>('0' + valor / 10), static_cast<char>('0' + valor % 10)};
}

const char* NomeEixo(Eixo eixo) { return eixo == Eixo::Latitude ? "Latitude" : "Longitude"; }

[[noreturn]] void Invalida(std::string_view texto, Eixo eixo) {
  throw EEntradaInvalida(std::string(NomeEixo(eixo)) + " inv\xE1lida: \"" + Utf8ParaCp1252(texto) +
                         "\" (use 29\xB0" "41'00\", 29 41 00, 29:41:00 ou 29.6833).");
}

// Degrees, minutes and optional seconds of one or two digits each.
bool LerPartes(std::string_view t, std::vector<int>& partes) {
  std::size_t i = 0;
  while (i < t.size()) {
    if (!Digito(t[i])) return false;
    int valor = 0, digitos = 0;
    for (; i < t.size() && Digito(t[i]); ++i, ++digitos) valor = valor * 10 + (t[i] - '0');
    if (digitos > 2) return false;
    partes.push_back(valor);
    const std::size_t antes = i;
    while (i < t.size() && Separador(t, i)) {
    }
    if (i == antes && i < t.size()) return false;
  }
  return partes.size() == 2 || partes.size() == 3;
}

// Digits with an optional "." or "," fraction; nothing else.
bool LerDecimal(std::string_view t, double& valor) {
  std::string texto(t);
  bool separador = false;
  for (char& c : texto) {
    if (c == ',' || c == '.') {
      if (separador) return false;
      separador = true;
      c = '.';
    } else if (!Digito(c)) {
      return false;
    }
  }
  if (texto.empty() || texto.front() == '.' || texto.back() == '.') return false;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return erro == std::errc() && fim == texto.data() + texto.size() && std::isfinite(valor);
}

}  // namespace

std::string LerCoordenada(std::string_view texto, Eixo eixo) {
  std::string_view t = Aparar(texto);
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) t = Aparar(t.substr(1));
  if (t.empty()) Invalida(texto, eixo);

  double graus = 0.0;
  if (LerDecimal(t, graus)) {
    const double minimo = eixo == Eixo::Latitude ? LatMin : LonMin;
    const double maximo = eixo == Eixo::Latitude ? LatMax : LonMax;
    if (!(graus >= minimo && graus <= maximo))
      throw ECoordNaoExiste("  " + std::string(NomeEixo(eixo)) + " " +
                            Utf8ParaCp1252(Aparar(texto)) + " n\xE3o definida.  ");
    return GrausParaDMS(graus);
  }

  std::vector<int> partes;
  if (!LerPartes(t, partes)) Invalida(texto, eixo);
  if (partes.size() == 2) partes.push_back(0);
  return DoisDigitos(partes[0]) + "\xB0" + DoisDigitos(partes[1]) + "'" + DoisDigitos(partes[2]) +
         "\"";
}

int32_t LerAltitude(std::string_view texto) {
  std::string_view t = Aparar(texto);
  bool negativo = false;
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
    negativo = t.front() == '-';
    t.remove_prefix(1);
  }
  double metros = 0.0;
  if (!LerDecimal(t, metros) || metros > std::numeric_limits<int32_t>::max())
    throw EEntradaInvalida("Altitude inv\xE1lida: \"" + Utf8ParaCp1252(texto) +
                           "\" (metros, por exemplo 350).");
  return static_cast<int32_t>(Round(negativo ? -metros : metros));
}

int32_t ValorCaixaAltitude(int32_t metros) { return metros < 0 ? 0 : metros; }

}  // namespace tormalis
