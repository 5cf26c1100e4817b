// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Erosivity measured from a rainfall series: the series read as a stream,
// cut into storms, and gathered by month and year.
#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "chuvas/Fuso.h"
#include "chuvas/ResumoChuvas.h"
#include "chuvas/SerieChuva.h"
#include "chuvas/Tormentas.h"
#include "leitura/Csv.h"

namespace tormalis {

struct OpcoesChuvas {
  OpcoesSerie serie;
  // The rules of the state's pluviograph studies (Cabeda, 1976).
  RegraSeparacao separacao = RegraSeparacao::SeisHoras1mm;
  RegraErosiva erosiva = RegraErosiva::Cabeda;
  Fuso fuso;
  double coberturaMinima = 90.0;  // per cent of a month with records
  FormatoCsv formato;
};

struct ResultadoChuvas {
  std::string eventos;  // the whole eventos.csv
  ResumoChuvas resumo;
  std::size_t linhas = 0;
  int passo = 0;  // 0 for breakpoints
  std::size_t tormentas = 0;
  std::size_t erosivas = 0;
  bool ordenada = false;  // the rows had to be sorted
};

// Opens the series from its start; called again when the rows turn out not
// to be in order, to read them sorted.
using AbrirSerie = std::function<std::unique_ptr<std::istream>()>;

ResultadoChuvas CalcularChuvas(const AbrirSerie& abrir, const OpcoesChuvas& opcoes);

// The series in a file (UTF-8 path); Erro naming it when it cannot be read.
ResultadoChuvas CalcularChuvasArquivo(const std::string& caminho, const OpcoesChuvas& opcoes);

// The files written into pasta, each whole or not at all: eventos.csv,
// meses.csv, anos.csv, medias.csv. Returns their paths.
std::vector<std::string> GravarChuvas(const std::string& pasta, const ResultadoChuvas& r,
                                      const OpcoesChuvas& opcoes);

// The names of the files GravarChuvas writes.
std::vector<std::string> ArquivosChuvas(const std::string& pasta);

}  // namespace tormalis
