// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The municipalities of the query list, read from the binary file ERRS.bin:
// byte 0 not interpreted, an unsigned little-endian record count at bytes
// 1-2, then 89-byte records of three length-prefixed Windows-1252 fields
// (name of capacity 68, latitude and longitude DMS texts of capacity 9).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Erros.h"

namespace tormalis {

// No file at the given path.
class EArquivoNaoExiste : public Erro {
 public:
  using Erro::Erro;
};

// The file ends inside a record, or a length byte exceeds its field.
class EArquivoDanificado : public Erro {
 public:
  using Erro::Erro;
};

inline constexpr size_t TamanhoCabecalho = 3;
inline constexpr size_t TamanhoRegistro = 89;
inline constexpr size_t CapacidadeNome = 68;
inline constexpr size_t CapacidadeCoordenada = 9;

// One record: each field holds exactly the bytes its length byte gives.
struct TLocalidade {
  std::string Nome;
  std::string Latitude;
  std::string Longitude;

  bool operator==(const TLocalidade&) const = default;
};

class TBDErosividade {
 public:
  // Replaces the records held by those of the file. A missing file raises
  // EArquivoNaoExiste, one that cannot be read EEntradaSaida, a damaged one
  // EArquivoDanificado naming the record; the database is then empty.
  void LerArquivo(const std::string& caminho);

  // The same decoding on a file image already in memory; `caminho` only
  // names the file in the messages.
  void LerImagem(const std::string& imagem, const std::string& caminho);

  int Quantidade() const;

  // Copies record `indice` (file order). An index past the last record
  // raises Erro "List index out of bounds (<indice>)".
  void ObterLocalidade(uint16_t indice, TLocalidade& registro) const;

 private:
  std::vector<TLocalidade> registros_;
};

// Writes the records in the same format, unused field bytes as zeros. Raises
// Erro before touching the file for more than 65535 records, a name over 68
// bytes or a coordinate text that is not 9 bytes; EEntradaSaida when the file
// cannot be written.
void EscreverArquivoLocalidades(const std::string& caminho, const std::vector<TLocalidade>& registros,
                                uint8_t primeiroByte = 0);

}  // namespace tormalis
