#include "model/AvaliadorCompilado.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/Erros.h"
#include "model/Plataforma.h"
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

void ExigirFinito(double valor) {
  if (std::isnan(valor)) throw EPontoFlutuante(kOperacaoInvalida);
  if (std::isinf(valor)) throw EPontoFlutuante(kEstouro);
}

}  // namespace

AvaliadorCompilado::AvaliadorCompilado(const std::vector<TRedeNeura>& redes) {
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
}

void AvaliadorCompilado::AvaliarBloco(int rede, const EntradasBloco& entradas,
                                      std::span<double> saida) const {
  const Rede& r = redes_.at(static_cast<std::size_t>(rede));
  const std::size_t n = entradas.Tamanho();
  if (entradas.longitude.size() != n || entradas.altitude.size() != n || saida.size() < n)
    throw Erro("Bloco de entradas com tamanhos diferentes.");
  const double* v = valores_.data();

  // Laid out neuron by neuron, so each inner loop runs over the points and
  // every point still sees its sums in the per-point order.
  std::vector<double> area((3 + static_cast<std::size_t>(r.s1 + r.s2)) * n);
  double* pn = area.data();
  double* a1 = pn + 3 * n;
  double* a2 = a1 + static_cast<std::size_t>(r.s1) * n;

  const std::span<const double> x[3] = {entradas.latitude, entradas.longitude, entradas.altitude};
  for (int k = 0; k < 3; ++k) {
    double* linha = pn + static_cast<std::size_t>(k) * n;
    for (std::size_t p = 0; p < n; ++p)
      linha[p] = ((x[k][p] - r.minp[k]) * 2.0) / r.faixap[k] - 1.0;
  }

  // One layer: saida[j] = tansig(sum_k W[j][k] x[k] + b[j]), the sum from
  // k = 0 up, starting at 0.0, the bias added last.
  auto camada = [n](const double* w, const double* b, int linhas, int colunas, const double* xs,
                    double* ys) {
    for (int j = 0; j < linhas; ++j) {
      double* y = ys + static_cast<std::size_t>(j) * n;
      std::fill(y, y + n, 0.0);
      for (int k = 0; k < colunas; ++k) {
        const double peso = w[j * colunas + k];
        const double* xk = xs + static_cast<std::size_t>(k) * n;
        for (std::size_t p = 0; p < n; ++p) y[p] = peso * xk[p] + y[p];
      }
      for (std::size_t p = 0; p < n; ++p) y[p] = TansigElemento(y[p] + b[j]);
    }
  };
  camada(v + r.w1, v + r.b1, r.s1, 3, pn, a1);
  camada(v + r.w2, v + r.b2, r.s2, r.s1, a1, a2);

  double* y = saida.data();
  std::fill(y, y + n, 0.0);
  for (int k = 0; k < r.s2; ++k) {
    const double peso = v[r.w3 + static_cast<std::size_t>(k)];
    const double* xk = a2 + static_cast<std::size_t>(k) * n;
    for (std::size_t p = 0; p < n; ++p) y[p] = peso * xk[p] + y[p];
  }
  // The linear output, scaled back as postmnmx does.
  for (std::size_t p = 0; p < n; ++p) y[p] = ((y[p] + r.b3 + 1.0) * 0.5) * r.faixat + r.mint;
  for (std::size_t p = 0; p < n; ++p) ExigirFinito(y[p]);
}

double AvaliadorCompilado::Avaliar(int rede, double latitude, double longitude,
                                   double altitude) const {
  double saida = 0.0;
  AvaliarBloco(rede, {{&latitude, 1}, {&longitude, 1}, {&altitude, 1}}, {&saida, 1});
  return saida;
}

}  // namespace tormalis
