#include "leitura/Proveniencia.h"

#include "leitura/TextoVersao.h"
#include "model/Cp1252.h"

namespace tormalis {

ProvenienciaSaida ProvenienciaDaPasta(const std::string& pastaDados) {
  return {IdentificarRedes(pastaDados), VersaoPrograma()};
}

LinhaCsv ColunasProveniencia() {
  return {"conjunto_redes", "demonstracao_redes", "sha256_redes", "versao_tormalis"};
}

LinhaCsv CamposProveniencia(const ProvenienciaSaida& p) {
  // As the identity file writes the flag.
  return {Cp1252ParaUtf8(p.redes.nome), p.redes.demonstracao ? "sim" : "n\xC3\xA3o", p.redes.soma,
          p.versao};
}

std::string LinhaProveniencia(const ProvenienciaSaida& p) {
  return TextoRedes(p.redes) + " \xB7 Tormalis RS " + p.versao;
}

}  // namespace tormalis
