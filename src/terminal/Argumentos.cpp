// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/Argumentos.h"

#include <algorithm>
#include <charconv>

#include "base/ConversaoReal.h"
#include "base/TextoEcoado.h"

namespace tormalis {
namespace {

// Where an option's help begins, counted from the line's start.
constexpr std::size_t kColunaAjuda = 16;

// An option with a second name is labelled with both, for example "-o, --saida".
std::string Rotulo(const Opcao& o) { return o.outroNome.empty() ? o.nome : o.nome + ", " + o.outroNome; }

}  // namespace

std::string TextoAjuda(const DefinicaoComando& comando) {
  std::string texto = comando.uso + "\n";
  if (!comando.descricao.empty()) texto += comando.descricao + "\n";
  if (!comando.tituloOpcoes.empty()) texto += comando.tituloOpcoes + "\n";
  std::string rotulo;
  for (const Opcao& o : comando.opcoes) {
    // Options with empty help add their labels to this one, so several of them share the next help
    // line, as in "--lat, --lon".
    rotulo += (rotulo.empty() ? "" : ", ") + Rotulo(o);
    if (o.ajuda.empty()) continue;
    std::string linha = "  " + rotulo;
    // The label is padded out to column 16. "  --lat" (7 characters) gets 9 spaces; a label too
    // long to leave two spaces gets exactly two.
    linha += linha.size() + 2 <= kColunaAjuda ? std::string(kColunaAjuda - linha.size(), ' ') : "  ";
    // Each line break in the help starts a new line indented to column 16.
    for (char c : o.ajuda) linha += c == '\n' ? "\n" + std::string(kColunaAjuda, ' ') : std::string(1, c);
    texto += linha + "\n";
    rotulo.clear();
  }
  if (!comando.notas.empty()) texto += "\n" + comando.notas;
  return texto;
}

Argumentos::Argumentos(const std::vector<std::string>& argumentos, const DefinicaoComando& comando) {
  const std::size_t maxOperandos = comando.maxOperandos;
  std::vector<Opcao> conhecidas = comando.opcoes;
  // "--help" is added after the command's own options, so the search finds a command entry of the
  // same name first.
  conhecidas.push_back({"--help", "-h", "", ""});
  auto procurar = [&](const std::string& texto) -> const Opcao* {
    auto achada = std::find_if(conhecidas.begin(), conhecidas.end(), [&](const Opcao& o) {
      return o.nome == texto || (!o.outroNome.empty() && o.outroNome == texto);
    });
    return achada == conhecidas.end() ? nullptr : &*achada;
  };

  bool soOperandos = false;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& arg = argumentos[i];
    // A token is an operand after "--", when it is a lone "-", when it is one character long, or
    // when it does not start with "-".
    if (soOperandos || arg == "-" || arg.size() < 2 || arg[0] != '-') {
      // The count is checked before the push, so with maxOperandos 0 any operand raises.
      if (operandos_.size() >= maxOperandos) throw EUso("Argumento inesperado: " + TextoEcoadoUtf8(arg));
      operandos_.push_back(arg);
      continue;
    }
    if (arg == "--") {
      soOperandos = true;
      continue;
    }
    // Only long options are split at "=": "--lat=-30" gives the name "--lat" and the value "-30".
    // "-o=x" is looked up whole and is unknown.
    const std::size_t igual = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    const std::string nome = arg.substr(0, igual);
    const Opcao* opcao = procurar(nome);
    if (!opcao) throw EUso("Op\xE7\xE3o desconhecida: " + TextoEcoadoUtf8(nome));
    // Repeats are counted by the option's first name, so "-o a --saida b" is a repeat.
    if (valores_.count(opcao->nome) && !opcao->repetivel) throw EUso("Op\xE7\xE3o repetida: " + opcao->nome);
    std::string valor;
    if (!opcao->ComValor()) {
      if (igual != std::string::npos) throw EUso("A op\xE7\xE3o " + opcao->nome + " n\xE3o leva valor.");
    } else if (igual != std::string::npos) {
      valor = arg.substr(igual + 1);
    } else if (i + 1 < argumentos.size()) {
      // Taken as it is, so that a value may begin with a minus sign.
      valor = argumentos[++i];
    } else {
      throw EUso("Falta o valor da op\xE7\xE3o " + opcao->nome + ".");
    }
    // A flag is stored with an empty value, so Tem still sees it.
    valores_[opcao->nome].push_back(valor);
  }
}

std::optional<std::string> Argumentos::Valor(const std::string& nome) const {
  auto achado = valores_.find(nome);
  if (achado == valores_.end()) return std::nullopt;
  // Every stored entry got at least one push, so back() always has a value.
  return achado->second.back();
}

std::vector<std::string> Argumentos::Valores(const std::string& nome) const {
  auto achado = valores_.find(nome);
  return achado == valores_.end() ? std::vector<std::string>{} : achado->second;
}

std::string Argumentos::Exigir(const std::string& nome) const {
  auto valor = Valor(nome);
  if (!valor) throw EUso("Falta a op\xE7\xE3o " + nome + ".");
  return *valor;
}

template <typename T>
T Argumentos::Numero(const std::string& nome, T padrao) const {
  const auto texto = Valor(nome);
  if (!texto) return padrao;
  // The whole text must parse: "12abc", an empty text or a number out of the type's range all
  // raise EUso.
  const char* fim = texto->data() + texto->size();
  T valor{};
  std::from_chars_result r;
  // Reals are read through LerReal; integers are read with std::from_chars, which gives "-1" no
  // unsigned value.
  if constexpr (std::is_floating_point_v<T>)
    r = LerReal(texto->data(), fim, valor);
  else
    r = std::from_chars(texto->data(), fim, valor);
  if (texto->empty() || r.ec != std::errc() || r.ptr != fim)
    throw EUso("A op\xE7\xE3o " + nome + " precisa de um n\xFAmero, n\xE3o \"" + TextoEcoadoUtf8(*texto) +
               "\".");
  return valor;
}

// These instantiations match the extern declarations in the header. They are the only types T that
// link.
template int Argumentos::Numero<int>(const std::string&, int) const;
template unsigned Argumentos::Numero<unsigned>(const std::string&, unsigned) const;
template double Argumentos::Numero<double>(const std::string&, double) const;

}  // namespace tormalis
