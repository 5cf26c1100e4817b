// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading of the 48 networks and the altitude grid from the data folder.
#include <string>
#include <vector>

#include "model/UnMatriz.h"
#include "model/UnRedeNeura.h"

namespace tormalis {

// One problem met while loading, kept for the user to see at start-up.
struct FalhaCarga {
  std::string arquivo;      // file name inside the data folder, e.g. "b2.txt"
  int rede = -1;            // network number 0..47; -1 when not about one network
  std::string membro;       // "W1" ... "maxt"; empty for the grid
  int linha = 0;            // line counted from 1; 0 when not about one line
  std::string motivo;       // what was found, with the offending text
  bool interrompeu = true;  // the loading stopped here

  // One Portuguese line (Windows-1252) for the user.
  std::string Texto() const;
};

// The heading of the loading record, as the window's start-up warning and
// the command line's error show it.
inline constexpr const char* kCabecalhoFalhasCarga = "A pasta de dados n\xE3o foi carregada por inteiro:";

struct ConjuntoRedes {
  std::vector<TRedeNeura> Redes;  // always 48 networks
  TMatriz GradeAltitude;
  std::vector<FalhaCarga> Falhas;
};

// pastaDados ends with a separator. Reads "W1.txt" ... "maxt.txt" (48
// matrices each, network 0 first) and then "rs_alt.txt". The first failure
// (missing file, bad number, bad size) stops the loading: what was read stays
// and everything later stays empty. A file that ends early reads zeros and is
// recorded without stopping.
ConjuntoRedes CarregarRedes(const std::string& pastaDados);

}  // namespace tormalis
