// SPDX-License-Identifier: GPL-3.0-or-later
#include "chuvas/SerieChuva.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Cp1252.h"
#include "base/Texto.h"
#include "base/TextoEcoado.h"
#include "leitura/Csv.h"

namespace tormalis {
namespace {

// Read 64 KiB at a time: small enough to cost nothing for a short file.
constexpr std::size_t kBloco = 1 << 16;
// A line longer than this is no row of a series: it is refused instead of
// growing the buffer without end.
constexpr std::size_t kMaximoLinha = 1 << 20;
// A depth beyond this in one row is no rain a gauge records.
constexpr double kMaximoMm = 10000.0;
// Rows read ahead to find the step.
constexpr std::size_t kLinhasPasso = 1000;

std::string Ecoado(std::string_view texto) {
  return Utf8Valido(texto) ? TextoEcoadoUtf8(texto) : TextoEcoado(texto);
}

std::string NaLinha(std::size_t linha) { return "Linha " + std::to_string(linha) + ": "; }

// The line ends of a block as LeitorCsv counts them: LF, CR LF, a CR alone.
std::size_t FinsDeLinha(std::string_view bloco) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < bloco.size(); ++i)
    if (bloco[i] == '\n' || (bloco[i] == '\r' && (i + 1 == bloco.size() || bloco[i + 1] != '\n'))) ++n;
  return n;
}

}  // namespace

// The records of the file, a block of whole lines at a time through the
// one CSV reader.
class LinhasSerie {
 public:
  explicit LinhasSerie(std::istream& entrada) : entrada_(entrada) {}

  // The next row with its fields read; false at the end.
  bool Proxima(LinhaSerie& saida) {
    RegistroCsv registro;
    for (;;) {
      while (!leitor_ || !leitor_->Proximo(registro)) {
        if (!ProximoBloco()) return false;
      }
      registro.linha += deslocamento_;
      if (!registro.erro.empty()) throw Erro(NaLinha(registro.linha) + registro.erro);
      if (Ler(registro, saida)) return true;
    }
  }

 private:
  bool ProximoBloco() {
    if (leitor_) {
      deslocamento_ += FinsDeLinha(bloco_);
      leitor_.reset();
    }
    bloco_.clear();
    std::size_t corte = std::string::npos;
    for (;;) {
      if (!fim_) {
        const std::size_t tinha = resto_.size();
        resto_.resize(tinha + kBloco);
        entrada_.read(resto_.data() + tinha, static_cast<std::streamsize>(kBloco));
        resto_.resize(tinha + static_cast<std::size_t>(entrada_.gcount()));
        if (entrada_.bad()) throw Erro("N\xE3o foi poss\xEDvel ler a s\xE9rie de chuva.");
        if (!entrada_) fim_ = true;
      }
      if (fim_) {
        corte = resto_.size();
        break;
      }
      corte = resto_.find_last_of('\n');
      if (corte == std::string::npos) {
        corte = resto_.find_last_of('\r');
        // A CR at the very end may be the first half of a CR LF.
        if (corte + 1 == resto_.size()) corte = std::string::npos;
      }
      if (corte != std::string::npos) {
        ++corte;
        break;
      }
      if (resto_.size() > kMaximoLinha)
        throw Erro(NaLinha(deslocamento_ + 1) +
                   "a linha passa de 1 MiB; isto n\xE3o \xE9 uma s\xE9rie de chuva.");
    }
    if (corte == 0) return false;
    bloco_.assign(resto_, 0, corte);
    resto_.erase(0, corte);
    if (!separador_) {
      // Two columns: a ";" on the first line is the separator, and the
      // decimal comma goes with it; else ",".
      const std::string_view primeira = std::string_view(bloco_).substr(0, bloco_.find_first_of("\r\n"));
      separador_ = primeira.find(';') != std::string_view::npos ? ';' : ',';
    }
    OpcoesCsv opcoes;
    opcoes.separador = separador_;
    leitor_.emplace(bloco_, opcoes);
    return true;
  }

  // The row's time and depth; false for the header.
  bool Ler(const RegistroCsv& registro, LinhaSerie& saida) {
    const bool primeira = primeiro_;
    primeiro_ = false;
    const auto& campos = registro.campos;
    saida.linha = registro.linha;
    const auto tempo = campos.empty() ? std::nullopt : LerDataHora(campos[0]);
    if (!tempo) {
      if (primeira) return false;  // the header
      throw Erro(NaLinha(registro.linha) + "data e hora inv\xE1lida: \"" +
                 Ecoado(campos.empty() ? std::string() : campos[0]) +
                 "\" (use aaaa-mm-dd hh:mm ou dd/mm/aaaa hh:mm).");
    }
    if (campos.size() != 2)
      throw Erro(NaLinha(registro.linha) + "esperadas 2 colunas (data e hora, chuva em mm), h\xE1 " +
                 std::to_string(campos.size()) + ".");
    saida.tempo = *tempo;
    std::string texto(Aparar(campos[1]));
    saida.vazia = texto.empty();
    saida.mm = 0.0;
    if (saida.vazia) return true;
    std::replace(texto.begin(), texto.end(), ',', '.');
    double valor = 0.0;
    const auto [fim, codigo] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (codigo != std::errc() || fim != texto.data() + texto.size() || !std::isfinite(valor))
      throw Erro(NaLinha(registro.linha) + "a chuva \"" + Ecoado(campos[1]) + "\" n\xE3o \xE9 um n\xFAmero.");
    if (valor < 0.0)
      throw Erro(NaLinha(registro.linha) + "a chuva \"" + Ecoado(campos[1]) + "\" \xE9 negativa.");
    if (valor > kMaximoMm)
      throw Erro(NaLinha(registro.linha) + "a chuva \"" + Ecoado(campos[1]) +
                 "\" passa de 10000 mm, o que nenhum pluvi\xF3grafo registra.");
    saida.mm = valor + 0.0;  // no negative zero
    return true;
  }

  std::istream& entrada_;
  std::string resto_;
  std::string bloco_;
  std::optional<LeitorCsv> leitor_;
  std::size_t deslocamento_ = 0;
  char separador_ = 0;
  bool fim_ = false;
  bool primeiro_ = true;
};

LeitorSerie::LeitorSerie(std::istream& entrada, OpcoesSerie opcoes, bool ordenar)
    : fonte_(std::make_unique<LinhasSerie>(entrada)), opcoes_(opcoes), ordenar_(ordenar) {
  if (opcoes_.passo != 0 && std::find(std::begin(kPassosAceitos), std::end(kPassosAceitos), opcoes_.passo) ==
                                std::end(kPassosAceitos))
    throw Erro("O passo de " + std::to_string(opcoes_.passo) +
               " minutos n\xE3o \xE9 um dos aceitos (1, 5, 10, 15 ou 30).");
  passo_ = opcoes_.passo;
}

LeitorSerie::~LeitorSerie() = default;

bool LeitorSerie::ProximaLinha(LinhaSerie& linha) {
  if (posEspera_ < espera_.size()) {
    linha = espera_[posEspera_++];
    return true;
  }
  return LerLinha(linha);
}

bool LeitorSerie::LerLinha(LinhaSerie& linha) {
  if (ordenar_) {
    if (!ordenou_) {
      ordenou_ = true;
      LinhaSerie l;
      while (fonte_->Proxima(l))
        ordenadas_.push_back({l.tempo, l.mm, static_cast<uint32_t>(l.linha), l.vazia});
      // By time, then by line: the order is total, so no stable sort's
      // buffer is needed.
      std::sort(ordenadas_.begin(), ordenadas_.end(), [](const LinhaOrdenada& a, const LinhaOrdenada& b) {
        return a.tempo != b.tempo ? a.tempo < b.tempo : a.linha < b.linha;
      });
      for (std::size_t i = 1; i < ordenadas_.size(); ++i)
        if (ordenadas_[i].tempo == ordenadas_[i - 1].tempo)
          throw Erro(NaLinha(ordenadas_[i].linha) + "a data e hora " + TextoDataHora(ordenadas_[i].tempo) +
                     " repete a da linha " + std::to_string(ordenadas_[i - 1].linha) + ".");
    }
    if (posOrdenada_ >= ordenadas_.size()) return false;
    const LinhaOrdenada& o = ordenadas_[posOrdenada_++];
    linha = LinhaSerie{o.linha, o.tempo, o.mm, o.vazia};
    ++linhas_;
    return true;
  }
  if (!fonte_->Proxima(linha)) return false;
  ++linhas_;
  if (ultimaLida_ && linha.tempo < ultimoTempo_) throw EForaDeOrdem(NaLinha(linha.linha) + "fora de ordem.");
  if (ultimaLida_ && linha.tempo == ultimoTempo_)
    throw Erro(NaLinha(linha.linha) + "a data e hora " + TextoDataHora(linha.tempo) + " repete a da linha " +
               std::to_string(ultimaLinha_) + ".");
  ultimaLida_ = true;
  ultimoTempo_ = linha.tempo;
  ultimaLinha_ = linha.linha;
  return true;
}

void LeitorSerie::DetectarPasso() {
  LinhaSerie linha;
  while (espera_.size() < kLinhasPasso && LerLinha(linha)) espera_.push_back(linha);
  posEspera_ = 0;
  Minuto menor = 0;
  for (std::size_t i = 1; i < espera_.size(); ++i) {
    const Minuto d = espera_[i].tempo - espera_[i - 1].tempo;
    if (d > 0 && (menor == 0 || d < menor)) menor = d;
  }
  if (espera_.empty()) throw Erro("A s\xE9rie de chuva n\xE3o tem nenhuma linha de dados.");
  if (menor == 0)
    throw Erro("N\xE3o h\xE1 linhas bastantes para descobrir o passo da s\xE9rie; indique-o com --passo.");
  if (std::find(std::begin(kPassosAceitos), std::end(kPassosAceitos), menor) == std::end(kPassosAceitos))
    throw Erro("O menor intervalo entre as linhas \xE9 de " + std::to_string(menor) +
               " minutos, que n\xE3o \xE9 um dos passos aceitos (1, 5, 10, 15 ou 30); "
               "indique o passo com --passo.");
  passo_ = static_cast<int>(menor);
}

bool LeitorSerie::Proximo(Trecho& trecho) {
  if (temPendente_) {
    trecho = pendente_;
    temPendente_ = false;
    return true;
  }
  const bool intervalos = opcoes_.formato == FormatoSerie::Intervalos;
  if (!iniciado_) {
    iniciado_ = true;
    if (intervalos && passo_ == 0) DetectarPasso();
  }
  LinhaSerie linha;
  for (;;) {
    if (!ProximaLinha(linha)) return false;
    if (intervalos) {
      const Minuto inicio = opcoes_.inicioDoIntervalo ? linha.tempo : linha.tempo - passo_;
      Trecho deLinha{inicio, inicio + passo_, linha.mm, linha.vazia};
      if (!temAnterior_) {
        temAnterior_ = true;
        inicioSerie_ = inicio;
      } else {
        const Minuto salto = linha.tempo - anterior_.tempo;
        if (salto % passo_ != 0)
          throw Erro(NaLinha(linha.linha) + "a hora " + TextoDataHora(linha.tempo) +
                     " est\xE1 fora do passo de " + std::to_string(passo_) + " minutos (linha " +
                     std::to_string(anterior_.linha) + ": " + TextoDataHora(anterior_.tempo) + ").");
        if (inicio > fimAnterior_) {
          // Rows that are not there: dry when the logger leaves dry
          // intervals out, else time without a record.
          trecho = Trecho{fimAnterior_, inicio, 0.0, !opcoes_.zerosOmitidos};
          pendente_ = deLinha;
          temPendente_ = true;
          anterior_ = linha;
          fimAnterior_ = deLinha.fim;
          return true;
        }
      }
      anterior_ = linha;
      fimAnterior_ = deLinha.fim;
      trecho = deLinha;
      return true;
    }
    // Breakpoints: the rain between two rows fell evenly between them.
    if (linha.vazia) throw Erro(NaLinha(linha.linha) + "falta a chuva acumulada.");
    if (!temAnterior_) {
      temAnterior_ = true;
      anterior_ = linha;
      inicioSerie_ = linha.tempo;
      continue;
    }
    double mm = linha.mm - anterior_.mm;
    if (mm < 0.0) {
      // A new chart starts again from zero; any other fall is a fault.
      if (linha.mm != 0.0 && mm < -1e-9)
        throw Erro(NaLinha(linha.linha) + "a chuva acumulada cai de " + std::to_string(anterior_.mm) +
                   " para " + std::to_string(linha.mm) + " mm (linha " + std::to_string(anterior_.linha) +
                   "); s\xF3 pode voltar a zero, no in\xED"
                   "cio de uma nova folha.");
      mm = 0.0;
    }
    trecho = Trecho{anterior_.tempo, linha.tempo, mm, false};
    anterior_ = linha;
    return true;
  }
}

}  // namespace tormalis
