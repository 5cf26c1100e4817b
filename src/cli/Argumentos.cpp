// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Argumentos.h"

#include <algorithm>

#include "model/Cp1252.h"
#include "model/TextoEcoado.h"

namespace tormalis {

// Reads the arguments once, left to right. Each option is stored under its first name (nome), so
// "-o x" and "--saida x" both end up under "-o", and Tem, Valor and Exigir must be asked with that
// name.
Argumentos::Argumentos(const std::vector<std::string>& argumentos,
                       const std::vector<Opcao>& opcoes, std::size_t maxOperandos) {
  // The caller's list is copied so that --help can be added to it; procurar returns pointers into
  // this copy, which is not changed afterwards.
  std::vector<Opcao> conhecidas = opcoes;
  conhecidas.push_back({"--help", "-h", false});
  auto procurar = [&](const std::string& texto) -> const Opcao* {
    auto achada = std::find_if(conhecidas.begin(), conhecidas.end(), [&](const Opcao& o) {
      return o.nome == texto || (!o.outroNome.empty() && o.outroNome == texto);
    });
    return achada == conhecidas.end() ? nullptr : &*achada;
  };

  bool soOperandos = false;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& arg = argumentos[i];
    // A lone "-", a one-character argument, anything not starting with '-', and everything after
    // "--" are operands.
    if (soOperandos || arg == "-" || arg.size() < 2 || arg[0] != '-') {
      if (operandos_.size() >= maxOperandos)
        throw EUso("Argumento inesperado: " + TextoEcoadoUtf8(arg));
      operandos_.push_back(arg);
      continue;
    }
    if (arg == "--") {
      soOperandos = true;
      continue;
    }
    // Only long options are split at '=', and at the first '=': "--fuso=-03:00" gives "--fuso" and
    // "-03:00", and "--a=b=c" gives the value "b=c". "-o=x" is looked up whole and raises an
    // unknown option.
    const std::size_t igual = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    const std::string nome = arg.substr(0, igual);
    const Opcao* opcao = procurar(nome);
    if (!opcao) throw EUso("Op\xE7\xE3o desconhecida: " + TextoEcoadoUtf8(nome));
    // Repetition is checked on the stored name, so "-o a --saida b" counts as repeated.
    if (valores_.count(opcao->nome)) throw EUso("Op\xE7\xE3o repetida: " + opcao->nome);
    std::string valor;
    if (!opcao->comValor) {
      if (igual != std::string::npos) throw EUso("A op\xE7\xE3o " + opcao->nome + " n\xE3o leva valor.");
    } else if (igual != std::string::npos) {
      valor = arg.substr(igual + 1);
    } else if (i + 1 < argumentos.size()) {
      // Taken as it is, so that a value may begin with a minus sign.
      valor = argumentos[++i];
    } else {
      throw EUso("Falta o valor da op\xE7\xE3o " + opcao->nome + ".");
    }
    // A flag is stored with an empty value; Tem only checks that it is there.
    valores_[opcao->nome] = valor;
  }
}

std::optional<std::string> Argumentos::Valor(const std::string& nome) const {
  auto achado = valores_.find(nome);
  if (achado == valores_.end()) return std::nullopt;
  return achado->second;
}

std::string Argumentos::Exigir(const std::string& nome) const {
  auto valor = Valor(nome);
  // The name in the message is the one asked for.
  if (!valor) throw EUso("Falta a op\xE7\xE3o " + nome + ".");
  return *valor;
}

}  // namespace tormalis
