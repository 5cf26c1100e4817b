// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The municipal seats as the program evaluates them: ERRS.bin's DMS texts and
// the altitude of each seat's cell in rs_alt.txt.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <Eigen/Dense>

namespace tormalis {

struct Seat {
  std::string name;  // Windows-1252, as in ERRS.bin
  std::string latitudeDms, longitudeDms;
  int32_t altitude = 0;            // whole metres; kAltitudeSemDados without one
  std::array<double, 3> inputs{};  // the networks' inputs
};

// The seats of dadosFolder (ending with a separator or not), in file order.
// Raises the readers' errors for a missing or damaged ERRS.bin or rs_alt.txt.
std::vector<Seat> ReadSeats(const std::string& dadosFolder);

// The inputs of the seats that have an altitude, one row each.
Eigen::MatrixXd SeatInputs(const std::vector<Seat>& seats);

}  // namespace tormalis
