// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Plataforma.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "base/ConversaoReal.h"
#include "base/Texto.h"

namespace tormalis {
namespace {

// The platform's own blanks around a number: spaces and tabs only.
constexpr std::string_view kBrancosNumero = " \t";

// Decimal exponent of the first significant digit of a well-formed number,
// to tell an overflow from an underflow.
long ExpoenteDecimal(std::string_view t) {
  // Only called on text SintaxeNumero accepted, so t is not empty and holds a digit.
  size_t i = (t.front() == '-' || t.front() == '+') ? 1 : 0;
  long inteiros = 0, zerosFracao = 0;
  bool significativo = false;
  for (; i < t.size() && EhDigito(t[i]); ++i) {
    if (t[i] != '0') significativo = true;
    if (significativo) ++inteiros;
  }
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && EhDigito(t[i]); ++i) {
      // Zeros after the point count only until the first significant digit.
      if (!significativo && t[i] == '0')
        ++zerosFracao;
      else
        significativo = true;
    }
  }
  long exp = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    // SintaxeNumero ensures at least one exponent digit follows the "e", so these reads stay
    // inside t.
    bool negativo = t[i] == '-';
    if (t[i] == '-' || t[i] == '+') ++i;
    // The exponent is capped at 100000 so a huge one cannot overflow long; that still decides the
    // sign.
    for (; i < t.size(); ++i) exp = std::min(exp * 10 + (t[i] - '0'), 100000L);
    if (negativo) exp = -exp;
  }
  // Examples: "0.00123e-5" has two leading fraction zeros, giving -3 - 5 = -8; "123e400" gives 2 +
  // 400 = 402. Negative means a magnitude below 1, so an out-of-range read was an underflow.
  return (inteiros > 0 ? inteiros - 1 : -(zerosFracao + 1)) + exp;
}

[[noreturn]] void FalhaReal(std::string_view texto) {
  throw EConversao("'" + std::string(texto) + "' is not a valid floating point value");
}

}  // namespace

double StrToFloat(std::string_view texto) {
  // Only spaces and tabs are trimmed, at both ends.
  std::string_view t = Aparar(texto, kBrancosNumero);
  if (!SintaxeNumero(t)) FalhaReal(texto);
  // from_chars takes no leading '+'.
  std::string_view corpo = (t.front() == '+') ? t.substr(1) : t;
  double valor = 0.0;
  auto [fim, erro] = LerReal(corpo.data(), corpo.data() + corpo.size(), valor);
  if (erro == std::errc::result_out_of_range) {
    // Underflow reads as 0; overflow is an error like the platform's.
    if (ExpoenteDecimal(corpo) < 0) return (corpo.front() == '-') ? -0.0 : 0.0;
    throw EPontoFlutuante(kEstouro);
  }
  // The whole body must be consumed.
  if (erro != std::errc() || fim != corpo.data() + corpo.size()) FalhaReal(texto);
  return valor;
}

int32_t StrToInt(std::string_view texto) {
  // Blanks before the number only, as the platform's own conversion.
  const std::string_view t = texto.substr(std::min(texto.find_first_not_of(kBrancosNumero), texto.size()));
  std::string_view corpo = (!t.empty() && t.front() == '+') ? t.substr(1) : t;
  int32_t valor = 0;
  // Rejects "-" alone and "- 5" before from_chars runs.
  bool ok = !corpo.empty() &&
            (EhDigito(corpo.front()) || (corpo.front() == '-' && corpo.size() > 1 && EhDigito(corpo[1])));
  if (ok) {
    // Values outside 32 bits, such as "2147483648", come back out of range and raise the same
    // conversion error.
    auto [fim, erro] = std::from_chars(corpo.data(), corpo.data() + corpo.size(), valor);
    ok = erro == std::errc() && fim == corpo.data() + corpo.size();
  }
  if (!ok) throw EConversao("'" + std::string(texto) + "' is not a valid integer value");
  return valor;
}

std::string IntToStr(int64_t valor) { return std::to_string(valor); }

int64_t Round(long double valor) {
  // The default rounding mode is to nearest, ties to even.
  long double r = std::nearbyintl(valor);
  // The bound sits just below the largest int64_t, about 9.223e18, so the cast is always defined;
  // NaN and infinities raise too.
  if (!std::isfinite(r) || r >= 9.2e18L || r <= -9.2e18L) throw EPontoFlutuante(kOperacaoInvalida);
  return static_cast<int64_t>(r);
}

int64_t Round(double valor) {
  const double r = std::nearbyint(valor);
  if (!std::isfinite(r) || r >= 9.2e18 || r <= -9.2e18) throw EPontoFlutuante(kOperacaoInvalida);
  return static_cast<int64_t>(r);
}

double Dividir(double a, double b) {
  if (b == 0.0) {
    // -0.0 equals 0.0, so a negative zero divisor counts as zero; 0/0 and NaN/0 are invalid, any
    // other x/0 is division by zero.
    if (a == 0.0 || std::isnan(a)) throw EPontoFlutuante(kOperacaoInvalida);
    throw EPontoFlutuante(kDivisaoPorZero);
  }
  // A finite quotient that overflows, such as 1e308 / 1e-10, becomes infinity and raises overflow.
  return VerificarResultado(a / b);
}

void FalhaResultado(double valor) {
  if (std::isnan(valor)) throw EPontoFlutuante(kOperacaoInvalida);
  throw EPontoFlutuante(kEstouro);
}

std::string PastaExecutavel() {
  std::error_code erro;
  // Reads the Linux /proc link; when it cannot be read the current folder "./" is used.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", erro);
  if (erro) return "./";
  std::string pasta = exe.parent_path().string();
  // The root's parent path "/" already ends in a separator and gets no second one.
  if (pasta.empty() || pasta.back() != '/') pasta += '/';
  return pasta;
}

std::string TextoRelatorioErro(const std::string& mensagem) {
  // Compared as unsigned so Windows-1252 letters above 0x7F get a full stop; a message ending in
  // ")" gets none, one ending in "?" gets "?.".
  if (!mensagem.empty() && static_cast<unsigned char>(mensagem.back()) > '.') return mensagem + ".";
  return mensagem;
}

}  // namespace tormalis
