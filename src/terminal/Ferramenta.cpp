// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/Ferramenta.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "base/MensagemTerminal.h"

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

int RodarFerramenta(const char* nome, const DefinicaoComando& tabela, std::size_t minOperandos, int argc,
                    char** argv, const std::function<int(const Argumentos&)>& corpo) {
  return RodarFerramenta(nome, [&] {
    // argv[0] is skipped. A bad command line throws EUso here, inside the wrapper, so it also ends
    // with status 2.
    const Argumentos a(std::vector<std::string>(argv + 1, argv + argc), tabela);
    if (a.Ajuda()) {
      std::cout << TextoAjuda(tabela);
      return 0;
    }
    if (a.Operandos().size() < minOperandos) {
      // With too few operands the help goes to the error stream, not to standard output, and the
      // status is 2.
      std::cerr << TextoAjuda(tabela);
      return 2;
    }
    return corpo(a);
  });
}

}  // namespace tormalis
