// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Evaluation of one network for one point.
#include <cstdint>
#include <string>

#include "model/UnRedeNeura.h"

namespace tormalis {

// The network's input vector, 3 x 1: latitude and longitude as negative
// decimal degrees ((-DD) + (-MM)/60, then + (-SS)/3600; each pair read with
// a minus sign in front by StrToFloat), then the altitude.
TMatriz EntradaRede(const std::string& latitude, const std::string& longitude, int32_t altitude);

class TConsulta {
 public:
  // latitude and longitude: DMS text ("DD°MM'SS\"", degrees south and west as
  // positive magnitudes); altitude in metres. Returns the network's first
  // output, unscaled. Raises EConversao for a pair that is not a number, the
  // floating-point errors of tramnmx, and ERedeMalFormada when the network's
  // matrices do not fit together (checked before any arithmetic on the network).
  double Avaliar(const std::string& latitude, const std::string& longitude, int32_t altitude,
                 const TRedeNeura& rede) const;
};

}  // namespace tormalis
