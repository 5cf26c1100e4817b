// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitura/TextoVersao.h"

#include "base/Cp1252.h"
#include "model/IdentidadeRedes.h"
#include "model/IncertezaRedes.h"

namespace tormalis {

namespace {

// Windows-1252 text; TextoVersao converts it to UTF-8 wherever it is used.
constexpr const char* kLicenca =
    "Licen\xE7"
    "a GPLv3+: GNU GPL vers\xE3o 3 ou posterior <https://gnu.org/licenses/gpl.html>.\n"
    "Software livre: voc\xEA pode alter\xE1-lo e redistribu\xED-lo. Sem garantia, na m\xE1xima\n"
    "extens\xE3o permitida em lei.\n";

}  // namespace

// The answer is UTF-8: the program's name and version pass unchanged, and each Windows-1252 piece
// is converted on its own. With no folder found it returns early with the places looked at and the
// licence, and has no set or uncertainty lines.
std::string TextoVersao(const std::string& programa, const OrigensDados& origens) {
  const LocalizacaoDados dados = LocalizarDados(origens);
  std::string texto = programa + " " + VersaoPrograma() + "\n";
  if (!dados.encontrada)
    return texto + Cp1252ParaUtf8("Conjunto de redes: pasta Dados n\xE3o encontrada. Procurada em:\n" +
                                  dados.TextoProcurados() + "\n" + kLicenca);
  // The folder with its trailing separator, as IdentificarRedes and IncertezaDaPasta are given it
  // in the other functions here too.
  const IdentidadeRedes id = IdentificarRedes(dados.pasta.ComSeparador());
  texto += Cp1252ParaUtf8("Conjunto de redes: " + id.Descricao()) + "\n";
  // The warning line appears only when the set reports one.
  if (!id.aviso.empty()) texto += Cp1252ParaUtf8("Aviso: " + id.aviso) + "\n";
  texto += Cp1252ParaUtf8(TextoIncerteza(IncertezaDaPasta(dados.pasta.ComSeparador(), id.soma))) + "\n";
  // The folder path is already UTF-8, so it is appended unconverted.
  return texto + "Pasta de dados: " + dados.pasta.Caminho() + "\n" + Cp1252ParaUtf8(kLicenca);
}

std::string LinhaRedes(const LocalizacaoDados& dados) {
  // Empty when no folder was found, so the about box can leave the line out.
  if (!dados.encontrada) return {};
  return TextoRedes(IdentificarRedes(dados.pasta.ComSeparador()));
}

std::string TextoRedes(const IdentidadeRedes& redes) { return "Redes: " + redes.Descricao(); }

std::string TextoIncerteza(const IncertezaRedes& incerteza) {
  // Without intervals, the reason the set gives is shown after "Incerteza: ".
  if (!incerteza.presente) return "Incerteza: " + incerteza.aviso;
  return "Incerteza: faixa prov\xE1vel de " + std::to_string(incerteza.nivel) +
         " % para cada um dos 52 valores (" + kArquivoIncertezaRedes + ")";
}

std::string LinhaIncerteza(const LocalizacaoDados& dados) {
  if (!dados.encontrada) return {};
  const std::string pasta = dados.pasta.ComSeparador();
  // The identity is read again only for its checksum, which IncertezaDaPasta needs to match the
  // intervals to the set.
  const IncertezaRedes incerteza = IncertezaDaPasta(pasta, IdentificarRedes(pasta).soma);
  if (!incerteza.presente) return kSemIncerteza;
  return "Com a faixa prov\xE1vel (" + std::to_string(incerteza.nivel) + " %) de cada valor";
}

}  // namespace tormalis
