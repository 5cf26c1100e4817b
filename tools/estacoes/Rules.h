// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The published equations behind the demonstration station table, and the
// ratio rules that make the other three quantities from a month's EI30
// (Foster); those rules are illustrative and marked as such.
#include <array>

namespace tormalis {

// Monthly EI30 (MJ mm ha-1 h-1) from the month's normal rainfall r and the
// annual normal P (mm): Lombardi Neto & Moldenhauer (1992), Campinas (SP),
// EI30 = 67.355 (r^2 / P)^0.85, with the kinetic energy of Foster et al. (1981).
double Ei30Lombardi(double monthlyRain, double annualRain);

// Unit kinetic energy (MJ ha-1 mm-1) at intensity i (mm/h).
// Foster et al. (1981): 0.119 + 0.0873 log10(i), 0.283 above 76 mm/h.
double EnergyFoster(double intensity);
// Wagner & Massambani (1988): 0.153 + 0.0645 log10(i), capped at 0.2743.
double EnergyWagnerMassambani(double intensity);

// Annual KE>25 over annual EI30: the mean of the three published annual
// pairs of Seropédica and Nova Friburgo (RJ), Carvalho et al. (2005, 2010).
double Ke25PerEi30();

// Intensities at which the two energies are compared: a whole erosive storm
// (EI30) and the rain above 25 mm/h (KE>25). Chosen by us, illustrative.
inline constexpr double kStormIntensity = 25.0;
inline constexpr double kErosiveIntensity = 50.0;

// The month's four quantities in table order from its EI30 (Foster): KE>25
// Foster, KE>25 Wagner & Massambani (MJ ha-1), EI30 Foster, EI30 Wagner &
// Massambani (MJ mm ha-1 h-1).
std::array<double, 4> QuantitiesFromEi30(double ei30Foster);

}  // namespace tormalis
