// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demonstration station table: monthly targets at the INMET normals
// stations by the calibrated conversion, and the measured towns themselves at
// their published annual EI30.
#include <string>
#include <vector>

#include "estacoes/Conversion.h"
#include "estacoes/Inputs.h"

namespace tormalis {

// The training towns as the calibration takes them, without `leaveOut` (a
// study key; empty leaves none out).
std::vector<CalibrationTown> CalibrationTowns(const CalibrationInputs& in, const std::string& leaveOut);

// One row of the table: a place and its twelve monthly EI30 (Foster).
struct TrainingRow {
  std::string name;
  Place place;
  Months ei30{};
  const MeasuredTown* town = nullptr;  // the measured town of the row, if any
};

// The rows for a conversion: every normals station except one in the same
// town as a training town (the measurement stands for that town), then every
// training town but `leaveOut`, its published annual EI30 spread over the
// months as the seasonal Campinas equation spreads the town's rainfall.
// `dropped` receives the stations left out, with the reason.
std::vector<TrainingRow> TrainingRows(const CalibrationInputs& in, const Conversion& conversion,
                                      const std::string& leaveOut,
                                      std::vector<std::string>* dropped = nullptr);

struct BuiltTable {
  std::string csv;                   // the station table, ready for the trainer
  std::vector<std::string> kept;     // row names, in table order
  std::vector<std::string> dropped;  // stations left out, each with the reason
  Conversion conversion;
};

// Calibrates without `leaveOut` and writes the table, the rules and the
// fitted numbers in its header.
BuiltTable BuildStationTable(const CalibrationInputs& in, const std::string& leaveOut = {});

}  // namespace tormalis
