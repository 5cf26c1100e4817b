// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitura/Proveniencia.h"

#include <utility>

#include "base/Cp1252.h"
#include "leitura/TextoVersao.h"

namespace tormalis {

ProvenienciaSaida ProvenienciaDaPasta(const std::string& pastaDados) {
  // The identity is computed first because its checksum is passed to IncertezaDaPasta to tie the
  // intervals to this set.
  IdentidadeRedes redes = IdentificarRedes(pastaDados);
  IncertezaRedes incerteza = IncertezaDaPasta(pastaDados, redes.soma);
  // Braced in field order: redes, versao, incerteza.
  return {std::move(redes), VersaoPrograma(), std::move(incerteza)};
}

LinhaCsv ColunasProveniencia() {
  // The order here must match CamposProveniencia field for field.
  return {"conjunto_redes", "demonstracao_redes", "sha256_redes", "versao_tormalis"};
}

LinhaCsv CamposProveniencia(const ProvenienciaSaida& p) {
  // The name and the demonstration text are Windows-1252 and are converted to UTF-8 for the CSV;
  // the checksum and the version are passed unchanged.
  return {Cp1252ParaUtf8(p.redes.nome), Cp1252ParaUtf8(p.redes.TextoDemonstracao()), p.redes.soma, p.versao};
}

std::string LinhaProveniencia(const ProvenienciaSaida& p) {
  return TextoRedes(p.redes) + " \xB7 Tormalis RS " + p.versao;
}

// Three outcomes: no folder gives "nenhum"; a set without a name gives its Descricao; a named set
// gives its name and short checksum, plus the warning when it is a demonstration set.
std::string LinhaAjudaRedes(const LocalizacaoDados& dados) {
  const std::string inicio = "Conjunto de redes carregado: ";
  if (!dados.encontrada) return inicio + "nenhum (pasta Dados n\xE3o encontrada).";
  const IdentidadeRedes id = IdentificarRedes(dados.pasta.ComSeparador());
  if (id.nome.empty()) return inicio + id.Descricao() + ".";
  std::string linha = inicio + id.nome + " (sha256 " + id.SomaCurta() + ")";
  if (id.demonstracao)
    linha += " \x97 conjunto de demonstra\xE7\xE3o; os valores n\xE3o s\xE3o os das redes da pesquisa";
  return linha + ".";
}

}  // namespace tormalis
