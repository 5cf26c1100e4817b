// SPDX-License-Identifier: GPL-3.0-or-later
#include "chuvas/ResumoChuvas.h"

#include <algorithm>
#include <charconv>

#include "base/Cp1252.h"
#include "model/Bandas.h"

namespace tormalis {
namespace {

// Because the key is year × 12 + month − 1, key + 1 rolls December over to January of the next
// year: 2020 × 12 + 11 plus 1 is 2021 × 12 + 0.
Minuto InicioDoMes(int chave) { return MinutoDe({chave / 12, chave % 12 + 1, 1, 0, 0}); }

// Adding 0.0 turns −0.0 into 0.0 before printing. A small negative value that rounds to zero, such
// as −0.001 at 2 decimals, has the sign of its "-0.00" removed below.
std::string Fixo(double valor, int casas, const FormatoCsv& formato) {
  char texto[64];
  const auto r = std::to_chars(texto, texto + sizeof texto, valor + 0.0, std::chars_format::fixed, casas);
  std::string s(texto, r.ptr);
  // "-0.00" is zero.
  if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);
  return formato.Numero(s);
}

// Decimals of each quantity: energies to the millionth, EI30 to the ten-thousandth.
constexpr std::array<int, 4> kCasasGrandeza = {6, 6, 4, 4};

}  // namespace

int ChaveMes(Minuto local) {
  const DataCivil d = DataDe(local);
  return d.ano * 12 + d.mes - 1;
}

// A piece is split at local month ends. Each part adds its minutes to its month's coverage and a
// share of the rain in proportion to those minutes, so 4 mm from 23:50 to 00:10 across a month end
// gives 2 mm to each month. Pieces marked as missing add neither.
void ResumoChuvas::Receber(const Trecho& trecho) {
  if (trecho.falta) return;
  Minuto a = fuso_.Local(trecho.inicio);
  const Minuto b = fuso_.Local(trecho.fim);
  // A piece of zero length skips the loop, so the division below never sees a zero duration.
  const double duracao = static_cast<double>(b - a);
  while (a < b) {
    // The cached month is looked up again only when the part starts outside it; the first call
    // always does, because atual_ starts null. The pointer stays valid because inserting into a
    // std::map does not move its elements.
    if (!atual_ || a < inicioAtual_ || a >= fimAtual_) {
      chaveAtual_ = ChaveMes(a);
      inicioAtual_ = InicioDoMes(chaveAtual_);
      fimAtual_ = InicioDoMes(chaveAtual_ + 1);
      atual_ = &Mes(chaveAtual_);
    }
    const Minuto ate = std::min(b, fimAtual_);
    atual_->minutos += static_cast<double>(ate - a);
    if (trecho.mm > 0.0) atual_->chuva += trecho.mm * static_cast<double>(ate - a) / duracao;
    a = ate;
  }
}

// The whole storm goes to the month of its local start, even when it runs into the next month.
// Only the Foster and Wagner & Massambani energies are summed, in the order MesChuvas lists.
void ResumoChuvas::Receber(const Tormenta& t) {
  MesChuvas& mes = Mes(ChaveMes(fuso_.Local(t.inicio)));
  ++mes.tormentas;
  if (!t.erosiva) return;
  ++mes.erosivas;
  const auto& f = t.energia[static_cast<std::size_t>(EquacaoEnergia::Foster)];
  const auto& w = t.energia[static_cast<std::size_t>(EquacaoEnergia::WagnerMassambani)];
  mes.grandezas[0] += f.ke25;
  mes.grandezas[1] += w.ke25;
  mes.grandezas[2] += f.ei30;
  mes.grandezas[3] += w.ei30;
}

// Gaps are filled on a copy through operator[], which inserts an empty month; meses_ itself is
// left alone.
std::map<int, MesChuvas> ResumoChuvas::Meses() const {
  std::map<int, MesChuvas> meses = meses_;
  if (meses.empty()) return meses;
  const int ultimo = meses.rbegin()->first;
  for (int chave = meses.begin()->first; chave < ultimo; ++chave) meses[chave];
  return meses;
}

// February 2020 has 29 × 1440 = 41760 minutes, so 37584 recorded minutes give 90 per cent; the
// result is capped at 100.
double ResumoChuvas::Cobertura(int chave, const MesChuvas& mes) {
  const double total = DiasNoMes(chave / 12, chave % 12 + 1) * 1440.0;
  return std::min(100.0, 100.0 * mes.minutos / total);
}

// Reads meses_, not Meses(), so the filled-in empty months never count, even with a minimum of 0.
// The 1e-9 keeps a month exactly at the minimum from being dropped by rounding.
MediasChuvas ResumoChuvas::Medias(double coberturaMinima) const {
  MediasChuvas medias;
  for (const auto& [chave, mes] : meses_) {
    // A whole month may have no rain: its coverage says whether it counts.
    if (Cobertura(chave, mes) + 1e-9 < coberturaMinima) continue;
    const int m = chave % 12;
    // Counts, for each calendar month, the years that qualified.
    ++medias.anos[static_cast<std::size_t>(m)];
    for (int q = 0; q < 4; ++q)
      medias.tabela[static_cast<std::size_t>(IndiceBanda(m, q))] +=
          mes.grandezas[static_cast<std::size_t>(q)];
  }
  // Complete only if each of the 12 months has at least one year behind it.
  medias.completa = true;
  for (int m = 0; m < 12; ++m) {
    const int anos = medias.anos[static_cast<std::size_t>(m)];
    medias.completa = medias.completa && anos > 0;
    for (int q = 0; q < 4; ++q) {
      double& v = medias.tabela[static_cast<std::size_t>(IndiceBanda(m, q))];
      // Each sum becomes a mean over its own years. The annual row, period 12, gets the sum of the
      // twelve monthly means, and a month with no year adds 0 to it.
      if (anos > 0) v /= anos;
      medias.tabela[static_cast<std::size_t>(IndiceBanda(12, q))] += v;
    }
  }
  return medias;
}

// The column order must match the fields LinhaEvento writes: the times, depth and intensities,
// then three fields per equation in the order of t.energia, then the erosive flag.
std::string CabecalhoEventos(const FormatoCsv& formato) {
  return formato.Inicio() +
         formato.Linha({"inicio", "fim", "chuva_mm", "i15_mm_h", "i30_mm_h", "ec_f", "ei30_f", "ke25_f",
                        "ec_wm", "ei30_wm", "ke25_wm", "ec_bf", "ei30_bf", "ke25_bf", "erosiva"});
}

std::string LinhaEvento(const Tormenta& t, const Fuso& fuso, const FormatoCsv& formato) {
  LinhaCsv linha{TextoDataHora(fuso.Local(t.inicio)), TextoDataHora(fuso.Local(t.fim)),
                 Fixo(t.mm, 2, formato), Fixo(t.i15, 2, formato), Fixo(t.i30, 2, formato)};
  // The header's _f, _wm and _bf columns assume energia is ordered as EquacaoEnergia.
  for (const EnergiaTormenta& e : t.energia) {
    linha.push_back(Fixo(e.ec, 6, formato));
    linha.push_back(Fixo(e.ei30, 4, formato));
    linha.push_back(Fixo(e.ke25, 6, formato));
  }
  linha.emplace_back(t.erosiva ? "sim" : "n\xC3\xA3o");
  return formato.Linha(linha);
}

std::string TextoMeses(const ResumoChuvas& resumo, const FormatoCsv& formato) {
  std::string texto =
      formato.Inicio() + formato.Linha({"ano", "mes", "tormentas", "tormentas_erosivas", "chuva_mm", "ke25_f",
                                        "ke25_wm", "ei30_f", "ei30_wm", "cobertura_pct"});
  // Meses() includes the empty gap months, so each month from first to last gets a row.
  for (const auto& [chave, mes] : resumo.Meses()) {
    LinhaCsv linha{std::to_string(chave / 12), std::to_string(chave % 12 + 1), std::to_string(mes.tormentas),
                   std::to_string(mes.erosivas), Fixo(mes.chuva, 2, formato)};
    for (int q = 0; q < 4; ++q)
      linha.push_back(Fixo(mes.grandezas[static_cast<std::size_t>(q)],
                           kCasasGrandeza[static_cast<std::size_t>(q)], formato));
    linha.push_back(Fixo(ResumoChuvas::Cobertura(chave, mes), 2, formato));
    texto += formato.Linha(linha);
  }
  return texto;
}

std::string TextoAnos(const ResumoChuvas& resumo, double coberturaMinima, const FormatoCsv& formato) {
  std::string texto = formato.Inicio() +
                      formato.Linha({"ano", "tormentas", "tormentas_erosivas", "chuva_mm", "ke25_f",
                                     "ke25_wm", "ei30_f", "ei30_wm", "cobertura_pct", "meses_com_cobertura"});
  std::map<int, std::pair<MesChuvas, int>> anos;  // the year's sums and its months with coverage
  for (const auto& [chave, mes] : resumo.Meses()) {
    auto& [soma, completos] = anos[chave / 12];
    soma.tormentas += mes.tormentas;
    soma.erosivas += mes.erosivas;
    soma.chuva += mes.chuva;
    soma.minutos += mes.minutos;
    for (std::size_t q = 0; q < 4; ++q) soma.grandezas[q] += mes.grandezas[q];
    // Uses the same 1e-9 tolerance as Medias, so a year's count of covered months agrees with the
    // months the means use.
    if (ResumoChuvas::Cobertura(chave, mes) + 1e-9 >= coberturaMinima) ++completos;
  }
  for (const auto& [ano, dados] : anos) {
    const auto& [soma, completos] = dados;
    LinhaCsv linha{std::to_string(ano), std::to_string(soma.tormentas), std::to_string(soma.erosivas),
                   Fixo(soma.chuva, 2, formato)};
    for (std::size_t q = 0; q < 4; ++q) linha.push_back(Fixo(soma.grandezas[q], kCasasGrandeza[q], formato));
    // The year's true length in minutes, 527040 in a leap year, so coverage is a share of the
    // whole calendar year and a series that starts in July shows about half.
    const auto minutosAno =
        static_cast<double>(MinutoDe({ano + 1, 1, 1, 0, 0}) - MinutoDe({ano, 1, 1, 0, 0}));
    linha.push_back(Fixo(100.0 * soma.minutos / minutosAno, 2, formato));
    linha.push_back(std::to_string(completos));
    texto += formato.Linha(linha);
  }
  return texto;
}

std::string TextoMedias(const MediasChuvas& medias, const FormatoCsv& formato) {
  LinhaCsv cabecalho{"mes"};
  for (const Grandeza& g : Grandezas) cabecalho.emplace_back(g.coluna);
  cabecalho.emplace_back("anos");
  std::string texto = formato.Inicio() + formato.Linha(cabecalho);
  for (int periodo = 0; periodo < 13; ++periodo) {
    LinhaCsv linha{Cp1252ParaUtf8(NomesMeses[static_cast<std::size_t>(periodo)])};
    const bool anual = periodo == 12;
    // The annual row's count is the fewest years that any single month has.
    const int anos = anual ? *std::min_element(medias.anos.begin(), medias.anos.end())
                           : medias.anos[static_cast<std::size_t>(periodo)];
    // A mean of no year is no zero: it is left empty.
    const bool tem = anual ? medias.completa : anos > 0;
    for (std::size_t q = 0; q < 4; ++q)
      linha.push_back(
          tem ? Fixo(medias.tabela[static_cast<std::size_t>(IndiceBanda(periodo, static_cast<int>(q)))],
                     kCasasGrandeza[q], formato)
              : std::string());
    linha.push_back(std::to_string(anos));
    texto += formato.Linha(linha);
  }
  return texto;
}

// Like TextoMedias, but with three columns per quantity. The networks' value is always written,
// while the measured value and the difference stay empty for a period without years.
std::string TextoComparacao(const MediasChuvas& medias, const TabelaErosividade& redes,
                            const FormatoCsv& formato) {
  LinhaCsv cabecalho{"mes"};
  for (const Grandeza& g : Grandezas) {
    const std::string c = g.coluna;
    cabecalho.insert(cabecalho.end(), {c + "_medido", c + "_redes", c + "_dif_pct"});
  }
  cabecalho.emplace_back("anos");
  std::string texto = formato.Inicio() + formato.Linha(cabecalho);
  for (int periodo = 0; periodo < 13; ++periodo) {
    LinhaCsv linha{Cp1252ParaUtf8(NomesMeses[static_cast<std::size_t>(periodo)])};
    const bool anual = periodo == 12;
    const int anos = anual ? *std::min_element(medias.anos.begin(), medias.anos.end())
                           : medias.anos[static_cast<std::size_t>(periodo)];
    const bool tem = anual ? medias.completa : anos > 0;
    for (std::size_t q = 0; q < 4; ++q) {
      const auto i = static_cast<std::size_t>(IndiceBanda(periodo, static_cast<int>(q)));
      const double medido = medias.tabela[i];
      const double estimado = redes[i];
      linha.push_back(tem ? Fixo(medido, kCasasGrandeza[q], formato) : std::string());
      linha.push_back(Fixo(estimado, kCasasGrandeza[q], formato));
      // No difference is written without a positive estimate, which would divide by zero; a
      // measured 110 against 100 gives 10.0 per cent.
      linha.push_back(tem && estimado > 0.0 ? Fixo(100.0 * (medido - estimado) / estimado, 1, formato)
                                            : std::string());
    }
    linha.push_back(std::to_string(anos));
    texto += formato.Linha(linha);
  }
  return texto;
}

}  // namespace tormalis
