// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Storms and rain gathered by month and year on the local clock, the
// coverage of every month by records, and the long-term monthly means.
#include <array>
#include <map>
#include <string>

#include "chuvas/Fuso.h"
#include "chuvas/SerieChuva.h"
#include "chuvas/Tormentas.h"
#include "leitura/Csv.h"
#include "model/TabelaErosividade.h"

namespace tormalis {

struct MesChuvas {
  int tormentas = 0;
  int erosivas = 0;
  double chuva = 0.0;  // every rain that fell in the month (mm)
  // Over the erosive storms that began in the month, in the order of the
  // erosivity table's quantities: KE>25 F, KE>25 W&M, EI30 F, EI30 W&M.
  std::array<double, 4> grandezas{};
  double minutos = 0.0;  // minutes of the month with a record
};

// The long-term means: the table's 52 values (months and their sum) and
// the number of years behind each month.
struct MediasChuvas {
  TabelaErosividade tabela{};
  std::array<int, 12> anos{};
  bool completa = false;  // every month has at least one year
};

class ResumoChuvas {
 public:
  explicit ResumoChuvas(Fuso fuso = {}) : fuso_(fuso) {}

  void Receber(const Trecho& trecho);
  void Receber(const Tormenta& tormenta);

  // Year * 12 + month - 1 on the local clock, first to last with a record
  // or a storm; months between them without either are there too, empty.
  std::map<int, MesChuvas> Meses() const;
  // The share of the month with a record, in per cent.
  static double Cobertura(int chave, const MesChuvas& mes);

  // Over the months whose coverage reaches coberturaMinima (per cent).
  MediasChuvas Medias(double coberturaMinima) const;

  const Fuso& FusoLocal() const { return fuso_; }

 private:
  MesChuvas& Mes(int chave) { return meses_[chave]; }

  Fuso fuso_;
  std::map<int, MesChuvas> meses_;
  // The local month being filled and its bounds, which most pieces fall in.
  int chaveAtual_ = 0;
  Minuto inicioAtual_ = 0, fimAtual_ = -1;
  MesChuvas* atual_ = nullptr;
};

int ChaveMes(Minuto local);

// The files' texts, whole, in the format asked for.
std::string CabecalhoEventos(const FormatoCsv& formato);
std::string LinhaEvento(const Tormenta& t, const Fuso& fuso, const FormatoCsv& formato);
std::string TextoMeses(const ResumoChuvas& resumo, const FormatoCsv& formato);
std::string TextoAnos(const ResumoChuvas& resumo, double coberturaMinima, const FormatoCsv& formato);
std::string TextoMedias(const MediasChuvas& medias, const FormatoCsv& formato);
// Measured against the networks' values, month by month: each quantity
// measured, estimated and their difference in per cent of the estimate.
std::string TextoComparacao(const MediasChuvas& medias, const TabelaErosividade& redes,
                            const FormatoCsv& formato);

}  // namespace tormalis
