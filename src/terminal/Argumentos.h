// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One table per command: its options, from which both the reading of its
// command line and its --help text come.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Erros.h"

namespace tormalis {

// The command line is not one the command understands: exit status 2.
class EUso : public Erro {
 public:
  using Erro::Erro;
};

struct Opcao {
  std::string nome;       // "--lat", "-o"
  std::string outroNome;  // "--saida" beside "-o", or empty
  std::string valor;      // the value's name ("PASTA"); empty for a flag
  // The help, its lines after the first indented under it; empty: the option
  // shares the next one's help ("--lat, --lon  graus ...").
  std::string ajuda;
  bool repetivel = false;  // may be given more than once (Valores)
  bool ComValor() const { return !valor.empty(); }
};

struct DefinicaoComando {
  std::string uso;        // the "Uso:" lines
  std::string descricao;  // what the command does, before the options
  std::vector<Opcao> opcoes;
  std::size_t maxOperandos = 0;
  std::string notas{};         // after the options
  std::string tituloOpcoes{};  // a heading right above the options ("Opções:"), or none
};

// The command's --help: its usage, description, options and notes.
std::string TextoAjuda(const DefinicaoComando& comando);

class Argumentos {
 public:
  // Accepts "--nome valor", "--nome=valor", "-o valor" and flags; "--"
  // ends the options. "--help" and "-h" are always known. Raises EUso for
  // an unknown or repeated option, a missing value, a value given to a flag
  // or more operands than the command takes. A lone "-" is an operand.
  Argumentos(const std::vector<std::string>& argumentos, const DefinicaoComando& comando);

  bool Ajuda() const { return Tem("--help"); }
  bool Tem(const std::string& nome) const { return valores_.count(nome) != 0; }
  // The value given (the last one of a repeatable option).
  std::optional<std::string> Valor(const std::string& nome) const;
  // Every value of a repeatable option, in order.
  std::vector<std::string> Valores(const std::string& nome) const;
  // The value of an option the command requires; EUso when it is missing.
  std::string Exigir(const std::string& nome) const;
  // The option's value as a number of type T (int, unsigned, double), or
  // padrao without the option; EUso for a value that is not one.
  template <typename T>
  T Numero(const std::string& nome, T padrao) const;
  const std::vector<std::string>& Operandos() const { return operandos_; }

 private:
  std::map<std::string, std::vector<std::string>> valores_;
  std::vector<std::string> operandos_;
};

extern template int Argumentos::Numero<int>(const std::string&, int) const;
extern template unsigned Argumentos::Numero<unsigned>(const std::string&, unsigned) const;
extern template double Argumentos::Numero<double>(const std::string&, double) const;

}  // namespace tormalis
