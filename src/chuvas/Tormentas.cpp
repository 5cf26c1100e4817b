// SPDX-License-Identifier: GPL-3.0-or-later
#include "chuvas/Tormentas.h"

#include <algorithm>

namespace tormalis {
namespace {

constexpr Minuto kSeisHoras = 360;

// The rain of the pieces before tempo.
class Acumulado {
 public:
  explicit Acumulado(const std::vector<Trecho>& chuvas) : chuvas_(chuvas), soma_(chuvas.size() + 1, 0.0) {
    for (std::size_t i = 0; i < chuvas.size(); ++i) soma_[i + 1] = soma_[i] + chuvas[i].mm;
  }
  double Ate(double tempo) const {
    // The first piece that ends after tempo.
    const auto it = std::upper_bound(chuvas_.begin(), chuvas_.end(), tempo, [](double t, const Trecho& c) {
      return t < static_cast<double>(c.fim);
    });
    const std::size_t i = static_cast<std::size_t>(it - chuvas_.begin());
    if (i == chuvas_.size()) return soma_.back();
    const Trecho& c = chuvas_[i];
    if (tempo <= static_cast<double>(c.inicio)) return soma_[i];
    return soma_[i] + c.mm * (tempo - static_cast<double>(c.inicio)) / static_cast<double>(c.fim - c.inicio);
  }

 private:
  const std::vector<Trecho>& chuvas_;
  std::vector<double> soma_;
};

}  // namespace

double MaiorChuvaEmJanela(const std::vector<Trecho>& chuvas, Minuto minutos) {
  // The depth in a window moves linearly between the times when one of its
  // ends meets a piece's edge: the largest is at one of them.
  const Acumulado acumulado(chuvas);
  const double w = static_cast<double>(minutos);
  double maior = 0.0;
  for (const Trecho& c : chuvas) {
    for (double a : {static_cast<double>(c.inicio), static_cast<double>(c.fim) - w,
                     static_cast<double>(c.inicio) - w, static_cast<double>(c.fim)})
      maior = std::max(maior, acumulado.Ate(a + w) - acumulado.Ate(a));
  }
  return maior;
}

Tormenta MedirTormenta(const std::vector<Trecho>& chuvas, RegraErosiva erosiva) {
  Tormenta t;
  if (chuvas.empty()) return t;
  t.inicio = chuvas.front().inicio;
  t.fim = chuvas.back().fim;
  for (const Trecho& c : chuvas) {
    t.mm += c.mm;
    const double intensidade = c.mm * 60.0 / static_cast<double>(c.fim - c.inicio);
    for (int e = 0; e < kNumEquacoes; ++e) {
      const double energia = EnergiaUnitaria(static_cast<EquacaoEnergia>(e), intensidade) * c.mm;
      t.energia[static_cast<std::size_t>(e)].ec += energia;
      if (intensidade > kIntensidadeKe25 + 1e-9) t.energia[static_cast<std::size_t>(e)].ke25 += energia;
    }
  }
  t.max15 = MaiorChuvaEmJanela(chuvas, 15);
  t.max30 = MaiorChuvaEmJanela(chuvas, 30);
  t.i15 = 4.0 * t.max15;
  t.i30 = 2.0 * t.max30;
  for (EnergiaTormenta& e : t.energia) e.ei30 = e.ec * t.i30;
  switch (erosiva) {
    case RegraErosiva::Cabeda:
      t.erosiva = t.mm >= 10.0 - kToleranciaMm || t.max15 >= 6.0 - kToleranciaMm;
      break;
    case RegraErosiva::Wischmeier:
      t.erosiva = t.mm >= 12.7 - kToleranciaMm || t.max15 >= 6.35 - kToleranciaMm;
      break;
    case RegraErosiva::Todas: t.erosiva = true; break;
  }
  return t;
}

SeparadorTormentas::SeparadorTormentas(RegraSeparacao separacao, RegraErosiva erosiva, Receptor receptor)
    : limite_(separacao == RegraSeparacao::Seca           ? 0.0
              : separacao == RegraSeparacao::SeisHoras1mm ? 1.0
                                                          : 1.27),
      erosiva_(erosiva),
      receptor_(std::move(receptor)) {}

void SeparadorTormentas::Fechar() {
  // The drizzle held in the six hours after the last rain (less than the
  // limit) ends the storm with it: a storm's tail is not cut into storms
  // of its own.
  tormenta_.insert(tormenta_.end(), espera_.begin(), espera_.end());
  espera_.clear();
  somaEspera_ = 0.0;
  if (!tormenta_.empty()) receptor_(MedirTormenta(tormenta_, erosiva_));
  tormenta_.clear();
}

void SeparadorTormentas::Chuva(const Trecho& c) {
  if (tormenta_.empty()) {
    tormenta_.push_back(c);
    return;
  }
  const Minuto fimJanela = tormenta_.back().fim + kSeisHoras;
  if (c.inicio >= fimJanela) {
    // Six hours passed after the last rain with less than the limit.
    Fechar();
    Chuva(c);
    return;
  }
  // The part of the piece inside the six hours.
  const double dentro = c.fim <= fimJanela ? c.mm
                                           : c.mm * static_cast<double>(fimJanela - c.inicio) /
                                                 static_cast<double>(c.fim - c.inicio);
  somaEspera_ += dentro;
  espera_.push_back(c);
  const bool continua = limite_ == 0.0 ? somaEspera_ > 0.0 : somaEspera_ >= limite_ - kToleranciaMm;
  if (continua) {
    tormenta_.insert(tormenta_.end(), espera_.begin(), espera_.end());
    espera_.clear();
    somaEspera_ = 0.0;
  } else if (c.fim > fimJanela) {
    // The window closed within this piece with less than the limit.
    Fechar();
  }
}

void SeparadorTormentas::Receber(const Trecho& trecho) {
  if (trecho.falta) {
    Terminar();
    return;
  }
  if (trecho.mm > 0.0) Chuva(trecho);
  conhecido_ = trecho.fim;
  // Six hours known to have passed with less than the limit end the storm
  // now, so that nothing is held longer than that.
  if (!tormenta_.empty() && conhecido_ >= tormenta_.back().fim + kSeisHoras) Fechar();
}

void SeparadorTormentas::Terminar() { Fechar(); }

}  // namespace tormalis
