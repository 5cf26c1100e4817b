// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitura/Csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "leitura/Texto.h"
#include "model/Cp1252.h"

namespace tormalis {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::array<char, 4> kSeparadores = {',', ';', '\t', '|'};

bool Vazio(const LinhaCsv& campos) {
  return std::all_of(campos.begin(), campos.end(), [](const std::string& c) { return EmBranco(c); });
}

// A number as a spreadsheet reads one: optional sign, digits with an
// optional "." or "," fraction, an optional exponent.
bool PareceNumero(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digitos = 0;
  while (i < t.size() && EhDigito(t[i])) ++i, ++digitos;
  if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
    ++i;
    while (i < t.size() && EhDigito(t[i])) ++i, ++digitos;
  }
  if (digitos == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t expoente = 0;
    while (i < t.size() && EhDigito(t[i])) ++i, ++expoente;
    if (expoente == 0) return false;
  }
  return i == t.size();
}

}  // namespace

char DetectarSeparador(std::string_view primeiraLinha) {
  std::array<int, kSeparadores.size()> contagem{};
  bool citado = false;
  for (std::size_t i = 0; i < primeiraLinha.size(); ++i) {
    const char c = primeiraLinha[i];
    const bool inicioCampo = i == 0 || std::find(kSeparadores.begin(), kSeparadores.end(),
                                                 primeiraLinha[i - 1]) != kSeparadores.end();
    if (c == '"' && (citado || inicioCampo))
      citado = !citado;
    else if (!citado)
      for (std::size_t s = 0; s < kSeparadores.size(); ++s) contagem[s] += c == kSeparadores[s];
  }
  std::size_t melhor = 0;
  for (std::size_t s = 1; s < kSeparadores.size(); ++s)
    if (contagem[s] > contagem[melhor]) melhor = s;
  return kSeparadores[melhor];
}

LeitorCsv::LeitorCsv(std::string_view texto, OpcoesCsv opcoes) : texto_(texto), opcoes_(opcoes) {
  if (texto_.substr(0, kBom.size()) == kBom) texto_.remove_prefix(kBom.size());
  if (!opcoes_.separador)
    opcoes_.separador = DetectarSeparador(texto_.substr(0, texto_.find_first_of("\r\n")));
}

// At a line end (LF, CR LF or CR): steps over it and counts the line.
bool LeitorCsv::FimDeLinha() {
  const char c = texto_[pos_];
  if (c != '\n' && c != '\r') return false;
  ++pos_;
  if (c == '\r' && pos_ < texto_.size() && texto_[pos_] == '\n') ++pos_;
  ++linha_;
  return true;
}

void LeitorCsv::PularLinha() {
  while (pos_ < texto_.size() && !FimDeLinha()) ++pos_;
}

bool LeitorCsv::Proximo(RegistroCsv& registro) {
  while (pos_ < texto_.size()) {
    registro.linha = linha_;
    registro.campos.clear();
    registro.erro.clear();
    if (opcoes_.comentarios && texto_[pos_] == '#') {
      PularLinha();
      continue;
    }
    const std::size_t inicio = pos_;
    std::size_t colunas = 0;
    std::string campo;
    bool citado = false, foiCitado = false, fim = false;
    auto fecharCampo = [&] {
      if (++colunas <= kMaximoColunasCsv) registro.campos.push_back(std::move(campo));
      campo.clear();
      foiCitado = false;
    };
    while (!fim) {
      if (pos_ == texto_.size()) {
        if (citado) break;
        fecharCampo();
        fim = true;
        continue;
      }
      const char c = texto_[pos_];
      if (citado) {
        if (c == '"' && pos_ + 1 < texto_.size() && texto_[pos_ + 1] == '"') {
          campo += '"';
          pos_ += 2;
        } else if (c == '"') {
          citado = false;
          ++pos_;
        } else if (c == '\n' || c == '\r') {
          // A line break inside quotes belongs to the field, as it was written.
          const std::size_t antes = pos_;
          FimDeLinha();
          campo.append(texto_.substr(antes, pos_ - antes));
        } else {
          campo += c;
          ++pos_;
        }
      } else if (c == '"' && campo.empty() && !foiCitado) {
        citado = foiCitado = true;
        ++pos_;
      } else if (c == opcoes_.separador) {
        fecharCampo();
        ++pos_;
      } else if (FimDeLinha()) {
        fecharCampo();
        fim = true;
      } else {
        campo += c;
        ++pos_;
      }
    }
    if (!fim) {
      // The quote was never closed: this record is lost, the next line is
      // read afresh.
      registro.campos.clear();
      registro.erro = "linha " + std::to_string(registro.linha) + ": aspas abertas e n\xE3o fechadas";
      pos_ = inicio;
      linha_ = registro.linha;
      PularLinha();
      return true;
    }
    if (colunas > kMaximoColunasCsv) {
      registro.campos.clear();
      registro.erro = "linha " + std::to_string(registro.linha) + ": mais de " +
                      std::to_string(kMaximoColunasCsv) + " colunas";
      return true;
    }
    if (opcoes_.vazios || !Vazio(registro.campos)) return true;
  }
  return false;
}

std::vector<RegistroCsv> LerRegistrosCsv(std::string_view texto, OpcoesCsv opcoes) {
  std::vector<RegistroCsv> registros;
  LeitorCsv leitor(texto, opcoes);
  RegistroCsv registro;
  while (leitor.Proximo(registro)) registros.push_back(std::move(registro));
  return registros;
}

std::string CampoSeguro(std::string_view campo) {
  if (campo.empty()) return {};
  const char c = campo.front();
  const bool formula = c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
  if (formula && !PareceNumero(campo)) return "'" + std::string(campo);
  return std::string(campo);
}

namespace {

std::string LinhaComSeparador(const LinhaCsv& campos, char separador) {
  const char especiais[] = {separador, '"', '\r', '\n', '\0'};
  std::string linha;
  for (std::size_t i = 0; i < campos.size(); ++i) {
    if (i) linha += separador;
    const std::string campo = CampoSeguro(campos[i]);
    // A leading byte-order mark would be taken for the file's own.
    if (campo.find_first_of(especiais) == std::string::npos && campo.rfind(kBom, 0) != 0) {
      linha += campo;
      continue;
    }
    linha += '"';
    for (char c : campo) linha += c == '"' ? std::string("\"\"") : std::string(1, c);
    linha += '"';
  }
  return linha;
}

}  // namespace

std::string FormatarLinhaCsv(const LinhaCsv& campos) { return LinhaComSeparador(campos, ','); }

std::string FormatoCsv::Inicio() const { return marca ? std::string(kBom) : std::string(); }

std::string FormatoCsv::Numero(std::string texto) const {
  if (virgulaDecimal)
    for (char& c : texto)
      if (c == '.') c = ',';
  return texto;
}

std::string FormatoCsv::Linha(const LinhaCsv& campos) const {
  return LinhaComSeparador(campos, separador) + (crlf ? "\r\n" : "\n");
}

bool Utf8Valido(std::string_view b) {
  std::size_t i = 0;
  while (i < b.size()) {
    const auto c = static_cast<unsigned char>(b[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t n;
    uint32_t ponto;
    if (c >= 0xC2 && c <= 0xDF) n = 1, ponto = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 2, ponto = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 3, ponto = c & 0x07;
    else return false;
    if (i + n >= b.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto d = static_cast<unsigned char>(b[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      ponto = (ponto << 6) | (d & 0x3F);
    }
    const uint32_t minimo = n == 1 ? 0x80 : n == 2 ? 0x800 : 0x10000;
    if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

std::string TextoUtf8(std::string bytes) {
  if (Utf8Valido(bytes)) return bytes;
  return Cp1252ParaUtf8(bytes);
}

}  // namespace tormalis
