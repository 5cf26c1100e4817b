// SPDX-License-Identifier: GPL-3.0-or-later
#include "chuvas/Chuvas.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "base/GravacaoAtomica.h"
#include "base/MotivoSistema.h"
#include "base/TextoEcoado.h"

namespace tormalis {
namespace {

// One pass over the series: each piece the reader yields goes to the monthly summary for rain and
// coverage and to the storm separator, whose callback counts every finished storm, adds it to the
// summary and appends its line to the eventos text.
ResultadoChuvas Calcular(std::istream& entrada, const OpcoesChuvas& opcoes, bool ordenar) {
  ResultadoChuvas r;
  r.resumo = ResumoChuvas(opcoes.fuso);
  r.eventos = CabecalhoEventos(opcoes.formato);
  r.ordenada = ordenar;
  LeitorSerie leitor(entrada, opcoes.serie, ordenar);
  SeparadorTormentas separador(opcoes.separacao, opcoes.erosiva, [&](const Tormenta& t) {
    ++r.tormentas;
    if (t.erosiva) ++r.erosivas;
    r.resumo.Receber(t);
    r.eventos += LinhaEvento(t, opcoes.fuso, opcoes.formato);
  });
  Trecho trecho;
  while (leitor.Proximo(trecho)) {
    r.resumo.Receber(trecho);
    separador.Receber(trecho);
  }
  // Closes the storm still open when the series ends; without it that last storm would be missing
  // from the counts, the months and eventos.csv.
  separador.Terminar();
  r.linhas = leitor.Linhas();
  // The step is only meaningful for interval series; breakpoint series report 0.
  r.passo = opcoes.serie.formato == FormatoSerie::Intervalos ? leitor.Passo() : 0;
  if (r.linhas == 0) throw Erro("A s\xE9rie de chuva n\xE3o tem nenhuma linha de dados.");
  return r;
}

}  // namespace

// The first read streams the rows in file order. At the first row older than the one before it,
// LeitorSerie throws EForaDeOrdem and the partial result is dropped. abrir is then called a second
// time for a fresh stream, which is read sorted in memory.
ResultadoChuvas CalcularChuvas(const AbrirSerie& abrir, const OpcoesChuvas& opcoes) {
  try {
    auto entrada = abrir();
    return Calcular(*entrada, opcoes, false);
  } catch (const EForaDeOrdem&) {
    // Rows in any order: read again, sorted in memory.
    auto entrada = abrir();
    return Calcular(*entrada, opcoes, true);
  }
}

ResultadoChuvas CalcularChuvasArquivo(const std::string& caminho, const OpcoesChuvas& opcoes) {
  return CalcularChuvas(
      [&]() -> std::unique_ptr<std::istream> {
        std::error_code erro;
        // The error_code overload keeps a missing path from throwing here; the open below reports
        // it.
        if (std::filesystem::is_directory(caminho, erro))
          throw Erro("N\xE3o foi poss\xEDvel ler \"" + TextoEcoadoUtf8(caminho) + "\": \xE9 uma pasta.");
        auto arquivo = std::make_unique<std::ifstream>(caminho, std::ios::binary);
        if (!*arquivo)
          throw Erro("N\xE3o foi poss\xEDvel ler \"" + TextoEcoadoUtf8(caminho) +
                     "\": " + MotivoSistema(errno) + ".");
        return arquivo;
      },
      opcoes);
}

std::vector<std::string> ArquivosChuvas(const std::string& pasta) {
  std::vector<std::string> caminhos;
  for (const char* nome : {"eventos.csv", "meses.csv", "anos.csv", "medias.csv"})
    caminhos.push_back((std::filesystem::path(pasta) / nome).string());
  return caminhos;
}

std::vector<std::string> GravarChuvas(const std::string& pasta, const ResultadoChuvas& r,
                                      const OpcoesChuvas& opcoes) {
  const auto caminhos = ArquivosChuvas(pasta);
  // The files are written one after another: if a later one fails, the earlier ones stay in place.
  GravarArquivoAtomico(caminhos[0], r.eventos);
  GravarArquivoAtomico(caminhos[1], TextoMeses(r.resumo, opcoes.formato));
  GravarArquivoAtomico(caminhos[2], TextoAnos(r.resumo, opcoes.coberturaMinima, opcoes.formato));
  GravarArquivoAtomico(caminhos[3], TextoMedias(r.resumo.Medias(opcoes.coberturaMinima), opcoes.formato));
  return caminhos;
}

}  // namespace tormalis
