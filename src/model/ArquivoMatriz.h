// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text matrix format shared by the network files and the altitude grid:
// per matrix a header "rows columns" (the rest of its line ignored) followed
// by the values in row-major order, separated by any characters of code 0 to
// 32. Code 26 ends the file; reads past the end give 0 without error.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/Erros.h"
#include "model/UnMatriz.h"

namespace tormalis {

// A read that stops the loading: a bad number, a negative size or a size the
// file cannot hold. Carries the line (counted from 1) and the reason.
class EMatrizInvalida : public Erro {
 public:
  EMatrizInvalida(int linha, const std::string& motivo)
      : Erro("linha " + std::to_string(linha) + ": " + motivo), linha_(linha), motivo_(motivo) {}
  int Linha() const { return linha_; }
  const std::string& Motivo() const { return motivo_; }

 private:
  int linha_;
  std::string motivo_;
};

// One file image, read matrix after matrix.
class ArquivoMatriz {
 public:
  explicit ArquivoMatriz(std::string imagem);

  // Reads the next matrix into M, resizing it, and returns M. Raises
  // EMatrizInvalida; the values read before the failure stay in M.
  TMatriz& LerMatriz(TMatriz& M);

  // Line of the read position, counted from 1.
  int Linha() const { return linha_; }
  // True once a read has met the end of the file (and read 0).
  bool ChegouAoFim() const { return chegouAoFim_; }
  // The line of the first character after the last read that is no
  // separator; nothing when only separators (or code 26) follow.
  std::optional<int> LinhaDoQueSobra() const;

 private:
  double LerNumero();
  int32_t LerTamanho();
  void PularRestoDaLinha();
  std::string UltimoTexto() const;

  std::string imagem_;
  size_t fim_;  // up to the first code 26, or the whole image
  size_t pos_ = 0;
  size_t inicioTexto_ = 0;  // where the last number read begins, for messages
  int linha_ = 1;
  bool chegouAoFim_ = false;
};

// The matrix as text: a header line "R C", then one line per row, each value
// in its shortest text that reads back to the same double.
std::string TextoMatriz(const TMatriz& m);

// Writes the matrices one after the other into one file. Raises EEntradaSaida.
void EscreverMatrizes(const std::string& caminho, const std::vector<const TMatriz*>& matrizes);

}  // namespace tormalis
