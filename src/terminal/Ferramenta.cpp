// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/Ferramenta.h"

#include <exception>
#include <iostream>

#include "base/MensagemTerminal.h"
#include "terminal/Argumentos.h"

namespace tormalis {

int RodarFerramenta(const char* nome, const std::function<int()>& corpo) {
  try {
    return corpo();
  } catch (const EUso& e) {
    std::cerr << nome << ": " << MensagemTerminal(e) << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << nome << ": " << e.what() << "\n";
    return 1;
  }
}

}  // namespace tormalis
