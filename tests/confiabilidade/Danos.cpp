// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/confiabilidade/Danos.h"

#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/ArquivoMatriz.h"
#include "tests/support/PastaTemporaria.h"

namespace tormalis::teste {
namespace {

// The cast to unsigned char keeps bytes above 127 from reaching isdigit as negative values, which
// is undefined.
bool Digito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The first 256 bytes are 0 to 255 in order, so every byte value is present before the shuffle.
// The rest take the top byte of a linear congruential generator.
std::string Lixo() {
  // Every byte value, shuffled by a fixed generator, so that the damage is
  // the same on every run.
  std::string bytes(4096, '\0');
  uint32_t estado = 12345;
  for (size_t i = 0; i < bytes.size(); ++i) {
    estado = estado * 1103515245u + 12345u;
    bytes[i] = static_cast<char>(i < 256 ? i : estado >> 24);
  }
  // This is a Fisher-Yates shuffle driven by the same generator, so the output depends only on the
  // fixed seed.
  for (size_t i = bytes.size() - 1; i > 0; --i) {
    estado = estado * 1103515245u + 12345u;
    std::swap(bytes[i], bytes[(estado >> 8) % (i + 1)]);
  }
  return bytes;
}

// Where the text's first token begins and ends.
std::pair<size_t, size_t> PrimeiroToken(const std::string& texto) {
  // A token counts only if whitespace follows it. A text that is blank, or a single token with
  // nothing after it, throws instead.
  const size_t inicio = texto.find_first_not_of(" \t\r\n");
  const size_t fim = texto.find_first_of(" \t\r\n", inicio);
  if (inicio == std::string::npos || fim == std::string::npos)
    throw std::runtime_error("no matrix header to damage");
  return {inicio, fim};
}

// For a header such as "800 954" this gives "800".
std::string PrimeiroNumero(const std::string& texto) {
  const auto [inicio, fim] = PrimeiroToken(texto);
  return texto.substr(inicio, fim - inicio);
}

std::string TrocarPrimeiroNumero(const std::string& texto, const std::string& novo) {
  const auto [inicio, fim] = PrimeiroToken(texto);
  // Only the first token is replaced; the text before it and after it is kept byte for byte.
  return texto.substr(0, inicio) + novo + texto.substr(fim);
}

// The matrices of a network file or of the grid, the first one grown by a row
// and a column of zeros.
std::string PrimeiraMatrizMaior(const std::string& texto) {
  ArquivoMatriz leitor(texto);
  std::vector<TMatriz> matrizes;
  // The read that reaches the end is thrown away, so only complete matrices are kept and written
  // back.
  while (true) {
    TMatriz m;
    leitor.LerMatriz(m);
    if (leitor.ChegouAoFim()) break;
    matrizes.push_back(std::move(m));
  }
  if (matrizes.empty()) throw std::runtime_error("no matrix to reshape");
  matrizes[0].DefinirTamanho(matrizes[0].NumLinhas() + 1, matrizes[0].NumColunas() + 1);
  std::string novo;
  // Every matrix, the grown one and the rest, is written back out through TextoMatriz.
  for (const TMatriz& m : matrizes) novo += TextoMatriz(m);
  return novo;
}

}  // namespace

// These names go into test-case names, so they use only letters, digits and underscores. "?"
// covers values outside the enumeration.
const char* NomeDano(Dano dano) {
  switch (dano) {
    case Dano::Ausente: return "missing";
    case Dano::Vazio: return "empty";
    case Dano::CortadoNoNumero: return "cut_in_a_number";
    case Dano::Lixo: return "garbage";
    case Dano::FormatoErrado: return "wrong_shape";
    case Dano::TamanhoNegativo: return "negative_size";
    case Dano::TamanhoEnorme: return "size_1e9";
    case Dano::MenorQueAContagem: return "shorter_than_its_count";
    case Dano::Comprimento255: return "length_byte_255";
    case Dano::Cortado: return "cut";
  }
  return "?";
}

void Danificar(const std::filesystem::path& arquivo, Dano dano) {
  // A file that is missing, or that is not a regular file, throws before any damage is done.
  if (!std::filesystem::is_regular_file(arquivo)) throw std::runtime_error("no file " + arquivo.string());
  const std::string texto = LerArquivoInteiro(arquivo);
  switch (dano) {
    case Dano::Ausente: std::filesystem::remove(arquivo); return;
    case Dano::Vazio: EscreverArquivo(arquivo, ""); return;
    case Dano::CortadoNoNumero: {
      // The cut point moves forward from the middle until it falls between two digits. For "12
      // 345" it starts at 3 and stops at 4, which leaves "12 3".
      size_t p = texto.size() / 2;
      while (p < texto.size() && !(Digito(texto[p - 1]) && Digito(texto[p]))) ++p;
      if (p == texto.size()) throw std::runtime_error("no number to cut in " + arquivo.string());
      EscreverArquivo(arquivo, texto.substr(0, p));
      return;
    }
    case Dano::Lixo: EscreverArquivo(arquivo, Lixo()); return;
    case Dano::FormatoErrado: EscreverArquivo(arquivo, PrimeiraMatrizMaior(texto)); return;
    case Dano::TamanhoNegativo:
      // For a first token of "800" the file now starts with "-800".
      EscreverArquivo(arquivo, TrocarPrimeiroNumero(texto, "-" + PrimeiroNumero(texto)));
      return;
    case Dano::TamanhoEnorme: EscreverArquivo(arquivo, TrocarPrimeiroNumero(texto, "1000000000")); return;
    case Dano::MenorQueAContagem: {
      std::string bytes = texto;
      // Bytes 1 and 2 are read as a little-endian count. A count of 310 (bytes 0x36, 0x01) becomes
      // 311 (0x37, 0x01), and the shift carries into byte 2 whenever byte 1 wraps.
      const unsigned contagem = static_cast<unsigned char>(bytes[1]) | static_cast<unsigned char>(bytes[2])
                                                                           << 8;
      bytes[1] = static_cast<char>((contagem + 1) & 0xFF);
      bytes[2] = static_cast<char>((contagem + 1) >> 8);
      EscreverArquivo(arquivo, bytes);
      return;
    }
    case Dano::Comprimento255: {
      std::string bytes = texto;
      // The at() call throws on a file shorter than four bytes instead of writing past its end.
      bytes.at(3) = '\xFF';
      EscreverArquivo(arquivo, bytes);
      return;
    }
    case Dano::Cortado: EscreverArquivo(arquivo, texto.substr(0, texto.size() / 2)); return;
  }
}

// A missing folder gives an empty map. Keys are paths relative to the folder, so listings of two
// copies can be compared entry by entry.
std::map<std::string, std::string> Conteudo(const std::filesystem::path& pasta) {
  std::map<std::string, std::string> conteudo;
  if (!std::filesystem::exists(pasta)) return conteudo;
  for (const auto& entrada : std::filesystem::recursive_directory_iterator(pasta))
    if (entrada.is_regular_file())
      conteudo[std::filesystem::relative(entrada.path(), pasta).string()] = LerArquivoInteiro(entrada.path());
  return conteudo;
}

}  // namespace tormalis::teste
