// SPDX-License-Identifier: GPL-3.0-or-later
#include "chuvas/Fuso.h"

#include "base/Erros.h"
#include "base/Texto.h"
#include "base/TextoEcoado.h"

namespace tormalis {

// A sign is required, then one or two hour digits and optionally two minute digits, with or
// without a colon: "-0300" and "-3" both give −180, and "+05:30" gives 330. An empty text after
// the prefix, or "Z", gives 0.
Fuso Fuso::Ler(const std::string& original) {
  std::string_view t = Aparar(original);
  const auto erro = [&] {
    return Erro("Fuso hor\xE1rio n\xE3o reconhecido: \"" + TextoEcoadoUtf8(original) +
                "\". Use um deslocamento de UTC como -03:00 ou UTC-3.");
  };
  if (t.substr(0, 3) == "UTC" || t.substr(0, 3) == "utc" || t.substr(0, 3) == "GMT") t.remove_prefix(3);
  Fuso fuso;
  if (t.empty() || t == "Z") return fuso;
  int sinal = 0;
  if (t[0] == '+') {
    sinal = 1;
    t.remove_prefix(1);
  } else if (t[0] == '-') {
    sinal = -1;
    t.remove_prefix(1);
  } else if (t.substr(0, 3) == "\xE2\x88\x92") {  // the minus sign U+2212
    sinal = -1;
    t.remove_prefix(3);
  }
  // A number with no sign, such as "3", is refused here.
  if (sinal == 0 || t.empty()) throw erro();
  int horas = 0, minutos = 0;
  std::size_t i = 0;
  for (; i < t.size() && i < 2 && EhDigito(t[i]); ++i) horas = horas * 10 + (t[i] - '0');
  if (i == 0) throw erro();
  std::string_view resto = t.substr(i);
  if (!resto.empty() && resto[0] == ':') resto.remove_prefix(1);
  if (!resto.empty()) {
    if (resto.size() != 2 || !SoDigitos(resto)) throw erro();
    minutos = (resto[0] - '0') * 10 + (resto[1] - '0');
  }
  // Two hour digits allow values up to 99, so the limit is applied here.
  if (horas > 14 || minutos > 59) throw erro();
  fuso.deslocamento_ = sinal * (horas * 60 + minutos);
  return fuso;
}

}  // namespace tormalis
