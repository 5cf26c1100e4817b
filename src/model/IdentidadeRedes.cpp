// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/IdentidadeRedes.h"

#include <cstdint>
#include <filesystem>
#include <memory>

#include "base/ImagemArquivo.h"
#include "base/MotivoSistema.h"
#include "base/Texto.h"
#include "model/Erros.h"
#include "model/Sha256.h"
#include "model/UnRedeNeura.h"

#ifndef TORMALIS_VERSAO
#error "TORMALIS_VERSAO comes from the build (the project's version)"
#endif

namespace tormalis {
namespace {

// An identity file is a few lines; anything much larger is not one.
constexpr std::uintmax_t kTamanhoMaximoIdentidade = 64 * 1024;
// Longest name, in bytes, that both the identity reader and TextoIdentidadeRedes accept.
constexpr size_t kTamanhoMaximoNome = 160;

// The cast matters: with a signed char, accented Windows-1252 bytes (0x80 and above) would be
// negative and fail the `< 0x20` test, so they would be rejected as control characters.
bool NomeValido(std::string_view nome) {
  if (nome.empty() || nome.size() > kTamanhoMaximoNome) return false;
  for (const char c : nome)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

// Blanks around a field of the identity file; a CR is a Windows line end.
std::string_view SemBrancos(std::string_view t) { return Aparar(t, " \t\r"); }

// A std::string, so that messages like "o arquivo " + kArquivo compile; two const char* cannot be
// added.
const std::string kArquivo = kArquivoIdentidadeRedes;

// Reads the identity file into id (name and flag) when it describes `soma`;
// otherwise leaves them empty and says why in id.aviso.
void LerIdentidade(const std::string& pastaDados, IdentidadeRedes& id) {
  // No separator is added, so pastaDados must already end with one.
  const std::string caminho = pastaDados + kArquivo;
  std::error_code erro;
  // The error_code overload does not throw. Any failure to get the size, not only a missing file,
  // gives the "no file" warning.
  const std::uintmax_t tamanho = std::filesystem::file_size(caminho, erro);
  if (erro) {
    id.aviso = "a pasta n\xE3o tem o arquivo " + kArquivo + " que d\xE1 nome ao conjunto";
    return;
  }
  if (tamanho > kTamanhoMaximoIdentidade) {
    id.aviso = "o arquivo " + kArquivo + " est\xE1 danificado: grande demais";
    return;
  }
  std::string texto;
  try {
    texto = LerImagemArquivo(caminho, kTamanhoMaximoIdentidade);
  } catch (const EArquivoImproprio& e) {
    id.aviso = "o arquivo " + kArquivo + " " + e.Motivo();
    return;
  } catch (const EEntradaSaida& e) {
    id.aviso = "n\xE3o foi poss\xEDvel ler o arquivo " + kArquivo + ": " + MotivoSistema(e.Codigo());
    return;
  }
  std::string nome, soma;
  bool demonstracao = false, temDemonstracao = false;
  int numero = 0;
  std::string_view resto = texto;
  // Every line is counted, blank and comment lines too, so a message cites the file's own line.
  // For example, "nome=X\n\n#c\nfoo" reports "linha 4, falta o sinal =".
  while (!resto.empty()) {
    const size_t fim = resto.find('\n');
    const std::string_view linha = SemBrancos(resto.substr(0, fim));
    // When no '\n' remains, the last line is taken whole and resto is emptied. A final '\n' ends
    // the loop without an extra empty line.
    resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
    ++numero;
    if (linha.empty() || linha.front() == '#') continue;
    const size_t igual = linha.find('=');
    // Each use is returned at once, so reading stops at the first bad line and id.nome stays
    // empty; the fields are copied into id only at the end.
    const auto danificado = [&](const std::string& motivo) {
      id.aviso =
          "o arquivo " + kArquivo + " est\xE1 danificado: linha " + std::to_string(numero) + ", " + motivo;
    };
    if (igual == std::string_view::npos) return danificado("falta o sinal =");
    const std::string_view chave = SemBrancos(linha.substr(0, igual));
    const std::string_view valor = SemBrancos(linha.substr(igual + 1));
    if (chave == "nome") {
      if (!NomeValido(valor)) return danificado("nome vazio, longo demais ou com caracteres de controle");
      // A repeated key is not an error; its last value wins.
      nome = valor;
    } else if (chave == "demonstracao") {
      // The comparison uses the single Windows-1252 byte for "ã". A file saved as UTF-8 spells it
      // in two bytes and fails here.
      if (valor != "sim" && valor != "n\xE3o") return danificado("demonstracao deve ser sim ou n\xE3o");
      demonstracao = valor == "sim";
      temDemonstracao = true;
    } else if (chave == "sha256") {
      if (!SomaValida(valor)) return danificado("sha256 deve ter 64 algarismos hexadecimais min\xFAsculos");
      soma = valor;
    }
    // Other keys are left for later versions of the file.
  }
  // All three keys are required. A set that is not a demonstration must say "demonstracao=não"
  // explicitly.
  if (nome.empty() || soma.empty() || !temDemonstracao) {
    id.aviso = "o arquivo " + kArquivo + " est\xE1 danificado: faltam nome, demonstracao ou sha256";
    return;
  }
  // id.soma was computed by the caller before this call. On a mismatch, the stale name appears
  // only inside the warning, beside the first 12 digits of the file's checksum.
  if (soma != id.soma) {
    id.aviso = "o arquivo " + kArquivo + " descreve outras redes (\"" + nome + "\", sha256 " +
               soma.substr(0, 12) + "); as redes desta pasta foram trocadas";
    return;
  }
  id.nome = nome;
  id.demonstracao = demonstracao;
}

}  // namespace

// Uppercase hex digits are rejected, so a checksum pasted from a tool that prints capitals does
// not validate.
bool SomaValida(std::string_view soma) {
  if (soma.size() != 64) return false;
  for (const char c : soma)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// A demonstration set reads "sim" even without a name (the delivered set); otherwise a missing
// name means nothing identifies the set, hence "desconhecido".
std::string IdentidadeRedes::TextoDemonstracao() const {
  if (demonstracao) return "sim";
  return nome.empty() ? "desconhecido" : "n\xE3o";
}

std::string IdentidadeRedes::SomaCurta() const { return soma.substr(0, 12); }

// An empty soma is tested first because IdentificarRedes returns before reading any name when the
// networks could not be hashed.
std::string IdentidadeRedes::Descricao() const {
  if (soma.empty()) return "redes incompletas (arquivos das redes ileg\xEDveis)";
  if (nome.empty())
    return "conjunto sem identifica\xE7\xE3o (sha256 " + SomaCurta() + ")" +
           (demonstracao ? ", conjunto de demonstra\xE7\xE3o" : "");
  return nome + " (sha256 " + SomaCurta() + ")" + (demonstracao ? ", conjunto de demonstra\xE7\xE3o" : "");
}

std::string Sha256Hex(std::string_view bytes) {
  Sha256 hash;
  hash.Somar(bytes);
  return hash.Hex();
}

// The files are fed one after another into one hash, in the order of kNomesMembros, so the result
// equals the hash of their concatenation. Each read is capped at 64 MiB (64 << 20), and a failing
// read throws out of the loop.
std::string SomaRedes(const std::string& pastaDados) {
  Sha256 hash;
  for (const std::string_view membro : TRedeNeura::kNomesMembros)
    hash.Somar(LerImagemArquivo(pastaDados + std::string(membro) + ".txt", std::uintmax_t{64} << 20));
  return hash.Hex();
}

// The identity file is read only after the checksum is known, because LerIdentidade compares the
// file's sha256 with id.soma.
IdentidadeRedes IdentificarRedes(const std::string& pastaDados) {
  IdentidadeRedes id;
  try {
    id.soma = SomaRedes(pastaDados);
  } catch (const Erro&) {
    id.aviso = "n\xE3o foi poss\xEDvel ler todos os arquivos das redes";
    return id;
  }
  LerIdentidade(pastaDados, id);
  // An edited identity file cannot take the mark off the delivered set.
  if (id.soma == kSomaDemonstracaoEntregue) id.demonstracao = true;
  return id;
}

// CR and LF are already rejected as control characters. Blanks at the ends are refused because the
// reader trims them and would read back a different name.
std::string TextoIdentidadeRedes(const std::string& nome, bool demonstracao, const std::string& soma) {
  if (!NomeValido(nome) || SemBrancos(nome) != nome)
    throw Erro("the set's name must be 1 to " + std::to_string(kTamanhoMaximoNome) +
               " characters without line ends, control characters or blanks at its ends");
  if (!SomaValida(soma)) throw Erro("the checksum must be 64 lowercase hex digits");
  // The text is exactly the format LerIdentidade accepts: '#' comment lines, then the keys nome,
  // demonstracao and sha256, with CR LF line ends that the reader trims.
  return "# Identidade do conjunto de redes neurais desta pasta (W1.txt ... maxt.txt).\r\n"
         "# sha256: de W1, W2, W3, b1, b2, b3, minp, maxp, mint e maxt, um ap\xF3s o outro.\r\n"
         "# Se as redes forem trocadas, o programa deixa de usar este nome.\r\n"
         "nome=" +
         nome + "\r\n" + "demonstracao=" + (demonstracao ? "sim" : "n\xE3o") + "\r\n" + "sha256=" + soma +
         "\r\n";
}

const char* VersaoPrograma() { return TORMALIS_VERSAO; }

}  // namespace tormalis
