// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Storms cut out of a series of pieces and measured: depth, the largest
// 15- and 30-minute depths, and for each energy equation the kinetic
// energy, EI30 and KE>25. Only the pieces of the storm being built (and the
// six hours after its last rain) are held.
#include <array>
#include <functional>
#include <vector>

#include "chuvas/Energia.h"
#include "chuvas/SerieChuva.h"

namespace tormalis {

// When one storm ends and the next begins.
enum class RegraSeparacao {
  Seca,          // six hours without any rain
  SeisHoras1mm,  // six hours with less than 1.0 mm
  SeisHoras127,  // six hours with less than 1.27 mm
};

// Which storms count as erosive.
enum class RegraErosiva {
  Cabeda,      // at least 10 mm, or at least 6 mm in 15 minutes
  Wischmeier,  // at least 12.7 mm, or at least 6.35 mm in 15 minutes
  Todas,
};

// Sums of pieces that reach a threshold within this much count as reaching
// it: 12.7 mm added from 0.1 mm rows is not lost to rounding.
inline constexpr double kToleranciaMm = 1e-6;
// Intensity above which the energy counts in KE>25 (mm/h).
inline constexpr double kIntensidadeKe25 = 25.0;

struct EnergiaTormenta {
  double ec = 0.0;    // MJ/ha
  double ei30 = 0.0;  // MJ mm ha-1 h-1
  double ke25 = 0.0;  // MJ/ha
};

struct Tormenta {
  Minuto inicio = 0;  // the start of its first rain
  Minuto fim = 0;     // the end of its last rain
  double mm = 0.0;
  double max15 = 0.0;  // the largest depth in 15 consecutive minutes (mm)
  double max30 = 0.0;
  double i15 = 0.0;  // mm/h
  double i30 = 0.0;
  std::array<EnergiaTormenta, kNumEquacoes> energia{};  // by EquacaoEnergia
  bool erosiva = false;
};

// The largest depth falling in any window of `minutos` consecutive minutes,
// the rain of each piece spread evenly over it. Pieces in order, apart.
double MaiorChuvaEmJanela(const std::vector<Trecho>& chuvas, Minuto minutos);

// The storm made of these rainy pieces (in order), measured.
Tormenta MedirTormenta(const std::vector<Trecho>& chuvas, RegraErosiva erosiva);

class SeparadorTormentas {
 public:
  using Receptor = std::function<void(const Tormenta&)>;
  SeparadorTormentas(RegraSeparacao separacao, RegraErosiva erosiva, Receptor receptor);

  // The next piece of the series, in order. A missing piece ends the storm
  // under way: what fell in it is unknown.
  void Receber(const Trecho& trecho);
  // The end of the series: the storm under way ends.
  void Terminar();

 private:
  void Fechar();
  void Chuva(const Trecho& trecho);

  double limite_;  // mm in six hours that keeps a storm going; 0: any rain
  RegraErosiva erosiva_;
  Receptor receptor_;
  std::vector<Trecho> tormenta_;  // the rainy pieces of the storm under way
  std::vector<Trecho> espera_;    // drizzle in the six hours after its last rain
  double somaEspera_ = 0.0;
  Minuto conhecido_ = 0;  // the end of the last piece with a record
};

}  // namespace tormalis
