// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/GradeCompacta.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/Erros.h"

namespace tormalis {
namespace {

constexpr char kMarca[4] = {'T', 'G', 'C', '1'};
// Four mark bytes, then the row and column counts as two 32-bit values.
constexpr std::size_t kCabecalho = 12;

void EscreverU32(std::string& s, uint32_t v) {
  // Least significant byte first: 300 is written as 2C 01 00 00.
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t LerU32(const std::string& s, std::size_t pos) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t{static_cast<unsigned char>(s[pos + i])} << (8 * i);
  return v;
}

}  // namespace

std::string CompactarGrade(const TMatriz& grade) {
  if (grade.NumLinhas() == 0 || grade.NumColunas() == 0 || !grade.Retangular())
    throw Erro("Grade de altitudes vazia ou irregular.");
  const std::size_t linhas = static_cast<std::size_t>(grade.NumLinhas());
  const std::size_t colunas = static_cast<std::size_t>(grade.NumColunas());
  std::string baixos, altos;
  for (std::size_t i = 0; i < linhas; ++i) {
    // Each row restarts from 0, so its first cell stores its own tenths.
    long anterior = 0;
    for (std::size_t j = 0; j < colunas; ++j) {
      const double valor = grade.Elementos[i][j];
      const double decimos = std::nearbyint(valor * 10.0);
      // Only whole tenths within 16 bits pass: 61.8 gives 618, and 618 / 10.0 equals 61.8. A value
      // like 61.85 or 4000.0 raises, and NaN fails the negated test.
      if (!(std::fabs(decimos) <= 32767.0) || decimos / 10.0 != valor)
        throw Erro(
            "Valor da grade sem representa\xE7\xE3o em d\xE9"
            "cimos: linha " +
            std::to_string(i + 1) + ", coluna " + std::to_string(j + 1));
      const long atual = static_cast<long>(decimos);
      // Neighbours 3000.0 and -3000.0 differ by -60000 tenths, beyond int16, and raise.
      if (atual - anterior < -32768 || atual - anterior > 32767)
        throw Erro("Salto grande demais na grade: linha " + std::to_string(i + 1));
      // In two's complement, -5 becomes 0xFFFB: FB goes to the low bytes and FF to the high bytes.
      const auto diferenca = static_cast<uint16_t>(static_cast<int16_t>(atual - anterior));
      baixos += static_cast<char>(diferenca & 0xFF);
      altos += static_cast<char>(diferenca >> 8);
      anterior = atual;
    }
  }
  std::string bytes(kMarca, sizeof kMarca);
  EscreverU32(bytes, static_cast<uint32_t>(linhas));
  EscreverU32(bytes, static_cast<uint32_t>(colunas));
  return bytes + baixos + altos;
}

// Each cell's tenths, row by row, handed to `celula(linha, coluna, decimos)`.
template <class Celula>
void PercorrerGrade(const std::string& bytes, uint64_t& linhas, uint64_t& colunas, Celula&& celula) {
  // The length is checked before the header is read, so LerU32 never reads past the end.
  if (bytes.size() < kCabecalho || std::memcmp(bytes.data(), kMarca, sizeof kMarca) != 0)
    throw Erro("Grade de altitudes compacta inv\xE1lida.");
  linhas = LerU32(bytes, 4);
  colunas = LerU32(bytes, 8);
  const uint64_t celulas = linhas * colunas;
  // The 100000 limit bounds each count. The byte length must then match exactly, so a 3×4 grid
  // needs 12 + 24 = 36 bytes.
  if (linhas == 0 || colunas == 0 || linhas > 100000 || colunas > 100000 ||
      bytes.size() != kCabecalho + 2 * celulas)
    throw Erro("Grade de altitudes compacta inv\xE1lida.");
  const auto* baixos = reinterpret_cast<const unsigned char*>(bytes.data()) + kCabecalho;
  const unsigned char* altos = baixos + celulas;
  std::size_t k = 0;
  for (std::size_t i = 0; i < linhas; ++i) {
    long atual = 0;
    for (std::size_t j = 0; j < colunas; ++j, ++k) {
      // The two halves are rejoined and sign-extended through int16 (FB, FF gives -5), then added
      // to the row's running total.
      atual += static_cast<int16_t>(static_cast<uint16_t>(baixos[k] | (altos[k] << 8)));
      celula(i, j, atual);
    }
  }
}

TMatriz ExpandirGrade(const std::string& bytes) {
  TMatriz grade;
  uint64_t linhas = 0, colunas = 0;
  PercorrerGrade(bytes, linhas, colunas, [&](std::size_t i, std::size_t j, long decimos) {
    // The size is known only once PercorrerGrade has read the header. Zero sizes raise before any
    // callback, so cell (0, 0) always arrives first.
    if (i == 0 && j == 0) grade.DefinirTamanho(static_cast<int32_t>(linhas), static_cast<int32_t>(colunas));
    grade.Elementos[i][j] = static_cast<double>(decimos) / 10.0;
  });
  return grade;
}

std::string TextoGradeCompacta(const std::string& bytes) {
  std::string texto;
  uint64_t linhas = 0, colunas = 0;
  PercorrerGrade(bytes, linhas, colunas, [&](std::size_t i, std::size_t j, long decimos) {
    if (i == 0 && j == 0) {
      texto = std::to_string(linhas) + " " + std::to_string(colunas) + "\n";
      // About six characters are reserved per value.
      texto.reserve(static_cast<std::size_t>(linhas * colunas * 6));
    }
    if (j > 0) texto += ' ';
    // The sign is written apart from the digits because -5 tenths gives -5 / 10 == 0, which alone
    // would print "0.5" and lose the minus.
    if (decimos < 0) texto += '-';
    const long absoluto = decimos < 0 ? -decimos : decimos;
    texto += std::to_string(absoluto / 10);
    texto += '.';
    texto += static_cast<char>('0' + absoluto % 10);
    // The last column ends the row's line.
    if (j + 1 == colunas) texto += '\n';
  });
  return texto;
}

}  // namespace tormalis
