// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CarregarRedes.h"

#include <cerrno>
#include <optional>
#include <string_view>

#include "base/ImagemArquivo.h"
#include "base/MotivoSistema.h"
#include "model/ArquivoMatriz.h"
#include "model/Erros.h"

namespace tormalis {
namespace {

constexpr const char* kArquivoGrade = "rs_alt.txt";
// Plausible sizes: the delivered network files hold a few kilobytes, the
// grid a few megabytes; a hundred times more is still read.
constexpr std::uintmax_t kMaximoArquivoRedes = std::uintmax_t{64} << 20;
constexpr std::uintmax_t kMaximoArquivoGrade = std::uintmax_t{512} << 20;

FalhaCarga Falha(const std::string& arquivo, int rede, std::string_view membro, int linha,
                 const std::string& motivo, bool interrompeu = true) {
  return FalhaCarga{arquivo, rede, std::string(membro), linha, motivo, interrompeu};
}

// The file's image, or nullopt after recording why it could not be read.
std::optional<ArquivoMatriz> Abrir(const std::string& pasta, const std::string& arquivo,
                                   std::string_view membro, std::vector<FalhaCarga>& falhas) {
  try {
    return ArquivoMatriz(
        LerImagemArquivo(pasta + arquivo, membro.empty() ? kMaximoArquivoGrade : kMaximoArquivoRedes));
  } catch (const EArquivoImproprio& e) {
    falhas.push_back(Falha(arquivo, -1, membro, 0, "o arquivo " + e.Motivo()));
    return std::nullopt;
  } catch (const EEntradaSaida& e) {
    const std::string motivo = e.Codigo() == ENOENT
                                   ? std::string("arquivo n\xE3o encontrado")
                                   : "n\xE3o foi poss\xEDvel ler o arquivo: " + MotivoSistema(e.Codigo());
    falhas.push_back(Falha(arquivo, -1, membro, 0, motivo));
    return std::nullopt;
  }
}

// Reads one matrix; false after recording a failure that stops the loading.
// The first read that meets the end of the file is recorded without stopping.
bool Ler(ArquivoMatriz& arq, TMatriz& m, const std::string& arquivo, int rede, std::string_view membro,
         bool& fimAnotado, std::vector<FalhaCarga>& falhas) {
  try {
    arq.LerMatriz(m);
  } catch (const EMatrizInvalida& e) {
    falhas.push_back(Falha(arquivo, rede, membro, e.Linha(), e.Motivo()));
    return false;
  } catch (const Erro& e) {
    falhas.push_back(Falha(arquivo, rede, membro, arq.Linha(), e.what()));
    return false;
  }
  if (arq.ChegouAoFim() && !fimAnotado) {
    fimAnotado = true;
    falhas.push_back(Falha(arquivo, rede, membro, arq.Linha(),
                           "o arquivo acaba antes desta matriz; os valores que faltam "
                           "ficaram 0 e as matrizes seguintes do arquivo, vazias",
                           false));
  }
  return true;
}

// Data after the last matrix: a file of another set, or a value too many
// somewhere above; false after recording it as a failure that stops.
bool SemSobra(const ArquivoMatriz& arq, const std::string& arquivo, std::vector<FalhaCarga>& falhas) {
  const std::optional<int> linha = arq.LinhaDoQueSobra();
  if (!linha) return true;
  falhas.push_back(Falha(arquivo, -1, "", *linha, "dados depois da \xFAltima matriz do arquivo"));
  return false;
}

}  // namespace

std::string FalhaCarga::Texto() const {
  std::string texto = arquivo;
  if (linha > 0) texto += ", linha " + std::to_string(linha);
  if (rede >= 0) texto += ", rede " + std::to_string(rede) + " (" + membro + ")";
  texto += ": " + motivo;
  texto += interrompeu ? "; carga interrompida." : ".";
  return texto;
}

ConjuntoRedes CarregarRedes(const std::string& pastaDados) {
  ConjuntoRedes conjunto;
  conjunto.Redes.resize(kNumRedes);
  auto& falhas = conjunto.Falhas;

  for (size_t membro = 0; membro < TRedeNeura::kNumMembros; ++membro) {
    const std::string_view nome = TRedeNeura::kNomesMembros[membro];
    const std::string arquivo = std::string(nome) + ".txt";
    auto arq = Abrir(pastaDados, arquivo, nome, falhas);
    if (!arq) return conjunto;
    bool fimAnotado = false;
    for (int j = 0; j < kNumRedes; ++j)
      if (!Ler(*arq, conjunto.Redes[j].Membro(membro), arquivo, j, nome, fimAnotado, falhas)) return conjunto;
    if (!SemSobra(*arq, arquivo, falhas)) return conjunto;
  }

  auto grade = Abrir(pastaDados, kArquivoGrade, "", falhas);
  if (!grade) return conjunto;
  bool fimAnotado = false;
  if (Ler(*grade, conjunto.GradeAltitude, kArquivoGrade, -1, "", fimAnotado, falhas))
    SemSobra(*grade, kArquivoGrade, falhas);
  return conjunto;
}

}  // namespace tormalis
