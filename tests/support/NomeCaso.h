// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of the cases of a parameterised suite: they say what the case is and
// stay the same from one listing to the next, so that `ctest -R` finds them.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tormalis::teste {

// A text made a case name: ASCII letters and digits kept, a minus sign
// before a digit spelt "menos", every other run of characters one '_', none
// at either end.
std::string NomeDeCaso(std::string_view texto);

// The generator for cases that carry their name in a member `nome`.
struct PeloNome {
  template <class Caso>
  std::string operator()(const testing::TestParamInfo<Caso>& info) const {
    return NomeDeCaso(info.param.nome);
  }
};

}  // namespace tormalis::teste
