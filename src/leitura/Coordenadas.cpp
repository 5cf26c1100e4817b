// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitura/Coordenadas.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/ConversaoReal.h"
#include "base/Cp1252.h"
#include "base/Plataforma.h"
#include "base/Texto.h"
#include "base/TextoEcoado.h"
#include "location/Graus.h"
#include "location/Quadro.h"

namespace tormalis {
namespace {

// Degrees, minutes and seconds: one or two digits each.
constexpr int kDigitosParte = 2;

// Two ASCII digits for a value from 0 to 99, 7 giving "07"; Ler keeps degrees in that range before
// calling it.
std::string DoisDigitos(int valor) {
  return std::string{static_cast<char>('0' + valor / 10), static_cast<char>('0' + valor % 10)};
}

const char* NomeEixo(Eixo eixo) { return eixo == Eixo::Latitude ? "Latitude" : "Longitude"; }

std::string Eco(std::string_view texto) { return TextoEcoado(Utf8ParaCp1252(texto)); }

// Never returns: every malformed coordinate ends here, with the axis named and the text echoed.
[[noreturn]] void Invalida(std::string_view texto, Eixo eixo) {
  throw EEntradaInvalida(std::string(NomeEixo(eixo)) + " inv\xE1lida: \"" + Eco(texto) +
                         "\" (use 29\xB0"
                         "41'00\", 29 41 00, 29:41:00 ou 29.6833).");
}

// A byte that may stand between the numbers of a DMS text: blanks, colons,
// apostrophes and quotes, and any byte of a non-ASCII sign (°, º, ′, ″, ’, ”
// in UTF-8, ° in Windows-1252). Other ASCII punctuation (29;41) is a mistake.
bool Separador(char c) {
  // Each byte of 0x80 or above counts, so every byte of a multibyte sign is skipped on its own
  // without decoding it.
  return static_cast<unsigned char>(c) >= 0x80 ||
         std::string_view(" \t:'\"`").find(c) != std::string_view::npos;
}

// Degrees and minutes of one or two digits, optional seconds of one or two
// with an optional "." or "," fraction.
struct Partes {
  int valores[2] = {0, 0};
  double segundos = 0.0;
  // Parts read so far: 2 means degrees and minutes, 3 adds seconds.
  int quantas = 0;
};

// Each part must start with a digit and have at most two, and parts need at least one separator
// between them, with trailing separators allowed. "29 41 00.5" gives 29, 41 and 0.5 seconds;
// "2941" fails at its third digit and a lone "29" because one part is too few.
bool LerPartes(std::string_view t, Partes& p) {
  std::size_t i = 0;
  while (i < t.size()) {
    if (!EhDigito(t[i]) || p.quantas == 3) return false;
    int valor = 0, digitos = 0;
    for (; i < t.size() && EhDigito(t[i]); ++i) {
      if (++digitos > kDigitosParte) return false;
      valor = valor * 10 + (t[i] - '0');
    }
    if (p.quantas == 2) {
      p.segundos = valor;
      // Only the third part may carry a fraction, and its point or comma must be followed by at
      // least one digit.
      if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        double fracao = 0.0, escala = 0.1;
        const std::size_t inicio = ++i;
        for (; i < t.size() && EhDigito(t[i]); ++i, escala /= 10) fracao += (t[i] - '0') * escala;
        if (i == inicio) return false;
        p.segundos += fracao;
      }
    } else {
      p.valores[p.quantas] = valor;
    }
    ++p.quantas;
    const std::size_t antes = i;
    while (i < t.size() && Separador(t[i])) ++i;
    // Any byte after a number that is neither a separator nor the end, such as the ';' of "29;41"
    // or a letter, fails here.
    if (i == antes && i < t.size()) return false;
  }
  return p.quantas == 2 || p.quantas == 3;
}

// Digits with an optional "." or "," fraction; nothing else.
bool LerDecimal(std::string_view t, double& valor) {
  std::string texto(t);
  bool separador = false;
  // The comma becomes a point for LerReal, so "29,6833" reads as 29.6833 and a bare "29" as 29,
  // while "29.", ".5", a blank or a second separator are refused.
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
  const auto [fim, erro] = LerReal(texto.data(), texto.data() + texto.size(), valor);
  return erro == std::errc() && fim == texto.data() + texto.size() && std::isfinite(valor);
}

char Maiuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool EhLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The text without blanks, sign and hemisphere letter; the letter, if any.
std::string_view Nucleo(std::string_view texto, char& letra) {
  std::string_view t = Aparar(texto);
  letra = 0;
  // The letter is sought at the end first, then at the start, and a sign only once the letter is
  // gone: "-29.5 S" and "S 29.5" both leave "29.5" with letra 'S'.
  if (!t.empty() && EhLetra(t.back())) {
    letra = Maiuscula(t.back());
    t = Aparar(t.substr(0, t.size() - 1));
  } else if (!t.empty() && EhLetra(t.front())) {
    letra = Maiuscula(t.front());
    t = Aparar(t.substr(1));
  }
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) t = Aparar(t.substr(1));
  return t;
}

// A coordinate read: its DMS text when typed so, its degrees either way.
struct Lida {
  // True when read as decimal degrees; dms then stays empty, and graus is not checked against the
  // state's frame here.
  bool decimal = false;
  double graus = 0.0;
  std::string dms;
};

Lida Ler(std::string_view texto, Eixo eixo, char& letra) {
  const std::string_view t = Nucleo(texto, letra);
  if (t.empty()) Invalida(texto, eixo);
  Lida l;
  // The decimal form is tried first, so a whole number such as "29" is taken as decimal degrees,
  // not as DMS.
  if (LerDecimal(t, l.graus)) {
    l.decimal = true;
    return l;
  }
  Partes p;
  if (!LerPartes(t, p)) Invalida(texto, eixo);
  int graus = p.valores[0], minutos = p.valores[1];
  // Minutes or seconds of 60 or more are refused before any rounding, naming the field.
  const char* campo = minutos >= 60 ? "os minutos" : p.segundos >= 60 ? "os segundos" : nullptr;
  if (campo)
    throw EEntradaInvalida(std::string(NomeEixo(eixo)) + " inv\xE1lida: \"" + Eco(texto) + "\": " + campo +
                           " v\xE3o de 0 a 59.");
  // The networks take whole seconds: a fraction is rounded, 59.6 to the next minute.
  int segundos = static_cast<int>(Round(p.segundos));
  // Carries after rounding: 29 41 59.6 rounds to 60 seconds and becomes 29°42'00"; 29 59 59.7
  // carries twice, to 30°00'00".
  if (segundos == 60) segundos = 0, ++minutos;
  if (minutos == 60) minutos = 0, ++graus;
  // A carry can lift 99 degrees to 100, which two digits cannot write, so that is refused.
  if (graus > 99) Invalida(texto, eixo);
  l.dms = DoisDigitos(graus) + "\xB0" + DoisDigitos(minutos) + "'" + DoisDigitos(segundos) + "\"";
  // 29 41 00 gives 29 + 41/60 ≈ 29.6833 degrees.
  l.graus = graus + (minutos + segundos / 60.0) / 60.0;
  return l;
}

// A bound is written in whole seconds: paraCima rounds a lower bound up and floor rounds an upper
// bound down, so the printed range lies inside the frame. The 1e-6 keeps a whole second blurred by
// floating error in place: 97500.0000004 ceils to 97500, not 97501. Degrees are not padded.
std::string TextoGraus(double graus, bool paraCima) {
  const double segundos = graus * 3600;
  const auto total =
      static_cast<long long>(paraCima ? std::ceil(segundos - 1e-6) : std::floor(segundos + 1e-6));
  return std::to_string(total / 3600) + "\xB0" + DoisDigitos(static_cast<int>(total / 60 % 60)) + "'" +
         DoisDigitos(static_cast<int>(total % 60)) + "\"";
}

}  // namespace

std::string LerCoordenada(std::string_view texto, Eixo eixo) {
  char letra = 0;
  const Lida l = Ler(texto, eixo, letra);
  const bool latitude = eixo == Eixo::Latitude;
  // The letter is checked only after the text parsed, so a malformed text raises EEntradaInvalida
  // whatever its letter; the other hemisphere's letter raises ECoordNaoExiste, and any other
  // letter, such as X, EEntradaInvalida.
  if (letra) {
    const bool valida = latitude ? letra == 'S' : letra == 'O' || letra == 'W';
    const bool outro = latitude ? letra == 'N' : letra == 'L' || letra == 'E';
    if (outro)
      throw ECoordNaoExiste("  " + std::string(NomeEixo(eixo)) + " " + Eco(Aparar(texto)) +
                            " n\xE3o definida.  ");
    if (!valida)
      throw EEntradaInvalida(
          std::string(NomeEixo(eixo)) + " inv\xE1lida: \"" + Eco(texto) + "\" (" +
          (latitude ? "a latitude do estado \xE9 sul: S" : "a longitude do estado \xE9 oeste: O ou W") +
          ").");
  }
  // DMS text returns as typed and rounded, without the frame check that decimal degrees get below.
  if (!l.decimal) return l.dms;
  const double minimo = latitude ? LatMin : LonMin;
  const double maximo = latitude ? LatMax : LonMax;
  // A decimal value outside the frame raises ECoordNaoExiste, not EEntradaInvalida: the text is a
  // coordinate, just not one in the state.
  if (!(l.graus >= minimo && l.graus <= maximo))
    throw ECoordNaoExiste("  " + std::string(NomeEixo(eixo)) + " " + Eco(Aparar(texto)) +
                          " n\xE3o definida.  ");
  return GrausParaDMS(l.graus);
}

std::optional<double> GrausDigitados(std::string_view texto, Eixo eixo) {
  try {
    char letra = 0;
    // The letter is read and ignored, so "29.5 N" still gives 29.5; any Erro from parsing becomes
    // nullopt.
    return Ler(texto, eixo, letra).graus;
  } catch (const Erro&) {
    return std::nullopt;
  }
}

std::string MensagemForaDoEstado(std::string_view latitude, std::string_view longitude) {
  const std::string faixas = "latitude de " + TextoGraus(LatMin, true) + " a " + TextoGraus(LatMax, false) +
                             " S, longitude de " + TextoGraus(LonMin, true) + " a " +
                             TextoGraus(LonMax, false) + " O";
  const auto dentro = [](std::optional<double> v, double minimo, double maximo) {
    return v && *v >= minimo && *v <= maximo;
  };
  const auto lat = GrausDigitados(latitude, Eixo::Latitude);
  const auto lon = GrausDigitados(longitude, Eixo::Longitude);
  std::string mensagem = "O ponto (latitude \"" + Eco(Aparar(latitude)) + "\", longitude \"" +
                         Eco(Aparar(longitude)) + "\") fica fora do Rio Grande do Sul";
  // A swap is suggested only when the pair as given is not inside and each value fits the other
  // axis's range; a text that does not parse never suggests one.
  if (!(dentro(lat, LatMin, LatMax) && dentro(lon, LonMin, LonMax)) && dentro(lat, LonMin, LonMax) &&
      dentro(lon, LatMin, LatMax))
    mensagem += "; a latitude e a longitude parecem trocadas";
  return mensagem + " (o estado vai de " + faixas + ").";
}

int32_t LerAltitude(std::string_view texto, ConvencaoNumeros convencao) {
  std::string_view t = Aparar(texto);
  bool negativo = false;
  // The sign is taken off first because LerDecimal accepts no sign; it is put back just before
  // rounding.
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
    negativo = t.front() == '-';
    t.remove_prefix(1);
  }
  const auto invalida = [&](const std::string& detalhe) {
    return EEntradaInvalida("Altitude inv\xE1lida: \"" + Eco(texto) + "\" (" + detalhe + ").");
  };
  // Groups of three digits after a point, the first group of one to three.
  std::string numero(t);
  const std::size_t ponto = numero.find('.');
  // A point at index 1 to 3 with at least three characters after it may be grouping thousands.
  const bool milhares = ponto != std::string::npos && ponto >= 1 && ponto <= 3 && numero.size() >= ponto + 4;
  if (convencao == ConvencaoNumeros::VirgulaDecimal && milhares) {
    std::string semPontos;
    // Every point is dropped, each needing exactly three characters before the next point, comma
    // or end: "1.200,5" becomes "1200,5", read as 1200.5, while "1.20.0" is refused at its first
    // point.
    for (std::size_t i = 0; i < numero.size(); ++i) {
      if (numero[i] != '.') {
        semPontos += numero[i];
        continue;
      }
      const std::size_t fim = numero.find_first_of(".,", i + 1);
      if ((fim == std::string::npos ? numero.size() : fim) - i - 1 != 3)
        throw invalida("metros, por exemplo 1.200 ou 350");
    }
    numero = semPontos;
  } else if (convencao == ConvencaoNumeros::Indefinida) {
    const std::size_t separador = numero.find_first_of(".,");
    // One separator after one to three digits, followed by exactly three digits, reads both ways
    // and is refused: "1.050" names 1050 m and 1,050 m. "12.5" and "1234.567" do not match and are
    // read as decimals.
    if (separador != std::string::npos && separador >= 1 && separador <= 3 &&
        numero.size() == separador + 4 && SoDigitos(std::string_view(numero).substr(0, separador)) &&
        SoDigitos(std::string_view(numero).substr(separador + 1))) {
      const std::string inteiro = numero.substr(0, separador) + numero.substr(separador + 1);
      throw invalida("pode ser " + inteiro + " m, com separador de milhar, ou " +
                     numero.substr(0, separador) + "," + numero.substr(separador + 1) +
                     " m, com decimais; escreva " + inteiro + " sem o separador");
    }
  }
  double metros = 0.0;
  // The size is checked before the sign is applied, so either sign stays within int32_t when cast.
  if (!LerDecimal(numero, metros) || metros > std::numeric_limits<int32_t>::max())
    throw invalida("metros, por exemplo 350");
  return static_cast<int32_t>(Round(negativo ? -metros : metros));
}

// Only negatives change; zero and above pass as they are.
int32_t ValorCaixaAltitude(int32_t metros) { return metros < 0 ? 0 : metros; }

}  // namespace tormalis
