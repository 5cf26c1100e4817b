#pragma once
// The 48 networks packed once into contiguous arrays and evaluated for blocks
// of points at a time: the same arithmetic as TConsulta::Avaliar, in the same
// order, without a matrix allocated per step. A whole-state raster needs some
// 37 million evaluations; one at a time through Avaliar that takes minutes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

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
  // first evaluation would raise).
  explicit AvaliadorCompilado(const std::vector<TRedeNeura>& redes);

  int Quantidade() const { return static_cast<int>(redes_.size()); }

  // Network `rede`'s first output for each point of the block, into saida
  // (at least as long as the block). A result that is not finite raises
  // EPontoFlutuante, like the checks of the per-point path.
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

  std::vector<Rede> redes_;
  std::vector<double> valores_;
};

}  // namespace tormalis
