// SPDX-License-Identifier: GPL-3.0-or-later
#include "treinador/Csv.h"

#include "base/Erros.h"
#include "base/ImagemArquivo.h"
#include "base/Texto.h"
#include "leitura/Csv.h"

namespace tormalis {

// Strips a UTF-8 byte-order mark and numbers the lines from 1, so parse errors can cite them.
std::vector<CsvLine> SplitLines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<CsvLine> lines;
  int number = 0;
  for (std::string_view line : DividirLinhas(text)) lines.push_back({++number, std::string(line)});
  return lines;
}

// A line that yields no record becomes one empty field; an unclosed quote throws, naming the line.
std::vector<std::string> SplitFields(const CsvLine& line) {
  LeitorCsv reader(line.text, {.separador = ',', .comentarios = false, .vazios = true});
  RegistroCsv record;
  if (!reader.Proximo(record)) return {""};
  if (!record.erro.empty())
    throw Erro("line " + std::to_string(line.number) + ": a quoted field is not closed");
  return record.campos;
}

// A read failure is rethrown as Erro naming the path.
std::string ReadWholeFile(const std::string& path) {
  try {
    return LerImagemArquivo(path);
  } catch (const EEntradaSaida&) {
    throw Erro("cannot read " + path);
  }
}

}  // namespace tormalis
