// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_core/ConjuntoDados.h"

#include <ogr_api.h>
#include <ogrsf_frmts.h>
#include <strings.h>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "map_core/MensagensGdal.h"

namespace tormalis {

// The whole layer is read here, once. The first TomarMensagensGdal call drops any GDAL messages
// already queued in this thread, so the call at the end returns only those raised while this layer
// was read.
ConjuntoDados::ConjuntoDados(OGRLayer& camada) : nome_(camada.GetName()) {
  TomarMensagensGdal();
  // GDAL hands texts over as UTF-8 when the dataset declares its code page
  // (.cpg or the DBF language id); otherwise they come as stored, which for
  // this program's data is Windows-1252 already.
  const bool utf8 = camada.TestCapability(OLCStringsAsUTF8) != 0;
  // Field names are kept in layer order. IndiceCampo searches them, and each shape's valores
  // vector uses the same positions.
  OGRFeatureDefn* definicao = camada.GetLayerDefn();
  for (int i = 0; i < definicao->GetFieldCount(); ++i)
    campos_.emplace_back(definicao->GetFieldDefn(i)->GetNameRef());

  // Rewinds the layer so that reading starts at its first feature even if the layer was read
  // before.
  camada.ResetReading();
  // The unique pointer owns each feature, and reset frees the previous one before taking the next.
  // The loop ends when GetNextFeature returns null.
  for (OGRFeatureUniquePtr registro(camada.GetNextFeature()); registro;
       registro.reset(camada.GetNextFeature())) {
    Forma forma;
    // StealGeometry moves ownership out of the feature, so the geometry outlives the feature freed
    // at the next reset. A record without geometry keeps a null pointer and an unset envelope.
    forma.geometria.reset(registro->StealGeometry());
    if (forma.geometria) forma.geometria->getEnvelope(&forma.envelope);
    for (int i = 0; i < registro->GetFieldCount(); ++i) {
      // An unset field and a null field both become empty text, so they read the same as an empty
      // value.
      const char* texto = registro->IsFieldSetAndNotNull(i) ? registro->GetFieldAsString(i) : "";
      forma.valores.push_back(utf8 ? Utf8ParaCp1252(texto) : std::string(texto));
    }
    formas_.push_back(std::move(forma));
  }
  avisos_ = TomarMensagensGdal();
}

const OGRGeometry* ConjuntoDados::Geometria(std::size_t forma) const {
  return formas_.at(forma).geometria.get();
}

// The prepared geometry is built only when a point first passes this shape's envelope test, and it
// is cached through the mutable member. When none is available, the plain Contains test is used
// instead.
bool ConjuntoDados::Contem(const Forma& forma, OGRPoint& ponto) const {
  if (!forma.preparada && OGRHasPreparedGeometrySupport())
    forma.preparada.reset(OGRCreatePreparedGeometry(OGRGeometry::ToHandle(forma.geometria.get())));
  if (forma.preparada)
    return OGRPreparedGeometryContains(forma.preparada.get(), OGRGeometry::ToHandle(&ponto)) != 0;
  return forma.geometria->Contains(&ponto) != 0;
}

// Scans every shape in record order, so indices come out ascending. The envelope test is
// inclusive, so a point on the box edge still reaches the exact test; a point with x below MinX is
// skipped without it.
std::vector<std::size_t> ConjuntoDados::FormasQueContem(double x, double y) const {
  std::vector<std::size_t> achadas;
  OGRPoint ponto(x, y);
  for (std::size_t i = 0; i < formas_.size(); ++i) {
    const Forma& forma = formas_[i];
    if (!forma.geometria || x < forma.envelope.MinX || x > forma.envelope.MaxX || y < forma.envelope.MinY ||
        y > forma.envelope.MaxY)
      continue;
    if (Contem(forma, ponto)) achadas.push_back(i);
  }
  return achadas;
}

// Linear search where the first match wins. Names differing only in case resolve to the lowest
// index.
int ConjuntoDados::IndiceCampo(const std::string& nome) const {
  for (std::size_t i = 0; i < campos_.size(); ++i)
    if (strcasecmp(campos_[i].c_str(), nome.c_str()) == 0) return static_cast<int>(i);
  return -1;
}

// at() throws std::out_of_range for a bad shape index. A negative field index, such as -1 from
// IndiceCampo, or one past the end raises Erro.
const std::string& ConjuntoDados::Valor(std::size_t forma, int campo) const {
  const auto& valores = formas_.at(forma).valores;
  if (campo < 0 || static_cast<std::size_t>(campo) >= valores.size())
    throw Erro("Invalid field index " + std::to_string(campo));
  return valores[static_cast<std::size_t>(campo)];
}

}  // namespace tormalis
