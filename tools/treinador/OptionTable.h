// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network options the trainer and the validation both take, as rows of
// their option tables; their defaults are TrainingOptions' own.
#include <vector>

#include "terminal/Argumentos.h"
#include "treinador/Training.h"

namespace tormalis {

std::vector<Opcao> TrainingOptionRows();

// The options given, the defaults for the others; checked (CheckOptions).
TrainingOptions ReadTrainingOptions(const Argumentos& a);

}  // namespace tormalis
