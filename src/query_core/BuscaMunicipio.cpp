// SPDX-License-Identifier: GPL-3.0-or-later
#include "query_core/BuscaMunicipio.h"

#include <algorithm>
#include <numeric>

#include "base/Texto.h"
#include "base/TextoEcoado.h"
#include "leitura/SemAcentos.h"

namespace tormalis {
namespace {

// At most this many names appear in a message, whether as ambiguous candidates or as near misses.
constexpr std::size_t kSugestoes = 5;
constexpr std::size_t kMaximoChave = 68;

// Edit distance (insertions, deletions and substitutions, each costing 1), kept in one row:
// diagonal holds the previous row's value at j-1 before it is overwritten. Example: "pato" against
// "gato" gives 1, and "rio" against "rios" gives 1.
std::size_t Distancia(const std::string& a, const std::string& b) {
  std::vector<std::size_t> linha(b.size() + 1);
  std::iota(linha.begin(), linha.end(), 0);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = linha[0];
    linha[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t acima = linha[j];
      linha[j] = std::min({linha[j] + 1, linha[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = acima;
    }
  }
  return linha[b.size()];
}

// Joins the names of the first kSugestoes indices with ", " and adds ", ..." when more are left,
// so seven candidates show five names and the ellipsis.
std::string ListaNomes(const TBDErosividade& bd, const std::vector<int>& indices) {
  std::string lista;
  TLocalidade registro;
  for (std::size_t i = 0; i < indices.size() && i < kSugestoes; ++i) {
    bd.ObterLocalidade(static_cast<uint16_t>(indices[i]), registro);
    lista += (i ? ", " : "") + registro.Nome;
  }
  if (indices.size() > kSugestoes) lista += ", ...";
  return lista;
}

}  // namespace

// Only a–z and digits survive, after SemAcentos; blanks, hyphens, apostrophes and anything else
// are dropped.
std::string ChaveNome(std::string_view nome) {
  std::string chave;
  for (char c : SemAcentos(nome))
    if ((c >= 'a' && c <= 'z') || EhDigito(c)) chave += c;
  return chave;
}

int ProcurarMunicipio(const TBDErosividade& bd, const std::string& nome) {
  // No name of the list is longer than its record's 68 characters: a longer
  // key is cut there, so the distances below cost what the list costs.
  const std::string chave = ChaveNome(nome).substr(0, kMaximoChave);
  std::vector<std::string> chaves;
  TLocalidade registro;
  // Keys are rebuilt from every record on each call, in list order, so a key's position is its
  // record's index.
  for (int i = 0; i < bd.Quantidade(); ++i) {
    bd.ObterLocalidade(static_cast<uint16_t>(i), registro);
    chaves.push_back(ChaveNome(registro.Nome));
  }

  std::vector<int> iguais, comecam;
  for (int i = 0; i < static_cast<int>(chaves.size()); ++i) {
    // An empty key would be a prefix of every name, so it skips matching and goes straight to the
    // nearest names.
    if (chave.empty()) break;
    if (chaves[i] == chave)
      iguais.push_back(i);
    else if (chaves[i].rfind(chave, 0) == 0)
      comecam.push_back(i);
  }
  // One exact match wins even if other names begin with the key. With no exact match, a single
  // prefix match wins, e.g. "portoxav" when only one key begins that way.
  if (iguais.size() == 1) return iguais.front();
  if (iguais.empty() && comecam.size() == 1) return comecam.front();
  // Several exact matches, or several prefix matches without an exact one, are ambiguous; exact
  // candidates are listed first.
  if (!iguais.empty() || !comecam.empty()) {
    std::vector<int> candidatos = iguais;
    candidatos.insert(candidatos.end(), comecam.begin(), comecam.end());
    throw EMunicipioNaoEncontrado("O nome \"" + TextoEcoado(nome) +
                                  "\" \xE9 amb\xEDguo: " + ListaNomes(bd, candidatos) + ".");
  }

  std::vector<int> proximos(chaves.size());
  std::iota(proximos.begin(), proximos.end(), 0);
  std::vector<std::size_t> distancia(chaves.size());
  for (std::size_t i = 0; i < chaves.size(); ++i) distancia[i] = Distancia(chave, chaves[i]);
  // The stable sort keeps list order among names at the same distance, so ties show in the list's
  // own order.
  std::stable_sort(proximos.begin(), proximos.end(),
                   [&](int a, int b) { return distancia[a] < distancia[b]; });
  proximos.resize(std::min(proximos.size(), kSugestoes));
  std::string mensagem = "Munic\xEDpio \"" + TextoEcoado(nome) + "\" n\xE3o encontrado.";
  if (!proximos.empty()) mensagem += " Nomes mais pr\xF3ximos: " + ListaNomes(bd, proximos) + ".";
  throw EMunicipioNaoEncontrado(mensagem);
}

}  // namespace tormalis
