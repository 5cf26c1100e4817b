// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kinetic energy of rain per millimetre from the rain's intensity, by the
// equations the erosivity studies of the state use.
namespace tormalis {

enum class EquacaoEnergia {
  Foster,            // Foster et al. (1981)
  WagnerMassambani,  // Wagner & Massambani (1988)
  BrownFoster,       // Brown & Foster (1987)
};

inline constexpr int kNumEquacoes = 3;

// e in MJ ha-1 mm-1 for an intensity i in mm/h; 0 where i is 0. The
// logarithmic equations fall below zero for drizzle under 0.043 mm/h
// (Foster) or 0.004 mm/h (Wagner & Massambani), where no energy is meant:
// they are held at 0 there.
double EnergiaUnitaria(EquacaoEnergia equacao, double intensidade);

}  // namespace tormalis
