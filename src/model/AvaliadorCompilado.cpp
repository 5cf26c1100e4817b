// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/AvaliadorCompilado.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Plataforma.h"
#include "model/Erros.h"
#include "model/TabelaErosividade.h"
#include "model/UnMatlab.h"

namespace tormalis {
namespace {

// Named as the per-point path names it: number, month and quantity.
std::string NomeRede(std::size_t i) { return NomeRedeTabela(i); }

// Appends a matrix row by row.
std::size_t Anexar(std::vector<double>& valores, const TMatriz& m) {
  const std::size_t inicio = valores.size();
  for (const auto& linha : m.Elementos) valores.insert(valores.end(), linha.begin(), linha.end());
  return inicio;
}

// A scaling range the per-point path would divide by.
double Faixa(std::size_t rede, double minimo, double maximo) {
  const double faixa = maximo - minimo;
  if (faixa == 0.0 || !std::isfinite(faixa))
    throw EPontoFlutuante(NomeRede(rede) + (faixa == 0.0 ? kDivisaoPorZero : kEstouro));
  return faixa;
}

// The largest input magnitude a network receives: an altitude in int32.
constexpr double kMaiorEntrada = 2147483648.0;
// Scaled inputs stay well below overflow, so that a scaling the per-point
// path would overflow never reaches the kernels.
constexpr double kMaiorEscalada = 1e300;

}  // namespace

AvaliadorCompilado::AvaliadorCompilado(const std::vector<TRedeNeura>& redes, Nucleo nucleo)
    : nucleo_(nucleo), funcao_(vetorial::FuncaoDoNucleo(nucleo)) {
  if (nucleo != Nucleo::Escalar && !funcao_)
    throw Erro(std::string("O processador n\xE3o executa o n\xFA"
                           "cleo ") +
               NomeNucleo(nucleo) + ".");
  for (std::size_t i = 0; i < redes.size(); ++i) {
    const TRedeNeura& r = redes[i];
    try {
      ConferirFormatos(r);
    } catch (const ERedeMalFormada& e) {
      throw ERedeMalFormada(NomeRede(i) + e.what());
    }
    Rede p;
    p.s1 = r.W1().NumLinhas();
    p.s2 = r.W2().NumLinhas();
    p.w1 = Anexar(valores_, r.W1());
    p.b1 = Anexar(valores_, r.b1());
    p.w2 = Anexar(valores_, r.W2());
    p.b2 = Anexar(valores_, r.b2());
    // Only the first output is ever read: row 0 of the last layer.
    p.w3 = valores_.size();
    valores_.insert(valores_.end(), r.W3().Elementos[0].begin(), r.W3().Elementos[0].end());
    p.b3 = r.b3().Elementos[0][0];
    for (int k = 0; k < 3; ++k) {
      p.minp[k] = r.minp().Elementos[k][0];
      p.faixap[k] = Faixa(i, p.minp[k], r.maxp().Elementos[k][0]);
    }
    p.mint = r.mint().Elementos[0][0];
    // postmnmx multiplies by this range, never divides: maxt = mint is a
    // valid network whose output is mint, as the per-point path gives.
    p.faixat = r.maxt().Elementos[0][0] - p.mint;
    if (!std::isfinite(p.faixat)) throw EPontoFlutuante(NomeRede(i) + kEstouro);
    redes_.push_back(p);
  }

  // The kernels' packing, with W1 scaled; offsets first, pointers once the
  // store no longer grows.
  std::vector<std::size_t> inicio(redes_.size());
  for (std::size_t i = 0; i < redes_.size() && funcao_; ++i) {
    const Rede& p = redes_[i];
    if (p.s1 > vetorial::kMaxNeuronios || p.s2 > vetorial::kMaxNeuronios) continue;
    double escala[3];
    bool cabe = true;
    for (int k = 0; k < 3; ++k) {
      escala[k] = 2.0 / p.faixap[k];
      cabe = cabe && (kMaiorEntrada + std::fabs(p.minp[k])) * escala[k] <= kMaiorEscalada;
    }
    if (!cabe) continue;
    inicio[i] = valoresVetoriais_.size() + 1;
    for (int j = 0; j < p.s1; ++j)
      for (int k = 0; k < 3; ++k) valoresVetoriais_.push_back(valores_[p.w1 + 3 * j + k] * escala[k]);
  }
  vetoriais_.resize(redes_.size());
  for (std::size_t i = 0; i < redes_.size(); ++i) {
    if (!inicio[i]) continue;
    const Rede& p = redes_[i];
    vetorial::RedeVetorial& v = vetoriais_[i];
    v.s1 = p.s1;
    v.s2 = p.s2;
    v.w1 = valoresVetoriais_.data() + (inicio[i] - 1);
    v.b1 = valores_.data() + p.b1;
    v.w2 = valores_.data() + p.w2;
    v.b2 = valores_.data() + p.b2;
    v.w3 = valores_.data() + p.w3;
    v.b3 = p.b3;
    v.mint = p.mint;
    v.faixat = p.faixat;
    for (int k = 0; k < 3; ++k) v.centro[k] = p.minp[k] + 0.5 * p.faixap[k];
    const bool finitos = std::all_of(v.w1, v.w1 + 3 * p.s1, [](double x) { return std::isfinite(x); }) &&
                         std::isfinite(v.centro[0]) && std::isfinite(v.centro[1]) &&
                         std::isfinite(v.centro[2]);
    if (!finitos) v = {};
  }
}

bool AvaliadorCompilado::AvaliarEscalar(const Rede& r, const EntradasBloco& entradas, double* y) const {
  const std::size_t n = entradas.Tamanho();
  const double* v = valores_.data();
  // Gathers z * 0 of every scaled input and hidden sum: 0 unless one of
  // them was infinite or NaN.
  double soma = 0.0;

  // Laid out neuron by neuron, so each inner loop runs over the points and
  // every point still sees its sums in the per-point order.
  std::vector<double> area((3 + static_cast<std::size_t>(r.s1 + r.s2)) * n);
  double* pn = area.data();
  double* a1 = pn + 3 * n;
  double* a2 = a1 + static_cast<std::size_t>(r.s1) * n;

  const std::span<const double> x[3] = {entradas.latitude, entradas.longitude, entradas.altitude};
  for (int k = 0; k < 3; ++k) {
    double* linha = pn + static_cast<std::size_t>(k) * n;
    for (std::size_t p = 0; p < n; ++p) {
      linha[p] = ((x[k][p] - r.minp[k]) * 2.0) / r.faixap[k] - 1.0;
      soma += linha[p] * 0.0;
    }
  }

  // One layer: saida[j] = tansig(sum_k W[j][k] x[k] + b[j]), the sum from
  // k = 0 up, starting at 0.0, the bias added last.
  auto camada = [n, &soma](const double* w, const double* b, int linhas, int colunas, const double* xs,
                           double* ys) {
    for (int j = 0; j < linhas; ++j) {
      double* s = ys + static_cast<std::size_t>(j) * n;
      std::fill(s, s + n, 0.0);
      for (int k = 0; k < colunas; ++k) {
        const double peso = w[j * colunas + k];
        const double* xk = xs + static_cast<std::size_t>(k) * n;
        for (std::size_t p = 0; p < n; ++p) s[p] = peso * xk[p] + s[p];
      }
      for (std::size_t p = 0; p < n; ++p) {
        const double z = s[p] + b[j];
        soma += z * 0.0;
        s[p] = TansigElemento(z);
      }
    }
  };
  camada(v + r.w1, v + r.b1, r.s1, 3, pn, a1);
  camada(v + r.w2, v + r.b2, r.s2, r.s1, a1, a2);

  std::fill(y, y + n, 0.0);
  for (int k = 0; k < r.s2; ++k) {
    const double peso = v[r.w3 + static_cast<std::size_t>(k)];
    const double* xk = a2 + static_cast<std::size_t>(k) * n;
    for (std::size_t p = 0; p < n; ++p) y[p] = peso * xk[p] + y[p];
  }
  // The linear output, scaled back as postmnmx does.
  bool finitos = soma == 0.0;
  for (std::size_t p = 0; p < n; ++p) {
    y[p] = ((y[p] + r.b3 + 1.0) * 0.5) * r.faixat + r.mint;
    finitos = finitos && std::isfinite(y[p]);
  }
  return finitos;
}

double AvaliadorCompilado::AvaliarVerificado(const Rede& r, double latitude, double longitude,
                                             double altitude) const {
  const double* v = valores_.data();
  const double x[3] = {latitude, longitude, altitude};
  double pn[3];
  for (int k = 0; k < 3; ++k) {
    double e = VerificarResultado(x[k] - r.minp[k]);
    e = VerificarResultado(e * 2.0);
    pn[k] = VerificarResultado(Dividir(e, r.faixap[k]) - 1.0);
  }
  auto camada = [](const double* w, const double* b, int linhas, int colunas, const double* xs, double* ys) {
    for (int j = 0; j < linhas; ++j) {
      double s = 0.0;
      for (int k = 0; k < colunas; ++k)
        s = VerificarResultado(VerificarResultado(w[j * colunas + k] * xs[k]) + s);
      ys[j] = TansigElemento(VerificarResultado(s + b[j]));
    }
  };
  std::vector<double> a(static_cast<std::size_t>(r.s1 + r.s2));
  camada(v + r.w1, v + r.b1, r.s1, 3, pn, a.data());
  camada(v + r.w2, v + r.b2, r.s2, r.s1, a.data(), a.data() + r.s1);
  double y = 0.0;
  for (int k = 0; k < r.s2; ++k)
    y = VerificarResultado(VerificarResultado(v[r.w3 + static_cast<std::size_t>(k)] * a[r.s1 + k]) + y);
  y = VerificarResultado(y + r.b3);
  y = VerificarResultado(y + 1.0);
  y = VerificarResultado(y * 0.5);
  y = VerificarResultado(y * r.faixat);
  return VerificarResultado(y + r.mint);
}

void AvaliadorCompilado::AvaliarBloco(int rede, const EntradasBloco& entradas,
                                      std::span<double> saida) const {
  const std::size_t i = static_cast<std::size_t>(rede);
  const Rede& r = redes_.at(i);
  const std::size_t n = entradas.Tamanho();
  if (entradas.longitude.size() != n || entradas.altitude.size() != n || saida.size() < n)
    throw Erro("Bloco de entradas com tamanhos diferentes.");
  if (n == 0) return;
  const vetorial::RedeVetorial& v = vetoriais_[i];
  const bool certo = v.s1 > 0 ? funcao_(v, entradas.latitude.data(), entradas.longitude.data(),
                                        entradas.altitude.data(), saida.data(), n)
                              : AvaliarEscalar(r, entradas, saida.data());
  if (certo) return;
  // Something overflowed: point by point, every step checked, so that the
  // first point that fails raises what Avaliar raises.
  for (std::size_t p = 0; p < n; ++p)
    saida[p] = AvaliarVerificado(r, entradas.latitude[p], entradas.longitude[p], entradas.altitude[p]);
}

double AvaliadorCompilado::Avaliar(int rede, double latitude, double longitude, double altitude) const {
  double saida = 0.0;
  AvaliarBloco(rede, {{&latitude, 1}, {&longitude, 1}, {&altitude, 1}}, {&saida, 1});
  return saida;
}

}  // namespace tormalis
