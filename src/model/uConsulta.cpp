// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/uConsulta.h"

#include <string_view>

#include "base/Plataforma.h"
#include "model/Erros.h"
#include "model/UnMatlab.h"

namespace tormalis {
namespace {

// The pair at 0-based position inicio, minus sign in front, read as a real.
// A short text gives a shorter pair, which then fails the conversion.
double ParNegativo(const std::string& texto, size_t inicio) {
  std::string par = "-";
  if (inicio < texto.size()) par += std::string_view(texto).substr(inicio, 2);
  return StrToFloat(par);
}

// Degrees, minutes, seconds as one negative decimal degree, added in this order.
double GrausNegativos(const std::string& dms) {
  const double dd = ParNegativo(dms, 0);
  const double mm = ParNegativo(dms, 3);
  const double ss = ParNegativo(dms, 6);
  double valor = dd + mm / 60.0;
  valor = valor + ss / 3600.0;
  return valor;
}

// A product or sum that yields no matrix; ConferirFormatos rules it out, but
// a null result must never be dereferenced.
const TMatriz& Exigir(const std::unique_ptr<TMatriz>& m, const char* camada) {
  if (!m) throw ERedeMalFormada(std::string("Camada ") + camada + ": matrizes incompat\xEDveis.");
  return *m;
}

}  // namespace

TMatriz EntradaRede(const std::string& latitude, const std::string& longitude, int32_t altitude) {
  TMatriz p;
  p.DefinirTamanho(3, 1);
  p.Elementos[0][0] = GrausNegativos(latitude);
  p.Elementos[1][0] = GrausNegativos(longitude);
  p.Elementos[2][0] = static_cast<double>(altitude);
  return p;
}

double TConsulta::Avaliar(const std::string& latitude, const std::string& longitude, int32_t altitude,
                          const TRedeNeura& rede) const {
  // The inputs are read first, as the evaluation always did; the shapes are
  // then checked before any arithmetic touches the network.
  const TMatriz p = EntradaRede(latitude, longitude, altitude);
  ConferirFormatos(rede);
  const TMatriz pn = tramnmx(p, rede.minp(), rede.maxp());
  const TMatriz a1 = tansig(Exigir(Exigir(rede.W1().Multiplicar(pn), "1").Somar(rede.b1()), "1"));
  const TMatriz a2 = tansig(Exigir(Exigir(rede.W2().Multiplicar(a1), "2").Somar(rede.b2()), "2"));
  auto n3 = Exigir(rede.W3().Multiplicar(a2), "3").Somar(rede.b3());
  const TMatriz& a3 = purelin(Exigir(n3, "3"));
  const TMatriz y = postmnmx(a3, rede.mint(), rede.maxt());
  return y.Elementos[0][0];
}

}  // namespace tormalis
