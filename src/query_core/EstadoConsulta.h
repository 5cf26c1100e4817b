// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The point of the current query and its results, as the query window holds
// them. A copyable value: a query can keep a copy and put it back when it
// fails. The point is written only through the setters below.
#include <cstdint>
#include <string>

#include "base/Erros.h"
#include "location/Quadro.h"
#include "model/TabelaErosividade.h"

namespace tormalis {

class EstadoConsulta {
 public:
  // DMS text handed to the networks, and the same point in decimal degrees
  // (south and west counted positive).
  const std::string& Latitude() const { return FLatitude; }
  const std::string& Longitude() const { return FLongitude; }
  double LatGraus() const { return FLatGraus; }
  double LonGraus() const { return FLonGraus; }
  // Whole metres; -9999 means no erosivity is computed.
  int32_t AltitudeM() const { return FAltitudeM; }
  const std::string& Altitude() const { return FAltitude; }
  const std::string& Localidade() const { return FLocalidade; }
  // The coordinate texts the report prints.
  const std::string& LatitudeRelat() const { return FLatitudeRelat; }
  const std::string& LongitudeRelat() const { return FLongitudeRelat; }
  int16_t IndiceLocalidade() const { return FIndiceLocalidade; }
  const TabelaErosividade& Erosividade() const { return FErosividade; }
  // Filled in place by the table computation.
  TabelaErosividade& Erosividade() { return FErosividade; }

  // Converts the DMS text and stores it with its degrees when they lie within
  // LatMin..LatMax (ends included); otherwise raises ECoordNaoExiste
  // "  Latitude <texto> não definida.  ". A piece that is not a number
  // raises EConversao. The text is kept as given, not rewritten.
  void SetLatitude(const std::string& texto);
  // The same within LonMin..LonMax, with "  Longitude <texto> não definida.  ".
  void SetLongitude(const std::string& texto);
  // Stores the degrees and their DMS text when inside the frame; any other
  // value (NaN included) is ignored without a message.
  void SetLatGraus(double graus);
  void SetLonGraus(double graus);
  // Stores the altitude and its decimal text.
  void SetAltitudeM(int32_t metros);
  // Reads the text as a decimal integer (EConversao otherwise) and keeps the
  // text itself.
  void SetAltitude(const std::string& texto);
  void SetLatitudeRelat(const std::string& texto) { FLatitudeRelat = texto; }
  void SetLongitudeRelat(const std::string& texto) { FLongitudeRelat = texto; }
  void SetLocalidade(const std::string& nome) { FLocalidade = nome; }
  void SetIndiceLocalidade(int16_t indice) { FIndiceLocalidade = indice; }

  bool operator==(const EstadoConsulta&) const = default;

 private:
  std::string FLatitude;
  std::string FLongitude;
  double FLatGraus = 0.0;
  double FLonGraus = 0.0;
  int32_t FAltitudeM = 0;
  std::string FAltitude;
  std::string FLocalidade;
  std::string FLatitudeRelat;
  std::string FLongitudeRelat;
  int16_t FIndiceLocalidade = 0;
  TabelaErosividade FErosividade{};
};

}  // namespace tormalis
