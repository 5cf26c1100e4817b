// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the map's datasets rs_munic, rs_lim and rs_lagoaDosPatos from the
// IBGE municipal mesh, simplified below what the map can show.
// Usage: build_maps <source folder> <output folder>
#include <exception>
#include <iostream>
#include <map>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "dados/Coverage.h"
#include "dados/MapSources.h"
#include "dados/ShapefileWriter.h"
#include "dados/Sources.h"

using namespace tormalis;
using namespace tormalis::dados;

namespace {

// The mesh's coordinates have six decimals; below that its neighbours differ
// only by floating-point noise.
constexpr double kGrid = 1e-6;
// The map shows the state at about 56.6 pixels per degree, so a border
// moved by 0.001 degree stays within a twentieth of a pixel.
constexpr double kTolerance = 0.001;

int Vertices(const OGRGeometry& g) {
  int n = 0;
  if (const auto* poly = dynamic_cast<const OGRPolygon*>(&g)) {
    for (const auto* ring : *poly) n += ring->getNumPoints();
  } else if (const auto* multi = dynamic_cast<const OGRMultiPolygon*>(&g)) {
    for (const auto* part : *multi) n += Vertices(*part);
  }
  return n;
}

// The outline of the whole territory: the union's exterior ring, so that the
// hairline slivers where neighbours do not meet exactly leave no holes.
OGRGeometryUniquePtr Outline(const std::vector<OGRGeometryUniquePtr>& parts) {
  OGRMultiPolygon all;
  for (const auto& p : parts) {
    if (const auto* multi = dynamic_cast<const OGRMultiPolygon*>(p.get())) {
      for (const auto* poly : *multi) all.addGeometry(poly);
    } else {
      all.addGeometry(p.get());
    }
  }
  OGRGeometryUniquePtr united(all.UnionCascaded());
  const auto* poly = dynamic_cast<const OGRPolygon*>(united.get());
  if (!poly) throw Erro("The state's territory is not one polygon");
  auto outline = std::make_unique<OGRPolygon>();
  outline->addRingDirectly(poly->getExteriorRing()->clone());
  return OGRGeometryUniquePtr(outline.release());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: build_maps <source folder> <output folder>\n";
    return 2;
  }
  try {
    const std::string sources = std::string(argv[1]) + "/";
    const std::string out = argv[2];
    Mesh mesh = ReadMesh(sources + kMeshShp);

    std::map<std::string, std::string> names;  // IBGE code -> accented name, UTF-8
    for (const auto& m : ReadMunicipalities(sources + kMunicipalitiesCsv))
      names[m.code] = Cp1252ParaUtf8(m.name);

    std::vector<const OGRGeometry*> polygons;
    int before = 0;
    size_t municipalities = 0;
    const MeshFeature* patos = nullptr;
    for (const auto& f : mesh.features) {
      polygons.push_back(f.geometry.get());
      before += Vertices(*f.geometry);
      if (f.code == kLagoaDosPatos) {
        CheckLagoaDosPatos(f);
        patos = &f;
      } else if (f.code != kLagoaMirim) {
        if (!names.count(f.code)) throw Erro("Mesh feature " + f.code + " is not in the municipality list");
        ++municipalities;
      }
    }
    if (!patos || municipalities != names.size())
      throw Erro("The mesh and the municipality list do not hold the same municipalities");

    const auto simplified = SimplifyCoverage(polygons, kGrid, kTolerance);
    int after = 0;
    std::vector<Shape> munic, lagoa;
    for (size_t i = 0; i < mesh.features.size(); ++i) {
      const auto& code = mesh.features[i].code;
      after += Vertices(*simplified[i]);
      if (code == kLagoaDosPatos) {
        lagoa.push_back({simplified[i].get(), {"Lagoa dos Patos", code}});
      } else if (code != kLagoaMirim) {
        munic.push_back({simplified[i].get(), {names.at(code), code}});
      }
    }
    const auto outline = Outline(simplified);

    const std::vector<ShapeField> municipalFields = {{"NOMEMUNIC", 60}, {"CD_GEOCMU", 7}};
    const std::vector<ShapeField> namedFields = {{"NOME", 60}, {"CD_GEOCMU", 7}};
    WriteShapefile(out, "rs_munic", municipalFields, munic, mesh.date);
    WriteShapefile(out, "rs_lagoaDosPatos", namedFields, lagoa, mesh.date);
    WriteShapefile(out, "rs_lim", namedFields, {{outline.get(), {"Rio Grande do Sul", "43"}}}, mesh.date);
    std::cout << "rs_munic: " << munic.size() << " municipalities; vertices " << before << " -> " << after
              << "; rs_lim " << Vertices(*outline) << " vertices\n";
  } catch (const std::exception& e) {
    std::cerr << "build_maps: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
