// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of the locality file on arbitrary images. An image is
// either read whole or rejected whole, and the verdict follows the layout:
// a 3-byte header with the record count, 89-byte records, three length bytes
// per record within their fields' capacities. The coordinates read go through
// the DMS conversion, as a query by municipality does with them.
#include <cstdint>
#include <string>

#include "base/Erros.h"
#include "fuzz/check.h"
#include "location/Graus.h"
#include "location/uBD.h"

namespace {

using tormalis::TamanhoCabecalho;
using tormalis::TamanhoRegistro;

size_t Byte(const std::string& image, size_t at) { return static_cast<unsigned char>(image[at]); }

bool Intact(const std::string& image) {
  if (image.size() < TamanhoCabecalho) return false;
  const size_t count = Byte(image, 1) | Byte(image, 2) << 8;
  if (image.size() < TamanhoCabecalho + TamanhoRegistro * count) return false;
  for (size_t i = 0; i < count; ++i) {
    const size_t start = TamanhoCabecalho + TamanhoRegistro * i;
    if (Byte(image, start) > tormalis::CapacidadeNome ||
        Byte(image, start + 69) > tormalis::CapacidadeCoordenada ||
        Byte(image, start + 79) > tormalis::CapacidadeCoordenada)
      return false;
  }
  return true;
}

void ReadCoordinate(const std::string& dms) {
  try {
    tormalis::DMSParaGraus(dms);
  } catch (const tormalis::EConversao&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string image(reinterpret_cast<const char*>(bytes), size);
  tormalis::TBDErosividade database;
  bool read = true;
  try {
    database.LerImagem(image, "ERRS.bin");
  } catch (const tormalis::EArquivoDanificado& e) {
    read = false;
    FUZZ_CHECK(std::string(e.what()).starts_with("   O arquivo ERRS.bin est\xE1 danificado: "));
  }
  FUZZ_CHECK(read == Intact(image));
  if (!read) {
    FUZZ_CHECK(database.Quantidade() == 0);
    return 0;
  }
  const size_t count = Byte(image, 1) | Byte(image, 2) << 8;
  FUZZ_CHECK(database.Quantidade() == static_cast<int>(count));
  for (size_t i = 0; i < count; ++i) {
    tormalis::TLocalidade record;
    database.ObterLocalidade(static_cast<uint16_t>(i), record);
    const size_t start = TamanhoCabecalho + TamanhoRegistro * i;
    FUZZ_CHECK(record.Nome == image.substr(start + 1, Byte(image, start)));
    FUZZ_CHECK(record.Latitude == image.substr(start + 70, Byte(image, start + 69)));
    FUZZ_CHECK(record.Longitude == image.substr(start + 80, Byte(image, start + 79)));
    ReadCoordinate(record.Latitude);
    ReadCoordinate(record.Longitude);
  }
  tormalis::TLocalidade past;
  if (count < 65535) {
    bool refused = false;
    try {
      database.ObterLocalidade(static_cast<uint16_t>(count), past);
    } catch (const tormalis::Erro&) {
      refused = true;
    }
    FUZZ_CHECK(refused);
  }
  return 0;
}
