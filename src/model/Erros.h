// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model's own exception beside the program's shared ones.
#include "base/Erros.h"

namespace tormalis {

// A network whose matrices do not have the shapes an evaluation needs.
class ERedeMalFormada : public Erro {
 public:
  using Erro::Erro;
};

}  // namespace tormalis
