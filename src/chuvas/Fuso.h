// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time zone a series in UTC is read in: months, days and the storms'
// times are counted on the local clock.
#include <string>

#include "chuvas/DataHora.h"

namespace tormalis {

class Fuso {
 public:
  // No zone given: the file's clock is the local clock.
  Fuso() = default;

  // "-03:00", "-0300", "-3", "UTC-3", "UTC−03:00", "+05:30", "UTC", "Z";
  // raises Erro for anything else. A fixed offset: summer time is not
  // applied (Rio Grande do Sul has kept UTC-3 all year since 2019).
  static Fuso Ler(const std::string& texto);

  // The local minute of a minute of the file's clock.
  Minuto Local(Minuto arquivo) const { return arquivo + deslocamento_; }
  int Deslocamento() const { return deslocamento_; }  // minutes east of the file's clock

 private:
  int deslocamento_ = 0;
};

}  // namespace tormalis
