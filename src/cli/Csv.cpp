#include "cli/Csv.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <iterator>

#include "model/Cp1252.h"
#include "model/Erros.h"
#include "model/ImagemArquivo.h"

namespace tormalis {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::array<char, 4> kSeparadores = {',', ';', '\t', '|'};

bool Vazia(const LinhaCsv& linha) {
  for (const std::string& campo : linha)
    if (campo.find_first_not_of(" \t\r") != std::string::npos) return false;
  return true;
}

// One pass over the text, field by field.
class Leitor {
 public:
  Leitor(std::string_view texto, char separador) : texto_(texto), separador_(separador) {}

  std::vector<LinhaCsv> Linhas() {
    for (std::size_t i = 0; i < texto_.size(); ++i) {
      const char c = texto_[i];
      if (citado_) {
        if (c != '"') campo_ += c;
        else if (i + 1 < texto_.size() && texto_[i + 1] == '"') campo_ += '"', ++i;
        else citado_ = false;
      } else if (c == '"' && campo_.empty() && !foiCitado_) {
        citado_ = foiCitado_ = true;
      } else if (c == separador_) {
        FecharCampo();
      } else if (c == '\n' || (c == '\r' && (i + 1 == texto_.size() || texto_[i + 1] == '\n'))) {
        if (c == '\r') ++i;
        FecharLinha();
      } else {
        campo_ += c;
      }
    }
    FecharLinha();
    return std::move(linhas_);
  }

 private:
  void FecharCampo() {
    linha_.push_back(std::move(campo_));
    campo_.clear();
    foiCitado_ = false;
  }
  void FecharLinha() {
    FecharCampo();
    if (!Vazia(linha_)) linhas_.push_back(std::move(linha_));
    linha_.clear();
  }

  std::string_view texto_;
  char separador_;
  bool citado_ = false, foiCitado_ = false;
  std::string campo_;
  LinhaCsv linha_;
  std::vector<LinhaCsv> linhas_;
};

}  // namespace

char DetectarSeparador(std::string_view primeiraLinha) {
  std::array<int, kSeparadores.size()> contagem{};
  bool citado = false;
  for (std::size_t i = 0; i < primeiraLinha.size(); ++i) {
    const char c = primeiraLinha[i];
    const bool inicioCampo = i == 0 || std::find(kSeparadores.begin(), kSeparadores.end(),
                                                 primeiraLinha[i - 1]) != kSeparadores.end();
    if (c == '"' && (citado || inicioCampo))
      citado = !citado;
    else if (!citado)
      for (std::size_t s = 0; s < kSeparadores.size(); ++s) contagem[s] += c == kSeparadores[s];
  }
  std::size_t melhor = 0;
  for (std::size_t s = 1; s < kSeparadores.size(); ++s)
    if (contagem[s] > contagem[melhor]) melhor = s;
  return kSeparadores[melhor];
}

std::vector<LinhaCsv> LerTextoCsv(std::string_view texto) {
  if (texto.substr(0, kBom.size()) == kBom) texto.remove_prefix(kBom.size());
  return Leitor(texto, DetectarSeparador(texto.substr(0, texto.find('\n')))).Linhas();
}

std::vector<LinhaCsv> LerCsv(const std::string& caminho) {
  if (caminho != "-") {
    try {
      return LerTextoCsv(LerImagemArquivo(caminho));
    } catch (const EEntradaSaida& e) {
      throw Erro("N\xE3o foi poss\xEDvel ler \"" + Utf8ParaCp1252(caminho) + "\" (erro " +
                 std::to_string(e.Codigo()) + " do sistema).");
    }
  }
  const std::string entrada(std::istreambuf_iterator<char>(std::cin), {});
  return LerTextoCsv(entrada);
}

std::string FormatarLinhaCsv(const LinhaCsv& campos) {
  std::string linha;
  for (std::size_t i = 0; i < campos.size(); ++i) {
    if (i) linha += ',';
    const std::string& campo = campos[i];
    if (campo.find_first_of(",\"\r\n") == std::string::npos) {
      linha += campo;
      continue;
    }
    linha += '"';
    for (char c : campo) linha += c == '"' ? std::string("\"\"") : std::string(1, c);
    linha += '"';
  }
  return linha;
}

}  // namespace tormalis
