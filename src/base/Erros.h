// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's exceptions. Every failure carries only a message, as the
// window's default error report shows it.
#include <stdexcept>
#include <string>

namespace tormalis {

// Base of every error the program raises itself.
class Erro : public std::runtime_error {
 public:
  explicit Erro(const std::string& mensagem) : std::runtime_error(mensagem) {}
};

// A text that does not read as a number ("'%s' is not a valid ... value").
class EConversao : public Erro {
 public:
  using Erro::Erro;
};

// A negative size handed to a matrix ("Range check error").
class EIntervalo : public Erro {
 public:
  using Erro::Erro;
};

// Division by zero, invalid operation or overflow in floating point.
class EPontoFlutuante : public Erro {
 public:
  using Erro::Erro;
};

// A failed create, write, read or close of a file; carries the system's code.
class EEntradaSaida : public Erro {
 public:
  EEntradaSaida(const std::string& mensagem, int codigo) : Erro(mensagem), codigo_(codigo) {}
  int Codigo() const { return codigo_; }

 private:
  int codigo_;
};

}  // namespace tormalis
