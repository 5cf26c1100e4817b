// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options and operands of one subcommand's command line.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Erros.h"

namespace tormalis {

// The command line is not one the subcommand understands: exit status 2.
class EUso : public Erro {
 public:
  using Erro::Erro;
};

struct Opcao {
  Opcao(std::string nome, std::string outroNome = {}, bool comValor = true)
      : nome(std::move(nome)), outroNome(std::move(outroNome)), comValor(comValor) {}
  std::string nome;       // "--lat", "-o"
  std::string outroNome;  // "--saida" beside "-o", or empty
  bool comValor;
};

class Argumentos {
 public:
  // Accepts "--nome valor", "--nome=valor", "-o valor" and flags; "--"
  // ends the options. "--help" and "-h" are always known. Raises EUso for
  // an unknown or repeated option, a missing value, a value given to a flag
  // or more than maxOperandos operands. A lone "-" is an operand.
  Argumentos(const std::vector<std::string>& argumentos, const std::vector<Opcao>& opcoes,
             std::size_t maxOperandos);

  bool Ajuda() const { return Tem("--help"); }
  bool Tem(const std::string& nome) const { return valores_.count(nome) != 0; }
  std::optional<std::string> Valor(const std::string& nome) const;
  // The value of an option the subcommand requires; EUso when it is missing.
  std::string Exigir(const std::string& nome) const;
  const std::vector<std::string>& Operandos() const { return operandos_; }

 private:
  std::map<std::string, std::string> valores_;
  std::vector<std::string> operandos_;
};

}  // namespace tormalis
