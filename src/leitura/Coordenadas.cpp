// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitura/Coordenadas.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "leitura/Texto.h"
#include "location/Graus.h"
#include "location/Quadro.h"
#include "model/Cp1252.h"
#include "model/Plataforma.h"
#include "model/TextoEcoado.h"

namespace tormalis {
namespace {

// Degrees, minutes and seconds: one or two digits each.
constexpr int kDigitosParte = 2;

std::string DoisDigitos(int valor) {
  return std::string{static_cast<char>('0' + valor / 10), static_cast<char>('0' + valor % 10)};
}

const char* NomeEixo(Eixo eixo) { return eixo == Eixo::Latitude ? "Latitude" : "Longitude"; }

std::string Eco(std::string_view texto) { return TextoEcoado(Utf8ParaCp1252(texto)); }

[[noreturn]] void Invalida(std::string_view texto, Eixo eixo) {
  throw EEntradaInvalida(std::string(NomeEixo(eixo)) + " inv\xE1lida: \"" + Eco(texto) +
                         "\" (use 29\xB0" "41'00\", 29 41 00, 29:41:00 ou 29.6833).");
}

// A byte that may stand between the numbers of a DMS text: blanks, colons,
// apostrophes and quotes, and any byte of a non-ASCII sign (°, º, ′, ″, ’, ”
// in UTF-8, ° in Windows-1252). Other ASCII punctuation (29;41) is a mistake.
bool Separador(char c) {
  return static_cast<unsigned char>(c) >= 0x80 || std::string_view(" \t:'\"`").find(c) != std::string_view::npos;
}

// Degrees, minutes and optional seconds, each of one or two digits.
bool LerPartes(std::string_view t, int (&partes)[3], int& quantas) {
  quantas = 0;
  std::size_t i = 0;
  while (i < t.size()) {
    if (!EhDigito(t[i]) || quantas == 3) return false;
    int valor = 0, digitos = 0;
    for (; i < t.size() && EhDigito(t[i]); ++i) {
      if (++digitos > kDigitosParte) return false;
      valor = valor * 10 + (t[i] - '0');
    }
    partes[quantas++] = valor;
    const std::size_t antes = i;
    while (i < t.size() && Separador(t[i])) ++i;
    if (i == antes && i < t.size()) return false;
  }
  return quantas == 2 || quantas == 3;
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
    } else if (!EhDigito(c)) {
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
      throw ECoordNaoExiste("  " + std::string(NomeEixo(eixo)) + " " + Eco(Aparar(texto)) +
                            " n\xE3o definida.  ");
    return GrausParaDMS(graus);
  }

  int partes[3] = {0, 0, 0};
  int quantas = 0;
  if (!LerPartes(t, partes, quantas)) Invalida(texto, eixo);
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
    throw EEntradaInvalida("Altitude inv\xE1lida: \"" + Eco(texto) + "\" (metros, por exemplo 350).");
  return static_cast<int32_t>(Round(negativo ? -metros : metros));
}

int32_t ValorCaixaAltitude(int32_t metros) { return metros < 0 ? 0 : metros; }

}  // namespace tormalis
