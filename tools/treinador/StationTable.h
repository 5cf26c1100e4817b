// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trainer's input: one row per station with its coordinates, altitude and
// the 48 monthly targets in the order of the erosivity table.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tormalis {

inline constexpr int kNumNetworks = 48;
// Name, latitude, longitude, altitude, then the targets.
inline constexpr int kNumColumns = 4 + kNumNetworks;

struct Station {
  std::string name;
  std::string latitudeDms;  // the program's DMS text (Windows-1252 degree sign)
  std::string longitudeDms;
  int32_t altitude = 0;            // whole metres, as the program feeds it
  std::array<double, 3> inputs{};  // negative degrees, negative degrees, metres
  std::array<double, kNumNetworks> targets{};
};

// Reads a station table from CSV text (UTF-8). Blank lines and lines starting
// with '#' are skipped; the first other line is the column header; every
// later line is a station. Any malformed line raises Erro naming its number.
std::vector<Station> ParseStationTable(const std::string& text);

// The same from a file.
std::vector<Station> ReadStationTable(const std::string& path);

}  // namespace tormalis
