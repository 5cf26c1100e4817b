// SPDX-License-Identifier: GPL-3.0-or-later
#include "treinador/NetworkFiles.h"

#include <algorithm>
#include <cmath>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "model/ArquivoMatriz.h"
#include "model/CarregarRedes.h"
#include "model/uConsulta.h"

namespace tormalis {
namespace {

// Copies element by element through Elementos[i][j] after DefinirTamanho with the row and column
// counts. An Eigen vector passed here arrives as a single-column matrix.
void Fill(TMatriz& m, const Eigen::MatrixXd& values) {
  m.DefinirTamanho(static_cast<int32_t>(values.rows()), static_cast<int32_t>(values.cols()));
  for (Eigen::Index i = 0; i < values.rows(); ++i)
    for (Eigen::Index j = 0; j < values.cols(); ++j) m.Elementos[i][j] = values(i, j);
}

}  // namespace

TRedeNeura ToRedeNeura(const Network& net) {
  TRedeNeura rede;
  // Members keep the trainer's shapes: W1 is S1 x 3 and W3 is 1 x S2, while b1, b2, b3, minp and
  // maxp become single columns (b1 is S1 x 1, minp 3 x 1).
  Fill(rede.W1(), net.W1);
  Fill(rede.W2(), net.W2);
  Fill(rede.W3(), net.W3);
  Fill(rede.b1(), net.b1);
  Fill(rede.b2(), net.b2);
  Fill(rede.b3(), net.b3);
  Fill(rede.minp(), net.minp);
  Fill(rede.maxp(), net.maxp);
  // The scalar limits are stored as 1 x 1 matrices.
  Fill(rede.mint(), Eigen::MatrixXd::Constant(1, 1, net.mint));
  Fill(rede.maxt(), Eigen::MatrixXd::Constant(1, 1, net.maxt));
  return rede;
}

void WriteNetworkFiles(const std::string& folder, const std::vector<Network>& networks) {
  std::vector<TRedeNeura> redes;
  redes.reserve(networks.size());
  for (const Network& net : networks) redes.push_back(ToRedeNeura(net));
  // Files are written member by member. Each file lists that member of every network in the order
  // of networks, so position j in every file is network j.
  for (size_t membro = 0; membro < TRedeNeura::kNumMembros; ++membro) {
    std::vector<const TMatriz*> matrizes;
    for (const TRedeNeura& rede : redes) matrizes.push_back(&rede.Membro(membro));
    EscreverMatrizes(folder + std::string(TRedeNeura::kNomesMembros[membro]) + ".txt", matrizes);
  }
}

double VerifyNetworkFiles(const std::string& folder, const std::vector<Station>& stations,
                          const std::vector<Network>& networks) {
  const ConjuntoRedes conjunto = CarregarRedes(folder);
  // A failure for rs_alt.txt is let through. Any other failure means the files just written did
  // not load, and it stops here.
  for (const FalhaCarga& falha : conjunto.Falhas)
    if (falha.arquivo != "rs_alt.txt")
      throw Erro("the program does not read the files back: " + Cp1252ParaUtf8(falha.Texto()));
  const TConsulta avaliador;
  double worst = 0;
  for (const Station& s : stations) {
    for (size_t j = 0; j < networks.size(); ++j) {
      // at(j) raises std::out_of_range if the program loaded fewer networks than the trainer has.
      const double program =
          avaliador.Avaliar(s.latitudeDms, s.longitudeDms, s.altitude, conjunto.Redes.at(j));
      const double own = networks[j].Predict(s.inputs);
      // The difference is absolute below magnitude 1 and relative above it. Own 0.2 against
      // program 0.2000000005 gives 5e-10 / 1. Own 1000 against program 1000.000001 gives 1e-6 /
      // 1000 = 1e-9.
      const double difference = std::fabs(program - own) / std::max(1.0, std::fabs(own));
      // Negated so that a NaN difference raises as well.
      if (!(difference <= 1e-9))
        throw Erro("network " + std::to_string(j) + " gives " + std::to_string(program) + " for " + s.name +
                   " in the program but " + std::to_string(own) + " in the trainer");
      worst = std::max(worst, difference);
    }
  }
  // The largest difference over all stations and networks, or 0 when there are none.
  return worst;
}

}  // namespace tormalis
