// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the CSV reader of the batch command and the row writer. For any
// bytes: records come in order of their lines, each either fields or an
// error naming its line, never more than the column cap; the fields hold no
// more bytes than the text (memory bounded by the input); and a record
// written back by FormatarLinhaCsv reads as the same fields, made safe for
// spreadsheets.
#include <cstdint>
#include <string>

#include "fuzz/check.h"
#include "leitura/Csv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace tormalis;
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  LeitorCsv reader(text);
  RegistroCsv record;
  std::size_t lastLine = 0, fieldBytes = 0;
  while (reader.Proximo(record)) {
    FUZZ_CHECK(record.linha > lastLine);
    lastLine = record.linha;
    FUZZ_CHECK(record.erro.empty() || record.campos.empty());
    FUZZ_CHECK(record.campos.size() <= kMaximoColunasCsv);
    for (const std::string& field : record.campos) fieldBytes += field.size();
    FUZZ_CHECK(fieldBytes <= size);
    if (!record.erro.empty()) continue;

    const std::string line = FormatarLinhaCsv(record.campos);
    const auto back = LerRegistrosCsv(line, {.separador = ',', .comentarios = false, .vazios = true});
    FUZZ_CHECK(back.size() == 1 && back[0].erro.empty());
    FUZZ_CHECK(back[0].campos.size() == record.campos.size());
    for (std::size_t i = 0; i < record.campos.size(); ++i)
      FUZZ_CHECK(back[0].campos[i] == CampoSeguro(record.campos[i]));
  }
  return 0;
}
