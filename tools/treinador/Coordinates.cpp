// SPDX-License-Identifier: GPL-3.0-or-later
#include "treinador/Coordinates.h"

#include "model/Plataforma.h"

namespace tormalis {

double NetworkInput(const std::string& dms) {
  const double dd = StrToFloat("-" + dms.substr(0, 2));
  const double mm = StrToFloat("-" + dms.substr(3, 2));
  const double ss = StrToFloat("-" + dms.substr(6, 2));
  double input = dd + mm / 60;
  input = input + ss / 3600;
  return input;
}

}  // namespace tormalis
