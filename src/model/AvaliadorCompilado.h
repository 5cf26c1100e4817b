// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 48 networks packed once into contiguous arrays and evaluated for blocks
// of points at a time, without a matrix allocated per step. A whole-state
// raster needs some 17 million network evaluations; one at a time through
// Avaliar that takes minutes. Blocks go through the widest vector kernel the
// processor offers (NucleoVetorial.h), or through plain loops in the per-point
// order; any sum or output that is not finite sends the block to a checked
// evaluation that raises the per-point path's error.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/NucleoVetorial.h"
#include "model/UnRedeNeura.h"

namespace tormalis {

// The network inputs of a block of points, as EntradaRede builds them:
// latitude and longitude as negative decimal degrees, altitude in metres.
struct EntradasBloco {
  std::span<const double> latitude;
  std::span<const double> longitude;
  std::span<const double> altitude;
  std::size_t Tamanho() const { return latitude.size(); }
};

class AvaliadorCompilado {
 public:
  // Checks every network's shapes (ERedeMalFormada naming the network) and
  // its scaling limits, which must differ (EPontoFlutuante otherwise, as the
  // first evaluation would raise). `nucleo` must be one this processor runs
  // (NucleosDisponiveis); by default the widest.
  explicit AvaliadorCompilado(const std::vector<TRedeNeura>& redes, Nucleo nucleo = MelhorNucleo());

  // The kernels' packing points into the evaluator's own arrays: it moves but
  // is not copied.
  AvaliadorCompilado(const AvaliadorCompilado&) = delete;
  AvaliadorCompilado& operator=(const AvaliadorCompilado&) = delete;
  AvaliadorCompilado(AvaliadorCompilado&&) = default;
  AvaliadorCompilado& operator=(AvaliadorCompilado&&) = default;

  int Quantidade() const { return static_cast<int>(redes_.size()); }
  Nucleo NucleoEmUso() const { return nucleo_; }

  // Network `rede`'s first output for each point of the block, into saida
  // (at least as long as the block); equal to Avaliar's within 1e-12
  // relative. A result that is not finite raises EPontoFlutuante, like the
  // checks of the per-point path, as does a hidden sum that overflows.
  void AvaliarBloco(int rede, const EntradasBloco& entradas, std::span<double> saida) const;

  // One point; the same values as AvaliarBloco.
  double Avaliar(int rede, double latitude, double longitude, double altitude) const;

 private:
  // Offsets into valores_ of one network's members.
  struct Rede {
    int s1 = 0, s2 = 0;
    std::size_t w1 = 0, b1 = 0, w2 = 0, b2 = 0, w3 = 0;
    double b3 = 0.0;
    double minp[3]{}, faixap[3]{};
    double mint = 0.0, faixat = 0.0;
  };

  // The plain loops: every point sees its sums in the per-point order.
  // Returns false where the vector kernels do.
  bool AvaliarEscalar(const Rede& r, const EntradasBloco& entradas, double* saida) const;
  // One point with every step checked as the per-point path checks it.
  double AvaliarVerificado(const Rede& r, double latitude, double longitude, double altitude) const;

  Nucleo nucleo_;
  vetorial::FuncaoNucleo funcao_ = nullptr;
  std::vector<Rede> redes_;
  std::vector<double> valores_;
  // Per network: its packing for the kernel, or s1 = 0 for the plain loops.
  std::vector<vetorial::RedeVetorial> vetoriais_;
  std::vector<double> valoresVetoriais_;
};

}  // namespace tormalis
