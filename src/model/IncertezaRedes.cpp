// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/IncertezaRedes.h"

#include <cmath>
#include <filesystem>

#include "base/ConversaoReal.h"
#include "base/ImagemArquivo.h"
#include "base/MotivoSistema.h"
#include "base/Texto.h"
#include "base/TextoNumero.h"
#include "model/Erros.h"
#include "model/IdentidadeRedes.h"

namespace tormalis {
namespace {

// 52 short lines and a few comments; anything much larger is not this file.
constexpr std::uintmax_t kTamanhoMaximo = 64 * 1024;
// The position of each quantity here fixes its slot in the table (index % 4). Both the writer and
// the reader use this array, so reordering it changes what every file line means.
constexpr const char* kGrandezas[] = {"ke25_f", "ke25_wm", "ei30_f", "ei30_wm"};
// No interval worth the name puts a value a thousand times off; the bound
// also keeps every ratio's text short.
constexpr double kMaiorRazao = 1000;

// Blanks around a field; a CR is a Windows line end.
std::string_view SemBrancos(std::string_view t) { return Aparar(t, " \t\r"); }

// Takes the text up to the next ';' and advances resto past it. The last field empties resto, and
// a field asked for after that comes back empty for the later checks to reject.
std::string_view Campo(std::string_view& resto) {
  const size_t fim = resto.find(';');
  const std::string_view campo = SemBrancos(resto.substr(0, fim));
  resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
  return campo;
}

// The index of the table for a quantity and a month text, or -1.
int Indice(std::string_view grandeza, std::string_view mes) {
  int q = -1;
  for (int i = 0; i < 4; ++i)
    if (grandeza == kGrandezas[i]) q = i;
  if (q < 0) return -1;
  if (mes == "ano") return 48 + q;
  if (mes.size() < 1 || mes.size() > 2) return -1;
  int m = 0;
  for (const char c : mes) {
    if (c < '0' || c > '9') return -1;
    m = 10 * m + (c - '0');
  }
  return m >= 1 && m <= 12 ? 4 * (m - 1) + q : -1;
}

}  // namespace

// These checks mirror the reader's, so a text written here can always be read back.
std::string TextoIncertezaRedes(const IncertezaRedes& inc) {
  if (!SomaValida(inc.soma)) throw Erro("the checksum must be 64 lowercase hex digits");
  if (inc.metodo.empty() || inc.metodo.find_first_of("\r\n") != std::string::npos || inc.nivel < 10 ||
      inc.nivel > 99)
    throw Erro("the method must be one line");
  std::string texto =
      "# Incerteza dos 52 valores do conjunto de redes desta pasta: para cada valor,\r\n"
      "# a faixa central da raz\xE3o medido / estimado (o valor vezes a raz\xE3o inferior\r\n"
      "# at\xE9 o valor vezes a superior) e quantas compara\xE7\xF5"
      "es a sustentam.\r\n"
      "# Vale s\xF3 para as redes cujo sha256 est\xE1 abaixo; com outras redes o programa\r\n"
      "# ignora este arquivo e diz que a incerteza n\xE3o foi informada.\r\n"
      "sha256=" +
      inc.soma + "\r\n" + "nivel=" + std::to_string(inc.nivel) + "\r\n" + "metodo=" + inc.metodo + "\r\n" +
      "# grandeza;mes;razao_inferior;razao_superior;comparacoes\r\n";
  // Rows are written in table order with labels derived from i. For example, i=10 gives "ei30_f;3"
  // (10 % 4 = 2, 10 / 4 + 1 = 3), and i=49 gives "ke25_wm;ano".
  for (size_t i = 0; i < 52; ++i) {
    const FaixaRazao& f = inc.faixas[i];
    // Four decimals: a smaller ratio would be written as zero, which no reader takes.
    if (!(f.inferior >= 0.0001) || !(f.superior >= f.inferior) || !(f.superior <= kMaiorRazao) ||
        f.comparacoes < 1)
      throw Erro("value " + std::to_string(i) +
                 ": the ratios must be positive, lower first, and rest on comparisons");
    texto += std::string(kGrandezas[i % 4]) + ";" +
             (i < 48 ? std::to_string(i / 4 + 1) : std::string("ano")) + ";" + TextoFixo(f.inferior, 4) +
             ";" + TextoFixo(f.superior, 4) + ";" + std::to_string(f.comparacoes) + "\r\n";
  }
  return texto;
}

// Any line holding '=' is a key line; the others are data rows, in any order. visto catches rows
// given twice here and rows missing at the end.
IncertezaRedes LerTextoIncerteza(std::string_view texto) {
  IncertezaRedes inc;
  std::array<bool, 52> visto{};
  int numero = 0;
  while (!texto.empty()) {
    const size_t fim = texto.find('\n');
    const std::string_view linha = SemBrancos(texto.substr(0, fim));
    texto = fim == std::string_view::npos ? std::string_view() : texto.substr(fim + 1);
    ++numero;
    if (linha.empty() || linha.front() == '#') continue;
    const auto erro = [&](const std::string& motivo) {
      return Erro("linha " + std::to_string(numero) + ", " + motivo);
    };
    const size_t igual = linha.find('=');
    if (igual != std::string_view::npos) {
      const std::string_view chave = SemBrancos(linha.substr(0, igual)),
                             valor = SemBrancos(linha.substr(igual + 1));
      if (chave == "sha256") {
        if (!SomaValida(valor)) throw erro("sha256 deve ter 64 algarismos hexadecimais min\xFAsculos");
        inc.soma = valor;
      } else if (chave == "nivel") {
        // Exactly two digits with a nonzero first one, so only 10 to 99 pass. "80" gives 80, while
        // "5", "08" and "100" are refused.
        if (valor.size() != 2 || valor[0] < '1' || valor[0] > '9' || valor[1] < '0' || valor[1] > '9')
          throw erro("nivel deve ser uma porcentagem de 10 a 99");
        inc.nivel = 10 * (valor[0] - '0') + (valor[1] - '0');
      } else if (chave == "metodo") {
        if (valor.empty()) throw erro("metodo vazio");
        inc.metodo = valor;
      }
      // Other keys are left for later versions of the file.
      continue;
    }
    std::string_view resto = linha;
    const std::string_view grandeza = Campo(resto), mes = Campo(resto);
    const std::string_view inferior = Campo(resto), superior = Campo(resto), comparacoes = Campo(resto);
    // A sixth field leaves text in resto.
    if (!resto.empty()) throw erro("campos demais");
    const int i = Indice(grandeza, mes);
    if (i < 0) throw erro("grandeza ou m\xEAs desconhecido: " + std::string(linha));
    if (visto[i]) throw erro("valor repetido: " + std::string(grandeza) + ";" + std::string(mes));
    FaixaRazao f;
    // The whole field must be consumed, so "1.2x" fails. !(v > 0) rejects zero, negatives and NaN
    // alike.
    const auto real = [&](std::string_view t, double& v) {
      const auto r = LerReal(t.data(), t.data() + t.size(), v);
      if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || !(v > 0) || !(v <= kMaiorRazao))
        throw erro("raz\xE3o que n\xE3o \xE9 um n\xFAmero positivo at\xE9 1000: " + std::string(t));
    };
    real(inferior, f.inferior);
    real(superior, f.superior);
    if (f.inferior > f.superior) throw erro("raz\xE3o inferior maior que a superior");
    // At most six digits with no leading zero keeps the count between 1 and 999999, well inside an
    // int.
    if (!SoDigitos(comparacoes) || comparacoes.size() > 6 || comparacoes.front() == '0')
      throw erro(
          "n\xFAmero de compara\xE7\xF5"
          "es inv\xE1lido: " +
          std::string(comparacoes));
    for (const char c : comparacoes) f.comparacoes = 10 * f.comparacoes + (c - '0');
    inc.faixas[i] = f;
    visto[i] = true;
  }
  // nivel is 0 only when the key never appeared, since a parsed level is at least 10.
  if (inc.soma.empty() || inc.metodo.empty() || inc.nivel == 0) throw Erro("faltam sha256, nivel ou metodo");
  // The missing row is named with the same label the writer uses.
  for (size_t i = 0; i < 52; ++i)
    if (!visto[i])
      throw Erro("falta o valor " + std::string(kGrandezas[i % 4]) + ";" +
                 (i < 48 ? std::to_string(i / 4 + 1) : std::string("ano")));
  // Set only after every key and all 52 rows were found.
  inc.presente = true;
  return inc;
}

// An error from exists counts as no file. When somaConjunto is empty (unreadable networks), a
// parsed file's 64-digit checksum can never equal it, so the file is ignored.
IncertezaRedes IncertezaDaPasta(const std::string& pastaDados, const std::string& somaConjunto) {
  IncertezaRedes semFaixa;
  const std::string arquivo = kArquivoIncertezaRedes, caminho = pastaDados + arquivo;
  std::error_code erro;
  if (!std::filesystem::exists(caminho, erro)) {
    semFaixa.aviso = kSemIncerteza;
    return semFaixa;
  }
  try {
    // Any throw from reading or parsing leaves through the handlers below, each turning it into a
    // warning that starts with kSemIncerteza.
    IncertezaRedes inc = LerTextoIncerteza(LerImagemArquivo(caminho, kTamanhoMaximo));
    if (inc.soma != somaConjunto) {
      semFaixa.aviso = std::string(kSemIncerteza) + " (o arquivo " + arquivo +
                       " \xE9 de outras redes, sha256 " + inc.soma.substr(0, 12) + ", e foi ignorado)";
      return semFaixa;
    }
    return inc;
  } catch (const EArquivoImproprio& e) {
    semFaixa.aviso = std::string(kSemIncerteza) + " (o arquivo " + arquivo + " " + e.Motivo() + ")";
  } catch (const EEntradaSaida& e) {
    semFaixa.aviso = std::string(kSemIncerteza) + " (n\xE3o foi poss\xEDvel ler o arquivo " + arquivo + ": " +
                     MotivoSistema(e.Codigo()) + ")";
  } catch (const Erro& e) {
    semFaixa.aviso =
        std::string(kSemIncerteza) + " (o arquivo " + arquivo + " est\xE1 danificado: " + e.what() + ")";
  }
  return semFaixa;
}

}  // namespace tormalis
