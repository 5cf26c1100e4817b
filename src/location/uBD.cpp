// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/uBD.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#include "base/GravacaoAtomica.h"
#include "base/ImagemArquivo.h"
#include "base/Plataforma.h"

namespace tormalis {
namespace {

// Offsets within a record of each field's length byte, with the field's text right after it: the
// name text fills bytes 1-68, the latitude text 70-78 and the longitude text 80-88, which ends the
// 89-byte record exactly.
constexpr size_t PosicaoNome = 0;
constexpr size_t PosicaoLatitude = 69;
constexpr size_t PosicaoLongitude = 79;

// Decodes a file image, checking every record before any is kept.
class Leitor {
 public:
  // Holds references, not copies, so both strings must outlive the reader; LerImagem builds and
  // uses it within one expression.
  Leitor(const std::string& imagem, const std::string& caminho) : imagem_(imagem), caminho_(caminho) {}

  // Stops at the first problem, so a caller gets every record or an exception, never a partial
  // list. A 181-byte image (3 + 2 × 89) claiming 3 records fails with "o registro 3 de 3 está
  // incompleto".
  std::vector<TLocalidade> Registros() {
    if (imagem_.size() < TamanhoCabecalho)
      Falhar(
          "falta o cabe\xE7"
          "alho com o n\xFAmero de registros");
    // Little-endian: bytes 0x2C, 0x01 give 300. Byte 0 is skipped.
    const size_t quantidade = Byte(1) | (Byte(2) << 8);
    // Room for the records the image can hold, not for what a damaged count
    // claims.
    std::vector<TLocalidade> registros;
    // The size test above keeps this subtraction from wrapping. A count of 65535 in a 181-byte
    // image reserves 2.
    registros.reserve(std::min(quantidade, (imagem_.size() - TamanhoCabecalho) / TamanhoRegistro));
    for (size_t i = 0; i < quantidade; ++i) {
      const size_t inicio = TamanhoCabecalho + TamanhoRegistro * i;
      // Checking the whole record here keeps every later Byte and substr inside the image: the
      // furthest read is the longitude's last byte, at inicio + 80 + 9 = inicio + 89.
      if (imagem_.size() < inicio + TamanhoRegistro)
        Falhar("o registro " + Numero(i, quantidade) + " est\xE1 incompleto");
      registros.push_back(
          {Campo(inicio + PosicaoNome, CapacidadeNome, "do nome", i, quantidade),
           Campo(inicio + PosicaoLatitude, CapacidadeCoordenada, "da latitude", i, quantidade),
           Campo(inicio + PosicaoLongitude, CapacidadeCoordenada, "da longitude", i, quantidade)});
    }
    return registros;
  }

 private:
  // Through unsigned char, so a length byte of 200 reads as 200, not as a negative value.
  size_t Byte(size_t posicao) const { return static_cast<unsigned char>(imagem_[posicao]); }

  // One-based record number and total, for messages.
  static std::string Numero(size_t indice, size_t quantidade) {
    return IntToStr(static_cast<int64_t>(indice + 1)) + " de " + IntToStr(static_cast<int64_t>(quantidade));
  }

  std::string Campo(size_t posicao, size_t capacidade, const std::string& nome, size_t indice,
                    size_t quantidade) const {
    const size_t comprimento = Byte(posicao);
    // A length over the field's capacity would read into the next field, so it counts as damage. A
    // length of 0 gives an empty field.
    if (comprimento > capacidade)
      Falhar("no registro " + Numero(indice, quantidade) + ", o comprimento " + nome + " (" +
             IntToStr(static_cast<int64_t>(comprimento)) + ") excede a capacidade do campo (" +
             IntToStr(static_cast<int64_t>(capacidade)) + ")");
    // Bytes past the given length, up to the capacity, are never read.
    return imagem_.substr(posicao + 1, comprimento);
  }

  [[noreturn]] void Falhar(const std::string& detalhe) const {
    throw EArquivoDanificado("   O arquivo " + caminho_ + " est\xE1 danificado: " + detalhe + ".   ");
  }

  const std::string& imagem_;
  const std::string& caminho_;
};

// Raises a plain Erro, not EArquivoDanificado, giving the one-based record number and the text's
// size in bytes.
void VerificarCampo(const std::string& texto, bool valido, const std::string& campo, const std::string& regra,
                    size_t indice) {
  if (!valido)
    throw Erro("  O registro " + IntToStr(static_cast<int64_t>(indice + 1)) + " tem " + campo + " de " +
               IntToStr(static_cast<int64_t>(texto.size())) + " caracteres; " + regra + ".  ");
}

// Writes the length byte, then the text. The caller must have checked the size against the
// capacity, so the length fits the byte and the text stays inside its field.
void Gravar(std::string& imagem, size_t posicao, const std::string& texto) {
  imagem[posicao] = static_cast<char>(texto.size());
  imagem.replace(posicao + 1, texto.size(), texto);
}

}  // namespace

void TBDErosividade::LerArquivo(const std::string& caminho) {
  // Clearing first means a missing or unreadable file leaves the database empty, as the header
  // promises.
  registros_.clear();
  std::error_code erro;
  if (!std::filesystem::is_regular_file(caminho, erro))
    throw EArquivoNaoExiste("   O arquivo " + caminho + " n\xE3o existe.   ");
  // The delivered list has 44 KB; a file far larger is no list of municipalities.
  LerImagem(LerImagemArquivo(caminho, std::uintmax_t{16} << 20), caminho);
}

void TBDErosividade::LerImagem(const std::string& imagem, const std::string& caminho) {
  // If Registros throws, the assignment never happens, so this clear is what leaves the database
  // empty instead of holding the old records.
  registros_.clear();
  registros_ = Leitor(imagem, caminho).Registros();
}

// At most 65535 records, so the count fits an int.
int TBDErosividade::Quantidade() const { return static_cast<int>(registros_.size()); }

void TBDErosividade::ObterLocalidade(uint16_t indice, TLocalidade& registro) const {
  if (indice >= registros_.size()) throw Erro("List index out of bounds (" + IntToStr(indice) + ")");
  registro = registros_[indice];
}

void EscreverArquivoLocalidades(const std::string& caminho, const std::vector<TLocalidade>& registros,
                                uint8_t primeiroByte) {
  // The count must fit the two header bytes.
  if (registros.size() > std::numeric_limits<uint16_t>::max())
    throw Erro("  O arquivo de localidades comporta at\xE9 65535 registros, n\xE3o " +
               IntToStr(static_cast<int64_t>(registros.size())) + ".  ");
  // Zero-filled, so field bytes past each text stay zero.
  std::string imagem(TamanhoCabecalho + TamanhoRegistro * registros.size(), '\0');
  imagem[0] = static_cast<char>(primeiroByte);
  // Low byte first: 300 records give 0x2C at byte 1 and 0x01 at byte 2.
  imagem[1] = static_cast<char>(registros.size() & 0xFF);
  imagem[2] = static_cast<char>(registros.size() >> 8);
  for (size_t i = 0; i < registros.size(); ++i) {
    const TLocalidade& r = registros[i];
    // Each record is checked before it is written into the image. The file is written only after
    // the loop, so a bad record anywhere leaves the file untouched.
    VerificarCampo(r.Nome, r.Nome.size() <= CapacidadeNome, "um nome", "o m\xE1ximo \xE9 68", i);
    VerificarCampo(r.Latitude, r.Latitude.size() == CapacidadeCoordenada, "uma latitude", "devem ser 9", i);
    VerificarCampo(r.Longitude, r.Longitude.size() == CapacidadeCoordenada, "uma longitude", "devem ser 9",
                   i);
    const size_t inicio = TamanhoCabecalho + TamanhoRegistro * i;
    Gravar(imagem, inicio + PosicaoNome, r.Nome);
    Gravar(imagem, inicio + PosicaoLatitude, r.Latitude);
    Gravar(imagem, inicio + PosicaoLongitude, r.Longitude);
  }
  GravarArquivoAtomico(caminho, imagem);
}

}  // namespace tormalis
