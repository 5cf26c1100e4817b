// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The station tables read line by line: a view over the shared CSV reader
// (leitura/Csv.h) for tables of one record per line, comma-separated, double
// quotes around a field that holds commas or quotes ("" inside stands for ").
#include <string>
#include <string_view>
#include <vector>

namespace tormalis {

// One physical line of a file, counted from 1, with its line end removed.
struct CsvLine {
  int number;
  std::string text;
};

// The lines of a UTF-8 text (a leading byte-order mark is dropped; LF, CR LF
// and a CR alone end a line).
std::vector<CsvLine> SplitLines(std::string_view text);

// The fields of one record. An unterminated quote raises Erro naming the line.
std::vector<std::string> SplitFields(const CsvLine& line);

// The whole file as bytes; a file that cannot be read raises Erro naming it.
std::string ReadWholeFile(const std::string& path);

}  // namespace tormalis
