// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader of a rainfall series: a CSV of timestamps and depths, read a
// block at a time so that a series of millions of rows is never held whole,
// and handed on as pieces of time in order.
//
// Layouts: one row per interval at a fixed step (1, 5, 10, 15 or 30
// minutes), the depth fallen in it (mm); or breakpoints, the depth
// accumulated since the start of the chart at each time. The first column
// is the timestamp (see LerDataHora), the second the depth ("0.2", "0,2");
// a first line that does not read as data is taken as the header.
#include <cstdint>
#include <deque>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Erros.h"
#include "chuvas/DataHora.h"

namespace tormalis {

// A stretch of time with its rain. A missing stretch (falta) is time with no
// record: not dry, unknown.
struct Trecho {
  Minuto inicio = 0;
  Minuto fim = 0;  // exclusive
  double mm = 0.0;
  bool falta = false;
};

enum class FormatoSerie { Intervalos, PontosQuebra };

struct OpcoesSerie {
  FormatoSerie formato = FormatoSerie::Intervalos;
  int passo = 0;                   // minutes; 0: found from the first rows
  bool zerosOmitidos = false;      // no row is written for a dry interval
  bool inicioDoIntervalo = false;  // a row's time is its interval's start
};

inline constexpr int kPassosAceitos[] = {1, 5, 10, 15, 30};

// A row whose time is earlier than the row before it: the series has to be
// sorted before it can be read as a stream.
class EForaDeOrdem : public Erro {
 public:
  using Erro::Erro;
};

// The rows of the file, one at a time.
struct LinhaSerie {
  std::size_t linha = 0;
  Minuto tempo = 0;
  double mm = 0.0;
  bool vazia = false;  // no depth: the interval has no record
};

class LinhasSerie;

class LeitorSerie {
 public:
  // With ordenar, the rows are read whole, sorted by time and then handed
  // on (for a file in any order); else a row out of order raises
  // EForaDeOrdem. Any other fault of the input raises Erro naming its line.
  LeitorSerie(std::istream& entrada, OpcoesSerie opcoes, bool ordenar = false);
  ~LeitorSerie();

  // The next piece; false at the end of the series.
  bool Proximo(Trecho& trecho);

  // The step in minutes (intervals), once the first piece has been read.
  int Passo() const { return passo_; }
  std::size_t Linhas() const { return linhas_; }
  // The start of the first piece (valid once one has been read).
  Minuto Inicio() const { return inicioSerie_; }

 private:
  bool ProximaLinha(LinhaSerie& linha);
  bool LerLinha(LinhaSerie& linha);
  void DetectarPasso();

  std::unique_ptr<LinhasSerie> fonte_;
  OpcoesSerie opcoes_;
  bool ordenar_;
  // A sorted row: 24 bytes, in a deque so that no doubling copy is made.
  struct LinhaOrdenada {
    Minuto tempo;
    double mm;
    uint32_t linha;
    bool vazia;
  };
  std::deque<LinhaOrdenada> ordenadas_;
  bool ordenou_ = false;
  std::size_t posOrdenada_ = 0;
  std::vector<LinhaSerie> espera_;  // rows read ahead to find the step
  std::size_t posEspera_ = 0;
  bool iniciado_ = false;
  bool temAnterior_ = false;
  LinhaSerie anterior_;
  Minuto fimAnterior_ = 0;
  Trecho pendente_;
  bool temPendente_ = false;
  int passo_ = 0;
  std::size_t linhas_ = 0;
  Minuto inicioSerie_ = 0;
  bool ultimaLida_ = false;
  Minuto ultimoTempo_ = 0;
  std::size_t ultimaLinha_ = 0;
};

}  // namespace tormalis
