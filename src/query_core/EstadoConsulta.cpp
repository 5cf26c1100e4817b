// SPDX-License-Identifier: GPL-3.0-or-later
#include "query_core/EstadoConsulta.h"

#include <utility>

#include "base/Plataforma.h"
#include "location/Graus.h"
#include "location/Quadro.h"

namespace tormalis {
namespace {

// Written as a positive test so that NaN falls outside.
bool Dentro(double graus, double minimo, double maximo) { return graus >= minimo && graus <= maximo; }

}  // namespace

// The degrees are checked before any field is written, so a rejected text or a failed conversion
// leaves the state as it was.
void EstadoConsulta::SetLatitude(const std::string& texto) {
  const double graus = DMSParaGraus(texto);
  if (!Dentro(graus, LatMin, LatMax)) throw ECoordNaoExiste("  Latitude " + texto + " n\xE3o definida.  ");
  FLatGraus = graus;
  FLatitude = texto;
}

void EstadoConsulta::SetLongitude(const std::string& texto) {
  const double graus = DMSParaGraus(texto);
  if (!Dentro(graus, LonMin, LonMax)) throw ECoordNaoExiste("  Longitude " + texto + " n\xE3o definida.  ");
  FLonGraus = graus;
  FLongitude = texto;
}

// The DMS text is built before either field is assigned, so the degrees and their text change
// together or not at all.
void EstadoConsulta::SetLatGraus(double graus) {
  if (!Dentro(graus, LatMin, LatMax)) return;
  std::string texto = GrausParaDMS(graus);
  FLatGraus = graus;
  FLatitude = std::move(texto);
}

void EstadoConsulta::SetLonGraus(double graus) {
  if (!Dentro(graus, LonMin, LonMax)) return;
  std::string texto = GrausParaDMS(graus);
  FLonGraus = graus;
  FLongitude = std::move(texto);
}

// Both the number and its text are set, keeping the two forms in step.
void EstadoConsulta::SetAltitudeM(int32_t metros) {
  FAltitudeM = metros;
  FAltitude = IntToStr(metros);
}

// The number is read first, so an unreadable text leaves the state unchanged; then the text built
// by IntToStr gives way to the text as given.
void EstadoConsulta::SetAltitude(const std::string& texto) {
  SetAltitudeM(StrToInt(texto));
  FAltitude = texto;
}

}  // namespace tormalis
