// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OpcoesComuns.h"

#include "leitura/Coordenadas.h"

namespace tormalis {

const Opcao& OpcaoDados() {
  // Each accessor builds its table once, on the first call, and hands back the same object on
  // every later call, so the reference stays valid.
  static const Opcao opcao{
      "--dados", "", "PASTA",
      "pasta de dados (padr\xC3\xA3o: a vari\xC3\xA1vel TORMALIS_DADOS, sen\xC3\xA3o Dados\n"
      "ao lado do programa, sen\xC3\xA3o a pasta instalada)"};
  return opcao;
}

const Opcao& OpcaoQuieto() {
  static const Opcao opcao{"-q", "--quieto", "", "sem barra de progresso nem resumo"};
  return opcao;
}

const std::vector<Opcao>& OpcoesLugar() {
  // --lat and --lon carry no help of their own; the text on --alt covers the whole point.
  static const std::vector<Opcao> opcoes = {{"--municipio", "", "NOME",
                                             "um munic\xC3\xAD"
                                             "pio da lista, como em \"tormalis municipio\""},
                                            {"--lat", "", "LATITUDE", ""},
                                            {"--lon", "", "LONGITUDE", ""},
                                            {"--alt", "", "METROS", "um ponto, como em \"tormalis ponto\""}};
  return opcoes;
}

std::vector<Opcao> JuntarOpcoes(std::initializer_list<std::vector<Opcao>> partes) {
  std::vector<Opcao> opcoes;
  // Rows are appended in the order given, with no check for an option repeated between tables.
  for (const auto& parte : partes) opcoes.insert(opcoes.end(), parte.begin(), parte.end());
  return opcoes;
}

bool PedePonto(const Argumentos& a) {
  // Any one of --lat, --lon or --alt makes a point; equal flags mean both kinds were given or
  // neither was.
  const bool porPonto = a.Tem("--lat") || a.Tem("--lon") || a.Tem("--alt");
  if (a.Tem("--municipio") == porPonto) throw EUso("Use --municipio ou --lat e --lon, um dos dois.");
  return porPonto;
}

LugarPedido LerLugar(const Argumentos& a, bool porPonto) {
  LugarPedido lugar;
  lugar.porPonto = porPonto;
  if (porPonto) {
    lugar.latitude = a.Exigir("--lat");
    lugar.longitude = a.Exigir("--lon");
    if (auto texto = a.Valor("--alt")) lugar.altitude = LerAltitude(*texto);
  } else {
    // For a municipality the name is required here and kept in lugar.municipio as typed.
    lugar.municipio = a.Exigir("--municipio");
  }
  return lugar;
}

}  // namespace tormalis
