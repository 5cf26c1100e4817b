// SPDX-License-Identifier: GPL-3.0-or-later
#include "treinador/OptionTable.h"

#include <sstream>
#include <string>

namespace tormalis {
namespace {

// Formats any value that can be streamed, for example "(default 3)" or, for a double, "(default
// 0.3)".
template <typename T>
std::string Default(T value) {
  std::ostringstream text;
  text << "(default " << value << ")";
  return text.str();
}

}  // namespace

std::vector<Opcao> TrainingOptionRows() {
  // The help texts read a default-constructed TrainingOptions, so they follow any change to its
  // defaults.
  const TrainingOptions d;
  return {{"--s1", "", "N", "neurons of hidden layer 1 " + Default(d.s1)},
          {"--s2", "", "N", "neurons of hidden layer 2 " + Default(d.s2)},
          {"--lambda", "", "X", "weight penalty " + Default(d.lambda)},
          {"--starts", "", "N", "random starts per fit " + Default(d.starts)},
          {"--seed", "", "N", "random seed " + Default(d.seed) + "; same table and options, same files"}};
}

TrainingOptions ReadTrainingOptions(const Argumentos& a) {
  TrainingOptions o;
  o.s1 = a.Numero("--s1", o.s1);
  o.s2 = a.Numero("--s2", o.s2);
  o.lambda = a.Numero("--lambda", o.lambda);
  o.starts = a.Numero("--starts", o.starts);
  // Read as unsigned to match the seed's type.
  o.seed = a.Numero<unsigned>("--seed", o.seed);
  // Checked only after every option is read, so a bad value raises Erro before any fit.
  // maxEvaluations has no option and keeps its default.
  CheckOptions(o);
  return o;
}

}  // namespace tormalis
