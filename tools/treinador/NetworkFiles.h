// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trained networks as the program's ten network files, and the proof that
// the program reads them back to the same predictions.
#include <string>
#include <vector>

#include "model/UnRedeNeura.h"
#include "treinador/Network.h"
#include "treinador/StationTable.h"

namespace tormalis {

// The network with its members shaped as the program expects them.
TRedeNeura ToRedeNeura(const Network& net);

// Writes "W1.txt" ... "maxt.txt" into the folder (ending with a separator),
// 48 matrices each, network 0 first.
void WriteNetworkFiles(const std::string& folder, const std::vector<Network>& networks);

// Loads the folder with the program's loader and evaluates every station with
// the program's evaluator. Raises Erro for any loading failure of the network
// files (the altitude grid is not the trainer's business) or for a prediction
// that differs from the trainer's own by more than 1e-9 relative. Returns the
// largest relative difference met.
double VerifyNetworkFiles(const std::string& folder, const std::vector<Station>& stations,
                          const std::vector<Network>& networks);

}  // namespace tormalis
