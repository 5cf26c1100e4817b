// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the calibrated station table is made from: the INMET rainfall
// normals of the stations inside the frame, the measured towns of the
// pluviograph studies with their monthly statements, and the coastline.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "estacoes/Conversion.h"
#include "estacoes/Geography.h"
#include "model/UnMatriz.h"

namespace tormalis {

// The files of the station data folder (data/estacoes).
inline constexpr const char* kNormalsCsv = "rainfall_normals_inmet_1981_2010_rs_sc.csv";
inline constexpr const char* kLiteratureCsv = "rs_erosivity_literature_2.csv";
inline constexpr const char* kMeasuredTownsCsv = "measured_towns.csv";
inline constexpr const char* kStatementsCsv = "monthly_statements.csv";

// A measured town and a normals station are one town within this distance.
inline constexpr double kSameTownKm = 10;
// A town without such a station takes the inverse-distance mean (power 2) of
// the normals of this many nearest stations.
inline constexpr int kRainNeighbours = 4;

// A place as the program sees it: its DMS texts (Windows-1252 degree sign),
// the network inputs made of them, and its altitude in the program's grid.
struct Place {
  std::string latitudeDms;
  std::string longitudeDms;
  GeoPoint point;  // degrees, negative south and west
  int32_t altitude = 0;
};

struct NormalsStation {
  std::string name;                         // "BAGE (RS) INMET 83980"
  std::string code;                         // INMET code
  std::string latitudeText, longitudeText;  // as in the file, without sign
  Place place;
  Months rain{};
  double coastKm = 0;
};

struct StatedShare {
  ShareStatement share;
  std::string months;    // as written in the statements file ("oct-apr")
  std::string asStated;  // the study's words
};

struct MeasuredTown {
  std::string study;   // key of the literature table
  std::string name;    // municipality (UTF-8)
  bool train = false;  // calibrates and trains; otherwise only compared
  std::string region;
  std::string citation;  // "Cassol et al. (2008)"
  std::string period;
  double annual = 0;  // published annual EI30
  Place place;
  std::string positionNote;  // "municipal seat" or the station used
  Months rain{};
  std::string rainNote;  // where the rainfall comes from
  double coastKm = 0;
  int sameTownStation = -1;  // index into the normals stations, or -1
  std::vector<StatedShare> shares;
  std::array<bool, 12> peak{};  // months where the study puts the year's highest
  std::string peakText;         // empty when the study says nothing
};

struct CalibrationInputs {
  std::vector<NormalsStation> stations;
  std::vector<std::string> droppedStations;  // outside the frame or the grid, with the reason
  std::vector<MeasuredTown> towns;           // in the order of the measured towns file
};

// Reads the four files of the station folder and the seats (ERRS.bin), the
// altitude grid (rs_alt.txt) and the outline (rs_lim) of the data folder.
// Every malformed line raises Erro naming its file and line, and so does a
// stated monthly value of the literature table missing from the statements.
CalibrationInputs LoadInputs(const std::string& stationFolder, const std::string& dadosFolder);

// The same from texts already read (the tests' way in).
struct InputTexts {
  std::string normals, literature, measuredTowns, statements;
};
CalibrationInputs ParseInputs(const InputTexts& texts,
                              const std::vector<std::pair<std::string, Place>>& seats, const TMatriz& grid,
                              const Coastline& coast);

// The place of a point given as positive decimal degrees, found as the
// program finds a municipality: its DMS text, read back, and the grid cell.
Place PlaceOfDegrees(double latitude, double longitude, const TMatriz& grid);
// The place of DMS texts (Windows-1252, as ERRS.bin holds them).
Place PlaceOfDms(const std::string& latitudeDms, const std::string& longitudeDms, const TMatriz& grid);

}  // namespace tormalis
