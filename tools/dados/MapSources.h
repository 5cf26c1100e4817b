// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The IBGE municipal mesh: the 497 municipalities and the two lagoons, by code.
#include <string>
#include <vector>

#include <ogr_geometry.h>

namespace tormalis::dados {

inline constexpr const char* kLagoaMirim = "4300001";
inline constexpr const char* kLagoaDosPatos = "4300002";

struct MeshFeature {
  std::string code;  // CD_GEOCMU
  std::string name;  // NM_MUNICIP, UTF-8 upper case
  OGRGeometryUniquePtr geometry;
};

struct Mesh {
  std::vector<MeshFeature> features;  // file order
  std::string date;                   // of the DBF header, YYYY-MM-DD
};

Mesh ReadMesh(const std::string& shpPath);

// Raises Erro unless the feature looks like the Lagoa dos Patos: a long
// lagoon along the coast between Porto Alegre and Rio Grande.
void CheckLagoaDosPatos(const MeshFeature& feature);

}  // namespace tormalis::dados
