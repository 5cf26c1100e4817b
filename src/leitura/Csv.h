// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one CSV reader of the programs and tools, and the writer of CSV rows.
//
// A field is quoted only when it begins with a double quote (inside, two
// double quotes stand for one), so that a DMS text's seconds sign
// (29°41'00") may stand unquoted. Quoted fields may hold separators and line
// breaks. A line ends at LF, CR LF or a CR alone (old spreadsheet exports).
// A quote that is never closed makes its record an error naming the line,
// and the reading goes on at the next line, so one stray quote costs one
// record, not the rest of the file. Memory is bounded by the text: records
// are read one at a time, and a record of more than kMaximoColunasCsv fields
// is an error whose extra fields are not kept.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Cp1252.h"

namespace tormalis {

using LinhaCsv = std::vector<std::string>;

inline constexpr std::size_t kMaximoColunasCsv = 1000;

struct RegistroCsv {
  std::size_t linha = 0;  // the line it starts on, counted from 1
  LinhaCsv campos;
  std::string erro;  // Windows-1252; not empty: unreadable, campos empty
};

// The separator of a first line: the most frequent of ",", ";", tab and "|"
// outside quoted fields; "," when there is none. A line with ";" whose every
// comma stands between digits (29,6833;53,8) is ";" with decimal commas.
char DetectarSeparador(std::string_view primeiraLinha);

struct OpcoesCsv {
  char separador = 0;        // 0: detected from the first line
  bool comentarios = false;  // lines that begin with "#" are skipped
  bool vazios = false;       // blank records (all fields blank) are returned too
};

class LeitorCsv {
 public:
  // A UTF-8 byte-order mark at the start is skipped.
  explicit LeitorCsv(std::string_view texto, OpcoesCsv opcoes = {});

  // The next record; false at the end of the text.
  bool Proximo(RegistroCsv& registro);
  char Separador() const { return opcoes_.separador; }

 private:
  void PularLinha();
  bool FimDeLinha();

  std::string_view texto_;
  std::size_t pos_ = 0;
  std::size_t linha_ = 1;
  OpcoesCsv opcoes_;
};

// Every record of a text (for small files: the whole table in memory).
std::vector<RegistroCsv> LerRegistrosCsv(std::string_view texto, OpcoesCsv opcoes = {});

// A text field as a spreadsheet may take it without running it: a field that
// begins with "=", "+", "-", "@", a tab or a CR and is not a number gets a
// leading apostrophe. Numbers (-29.68, +3, -1e-5) stay as they are.
std::string CampoSeguro(std::string_view campo);

// The row as one line without its line break: each field made safe, then
// quoted where it holds a comma, a double quote or a line break (or begins
// with a byte-order mark).
std::string FormatarLinhaCsv(const LinhaCsv& campos);

// How a CSV file is written. The default: ",", decimal point, UTF-8 without
// byte-order mark, LF; what programs read. For a spreadsheet in Portuguese:
// ";", decimal comma, UTF-8 with byte-order mark, CR LF; what LibreOffice and
// Excel in pt-BR open as numbers and accented text (R: read.csv2).
struct FormatoCsv {
  char separador = ',';
  bool virgulaDecimal = false;
  bool marca = false;  // byte-order mark before the first line
  bool crlf = false;

  static FormatoCsv Planilha() { return {';', true, true, true}; }

  // What the file begins with: the byte-order mark or nothing.
  std::string Inicio() const;
  // A number's text ("580.25", "1e-05") with this format's decimal sign.
  std::string Numero(std::string texto) const;
  // The row with its line break, quoted where a field holds the separator.
  std::string Linha(const LinhaCsv& campos) const;
};

// The text as UTF-8, decided line by line: a line of valid UTF-8 stays as it
// is, any other is converted from Windows-1252 (what Excel in Portuguese
// saves as "CSV"), so one stray byte costs its own line, not the file. Text
// that begins with a UTF-16 byte-order mark (Excel's "Unicode text") is
// converted from UTF-16; a malformed one raises Erro. linhas1252, when given,
// receives the lines (from 1) read as Windows-1252.
std::string TextoUtf8(std::string bytes, std::vector<std::size_t>* linhas1252 = nullptr);

}  // namespace tormalis
