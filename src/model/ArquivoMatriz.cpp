// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ArquivoMatriz.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "base/ConversaoReal.h"
#include "base/GravacaoAtomica.h"
#include "base/Plataforma.h"

namespace tormalis {
namespace {

constexpr size_t kMaxCaracteresNumero = 64;
constexpr unsigned char kFimDeArquivo = 26;
// Sizes up to this many elements are always accepted, so that a short file
// still reads its missing values as zeros.
constexpr int64_t kElementosSempreAceitos = 4096;

constexpr int kMaxDigitosCurtos = 15;
constexpr double kPotenciasDeDez[kMaxDigitosCurtos + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

bool Separador(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string Dimensoes(int64_t linhas, int64_t colunas) {
  return std::to_string(linhas) + " \xD7 " + std::to_string(colunas);
}

}  // namespace

ArquivoMatriz::ArquivoMatriz(std::string imagem) : imagem_(std::move(imagem)) {
  const void* marca = std::memchr(imagem_.data(), kFimDeArquivo, imagem_.size());
  fim_ = marca ? static_cast<size_t>(static_cast<const char*>(marca) - imagem_.data()) : imagem_.size();
}

double ArquivoMatriz::LerNumero() {
  // Locals, not members, in the scanning loops: stores through char data
  // would otherwise force every member access back to memory.
  const char* dados = imagem_.data();
  const size_t fim = fim_;
  size_t pos = pos_;
  int linha = linha_;
  while (pos < fim && Separador(dados[pos])) {
    linha += dados[pos] == '\n';
    ++pos;
  }
  linha_ = linha;
  if (pos == fim) {
    pos_ = pos;
    chegouAoFim_ = true;
    return 0.0;
  }

  // A longer run is cut: its remainder is the next number. The scan also
  // gathers the common short decimal ("-523.41": sign, at most 15 digits, one
  // point, no exponent): its digits form an integer below 2^53 and the power
  // of ten is exact, so one division gives the correctly rounded value, the
  // same as from_chars, at a fraction of the cost on a large grid.
  const size_t inicio = pos;
  const size_t limite = std::min(fim, pos + kMaxCaracteresNumero);
  const bool negativo = dados[pos] == '-';
  pos += negativo;
  uint64_t mantissa = 0;
  int digitos = 0, decimais = 0;
  bool ponto = false, curto = true;
  for (; pos < limite && !Separador(dados[pos]); ++pos) {
    const unsigned digito = static_cast<unsigned char>(dados[pos]) - unsigned{'0'};
    if (digito <= 9) {
      mantissa = mantissa * 10 + digito;
      ++digitos;
      decimais += ponto;
    } else if (dados[pos] == '.' && !ponto) {
      ponto = true;
    } else {
      curto = false;
    }
  }
  pos_ = pos;
  inicioTexto_ = inicio;
  if (curto && digitos > 0 && digitos <= kMaxDigitosCurtos) {
    const double v = static_cast<double>(mantissa) / kPotenciasDeDez[decimais];
    return negativo ? -v : v;
  }

  // from_chars reads the format's syntax except a leading '+' (refused there)
  // and adds "inf"/"nan" (not finite). Whatever it does not take whole goes
  // through StrToFloat for the exact verdict and message.
  const std::string_view texto(dados + inicio, pos - inicio);
  double valor = 0.0;
  const auto [fimNumero, erro] = LerReal(texto.data(), texto.data() + texto.size(), valor);
  if (erro == std::errc() && fimNumero == texto.data() + texto.size() && std::isfinite(valor)) return valor;
  try {
    return StrToFloat(texto);
  } catch (const EConversao&) {
    throw EMatrizInvalida(linha_, "n\xFAmero inv\xE1lido '" + std::string(texto) + "'");
  } catch (const EPontoFlutuante&) {
    throw EMatrizInvalida(linha_, "n\xFAmero fora do intervalo '" + std::string(texto) + "'");
  }
}

std::string ArquivoMatriz::UltimoTexto() const { return imagem_.substr(inicioTexto_, pos_ - inicioTexto_); }

int32_t ArquivoMatriz::LerTamanho() {
  // Counts are truncated toward zero (2.7 gives 2, -0.5 gives 0).
  const double valor = std::trunc(LerNumero());
  if (valor < 0) throw EMatrizInvalida(linha_, "tamanho negativo '" + UltimoTexto() + "'");
  if (valor > INT32_MAX) throw EMatrizInvalida(linha_, "tamanho fora do intervalo '" + UltimoTexto() + "'");
  return static_cast<int32_t>(valor);
}

void ArquivoMatriz::PularRestoDaLinha() {
  const void* lf = std::memchr(imagem_.data() + pos_, '\n', fim_ - pos_);
  pos_ = lf ? static_cast<size_t>(static_cast<const char*>(lf) - imagem_.data()) : fim_;
}

TMatriz& ArquivoMatriz::LerMatriz(TMatriz& M) {
  const int32_t linhas = LerTamanho();
  const int32_t colunas = LerTamanho();
  const int linhaCabecalho = linha_;
  PularRestoDaLinha();
  // Every value takes at least one byte: a size far beyond the file is
  // damage, and allocating it could exhaust the memory.
  const int64_t capacidade = std::max<int64_t>(static_cast<int64_t>(fim_), kElementosSempreAceitos);
  if (linhas > capacidade || int64_t{linhas} * colunas > capacidade)
    throw EMatrizInvalida(linhaCabecalho,
                          "tamanho " + Dimensoes(linhas, colunas) + " maior do que o arquivo comporta");
  M.DefinirTamanho(linhas, colunas);
  // The values of a matrix of several rows and columns may lie all on one
  // line, one per line, or one row of the matrix per line; any other layout means a value missing or added in
  // a row, which would shift every value after it into the wrong place.
  bool todosNumaLinha = true, umPorLinha = true, linhaPorLinha = true;
  int primeira = -1, anterior = -1, inicioLinha = -1, quebra = 0;
  for (auto& linha : M.Elementos) {
    for (size_t j = 0; j < linha.size(); ++j) {
      linha[j] = LerNumero();
      const int agora = linha_;
      if (primeira < 0) primeira = agora;
      todosNumaLinha = todosNumaLinha && agora == primeira;
      umPorLinha = umPorLinha && agora != anterior;
      const bool certa = j == 0 ? agora != anterior : agora == inicioLinha;
      if (!certa && linhaPorLinha) quebra = j == 0 ? anterior : inicioLinha;
      linhaPorLinha = linhaPorLinha && certa;
      if (j == 0) inicioLinha = agora;
      anterior = agora;
    }
  }
  // A single row or column has no row for a value to shift into.
  if (!chegouAoFim_ && linhas > 1 && colunas > 1 && !todosNumaLinha && !umPorLinha && !linhaPorLinha)
    throw EMatrizInvalida(quebra, "a linha da matriz " + Dimensoes(linhas, colunas) + " n\xE3o tem " +
                                      std::to_string(colunas) + (colunas == 1 ? " valor" : " valores") +
                                      " (um valor a mais ou a menos desloca todos os seguintes)");
  return M;
}

std::optional<int> ArquivoMatriz::LinhaDoQueSobra() const {
  int linha = linha_;
  for (size_t pos = pos_; pos < fim_; ++pos) {
    if (!Separador(imagem_[pos])) return linha;
    linha += imagem_[pos] == '\n';
  }
  return std::nullopt;
}

std::string TextoMatriz(const TMatriz& m) {
  if (!m.Retangular()) throw Erro("Matriz com linhas de comprimentos diferentes.");
  std::string texto = std::to_string(m.NumLinhas()) + " " + std::to_string(m.NumColunas()) + "\n";
  char numero[32];
  for (const auto& linha : m.Elementos) {
    for (size_t j = 0; j < linha.size(); ++j) {
      if (!std::isfinite(linha[j])) throw Erro("Matriz com valor n\xE3o finito.");
      if (j > 0) texto += ' ';
      const auto fim = EscreverReal(numero, numero + sizeof numero, linha[j]).ptr;
      texto.append(numero, fim);
    }
    texto += '\n';
  }
  return texto;
}

void EscreverMatrizes(const std::string& caminho, const std::vector<const TMatriz*>& matrizes) {
  std::string texto;
  for (const TMatriz* m : matrizes) {
    if (!m) throw Erro("Matriz ausente.");
    texto += TextoMatriz(*m);
  }
  GravarArquivoAtomico(caminho, texto);
}

}  // namespace tormalis
