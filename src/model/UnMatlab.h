// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Element-wise transfer and scaling functions applied around the matrix
// products of a network evaluation (the toolbox functions of the same names).
#include <cmath>

#include "model/UnMatriz.h"

namespace tormalis {

// One element of tansig: 2 / (1 + exp(-2 n)) - 1. exp may overflow to
// infinity for very negative inputs: 2 / inf gives -1, without error.
inline double TansigElemento(double n) { return 2.0 / (1.0 + std::exp(n * -2.0)) - 1.0; }

// The output layer is linear: the very object given is returned, no copy.
TMatriz& purelin(TMatriz& N);
const TMatriz& purelin(const TMatriz& N);

// A[i][j] = 2 / (1 + exp(-2 N[i][j])) - 1; saturates to -1 or 1 without error.
TMatriz tansig(const TMatriz& N);

// S[i][j] = (X[i][j] - Mn[i][j]) * 2 / (Mx[i][j] - Mn[i][j]) - 1. Equal limits
// raise "Floating point division by zero" ("Invalid floating point operation"
// when the element also equals them).
TMatriz tramnmx(const TMatriz& X, const TMatriz& Mn, const TMatriz& Mx);

// Y[i][j] = (S[i][j] + 1) * 0.5 * (Mx[i][j] - Mn[i][j]) + Mn[i][j].
TMatriz postmnmx(const TMatriz& S, const TMatriz& Mn, const TMatriz& Mx);

}  // namespace tormalis
