// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitura/Csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "base/Texto.h"

namespace tormalis {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// The order breaks ties in DetectarSeparador: only a strictly greater count replaces an earlier
// candidate, so a tie goes to the comma.
constexpr std::array<char, 4> kSeparadores = {',', ';', '\t', '|'};

// True also for a record with no fields, since all_of over an empty range holds.
bool Vazio(const LinhaCsv& campos) {
  return std::all_of(campos.begin(), campos.end(), [](const std::string& c) { return EmBranco(c); });
}

}  // namespace

// Counts candidates outside quotes. A quote opens quoting only at a field's start but closes it
// anywhere, so a stray quote in plain text stays text, and a doubled quote inside quotes flips out
// and straight back in.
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
  // A spreadsheet's export in Portuguese without a header (29,6833;53,8):
  // ";" between fields and every comma a decimal one, between digits.
  if (kSeparadores[melhor] == ',' && contagem[1] > 0 && !citado) {
    bool decimais = true;
    for (std::size_t i = 0; i < primeiraLinha.size() && decimais; ++i)
      if (primeiraLinha[i] == ',')
        decimais = i > 0 && i + 1 < primeiraLinha.size() && EhDigito(primeiraLinha[i - 1]) &&
                   EhDigito(primeiraLinha[i + 1]);
    if (decimais) return ';';
  }
  return kSeparadores[melhor];
}

LeitorCsv::LeitorCsv(std::string_view texto, OpcoesCsv opcoes) : texto_(texto), opcoes_(opcoes) {
  // The byte-order mark is removed before detection, so it never joins the first field; detection
  // runs only when the separator is zero, on the text up to the first CR or LF, or all of it.
  if (texto_.substr(0, kBom.size()) == kBom) texto_.remove_prefix(kBom.size());
  if (!opcoes_.separador)
    opcoes_.separador = DetectarSeparador(texto_.substr(0, texto_.find_first_of("\r\n")));
}

// At a line end (LF, CR LF or CR): steps over it and counts the line.
bool LeitorCsv::FimDeLinha() {
  // Needs pos_ inside the text; CR LF is one line end, counted once.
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
    // The record is reused across calls, so line, fields and error are reset on every pass,
    // including those that skip a comment or a blank record.
    registro.linha = linha_;
    registro.campos.clear();
    registro.erro.clear();
    // Only a '#' as the line's first byte marks a comment.
    if (opcoes_.comentarios && texto_[pos_] == '#') {
      PularLinha();
      continue;
    }
    const std::size_t inicio = pos_;
    std::size_t colunas = 0;
    std::string campo;
    bool citado = false, foiCitado = false, fim = false;
    auto fecharCampo = [&] {
      // Columns past kMaximoColunasCsv are counted but not stored, so an overlong line is read to
      // its end and then reported.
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
          // Going through FimDeLinha keeps linha_ counting physical lines, so later records keep
          // their true line numbers; CR LF stays in the field as written.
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
      // Rewinds to the record's start and line and skips just its first line, so lines swallowed
      // by the open quote are read again as records of their own.
      pos_ = inicio;
      linha_ = registro.linha;
      PularLinha();
      return true;
    }
    // The position is already past this line, so reading resumes with the next.
    if (colunas > kMaximoColunasCsv) {
      registro.campos.clear();
      registro.erro = "linha " + std::to_string(registro.linha) + ": mais de " +
                      std::to_string(kMaximoColunasCsv) + " colunas";
      return true;
    }
    // A blank line yields one empty field and is skipped unless vazios is set; false comes only at
    // the end of the text.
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
  // A field starting with one of these gets an apostrophe before it, so a spreadsheet keeps it as
  // text rather than a formula; a plain number such as -12,5 or +3.5 passes unchanged.
  const bool formula = c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
  if (formula && !SintaxeNumero(campo, ".,")) return "'" + std::string(campo);
  return std::string(campo);
}

namespace {

std::string LinhaComSeparador(const LinhaCsv& campos, char separador) {
  // The final NUL ends the C string that find_first_of takes, so NUL itself is not searched for.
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

// Comma-separated, with no line end.
std::string FormatarLinhaCsv(const LinhaCsv& campos) { return LinhaComSeparador(campos, ','); }

std::string FormatoCsv::Inicio() const { return marca ? std::string(kBom) : std::string(); }

// Every point becomes a comma, "1234.5" giving "1234,5"; nothing else changes.
std::string FormatoCsv::Numero(std::string texto) const {
  if (virgulaDecimal)
    for (char& c : texto)
      if (c == '.') c = ',';
  return texto;
}

std::string FormatoCsv::Linha(const LinhaCsv& campos) const {
  return LinhaComSeparador(campos, separador) + (crlf ? "\r\n" : "\n");
}

namespace {

std::string DeUtf16(std::string_view bytes, bool bigEndian) {
  if (bytes.size() % 2 != 0)
    throw Erro("O texto em UTF-16 tem um n\xFAmero \xEDmpar de bytes: est\xE1 cortado.");
  const auto unidade = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  };
  std::string saida;
  saida.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    char32_t cp = unidade(i);
    // A high surrogate joins a following low one when at least two more bytes remain: 0xD83D then
    // 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t baixo = unidade(i + 2);
      if (baixo >= 0xDC00 && baixo <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (baixo - 0xDC00);
        i += 2;
      }
    }
    // An unpaired surrogate, high or low, is refused; i + 2 adds back the two mark bytes TextoUtf8
    // removed, giving the unit's offset in the file.
    if (cp >= 0xD800 && cp <= 0xDFFF)
      throw Erro("O texto em UTF-16 tem um caractere malformado (byte " + std::to_string(i + 2) + ").");
    AnexarUtf8(saida, cp);
  }
  return saida;
}

}  // namespace

std::string TextoUtf8(std::string bytes, std::vector<std::size_t>* linhas1252) {
  const std::string_view b = bytes;
  // UTF-16 with a mark is returned as UTF-8 behind a UTF-8 mark, which LeitorCsv strips like any
  // other; linhas1252 is not touched on this path.
  if (b.substr(0, 2) == "\xFF\xFE") return std::string(kBom) + DeUtf16(b.substr(2), false);
  if (b.substr(0, 2) == "\xFE\xFF") return std::string(kBom) + DeUtf16(b.substr(2), true);
  if (Utf8Valido(b)) return bytes;
  std::string saida;
  // An eighth more room allows for bytes that grow to two in UTF-8.
  saida.reserve(bytes.size() + bytes.size() / 8);
  std::size_t numero = 1;
  for (std::size_t inicio = 0; inicio < b.size(); ++numero) {
    // Lines end at LF or CR, as the CSV reader counts them.
    std::size_t fim = b.find_first_of("\r\n", inicio);
    if (fim == std::string_view::npos) fim = b.size();
    const std::string_view linha = b.substr(inicio, fim - inicio);
    // Decided line by line: valid lines are kept, the rest are read as Windows-1252 and their
    // numbers, from 1, are recorded.
    if (Utf8Valido(linha)) {
      saida.append(linha);
    } else {
      saida += Cp1252ParaUtf8(linha);
      if (linhas1252) linhas1252->push_back(numero);
    }
    std::size_t depois = fim;
    if (depois < b.size() && b[depois] == '\r') ++depois;
    // Line ends are copied as they were: CR, LF or CR LF end one line, while LF then CR end two,
    // the CR closing an empty line.
    if (depois < b.size() && b[depois] == '\n' && (depois == fim || b[fim] == '\r')) ++depois;
    saida.append(b.substr(fim, depois - fim));
    inicio = depois;
  }
  return saida;
}

}  // namespace tormalis
