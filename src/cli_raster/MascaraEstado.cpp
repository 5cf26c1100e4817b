#include "cli_raster/MascaraEstado.h"

#include <gdal_alg.h>
#include <gdal_priv.h>


#include "map_core/CamadasMapa.h"
#include "map_core/ConjuntoDados.h"
#include "map_core/MensagensGdal.h"
#include "model/Erros.h"
#include "map_core/Mapa.h"

namespace tormalis {
namespace {

// The shapes of the named layer; none when the layer or its dataset is missing.
std::vector<OGRGeometryH> Formas(Mapa& mapa, const char* conjunto) {
  std::vector<OGRGeometryH> formas;
  const CamadaMapa* camada = mapa.Layers.Item(conjunto);
  if (!camada || !camada->Conjunto()) return formas;
  const ConjuntoDados& dados = *camada->Conjunto();
  for (std::size_t i = 0; i < dados.Quantidade(); ++i)
    if (const OGRGeometry* g = dados.Geometria(i))
      // GDAL only reads the shapes; its C interface takes no const handles.
      formas.push_back(OGRGeometry::ToHandle(const_cast<OGRGeometry*>(g)));
  return formas;
}

void Queimar(GDALDataset& raster, std::vector<OGRGeometryH>& formas, double valor) {
  if (formas.empty()) return;
  int banda = 1;
  std::vector<double> valores(formas.size(), valor);
  if (GDALRasterizeGeometries(GDALDataset::ToHandle(&raster), 1, &banda,
                              static_cast<int>(formas.size()), formas.data(), nullptr, nullptr,
                              valores.data(), nullptr, nullptr, nullptr) != CE_None)
    throw Erro("Falha ao rasterizar o contorno do estado: " + std::string(CPLGetLastErrorMsg()));
}

}  // namespace

std::vector<uint8_t> MascaraEstado(Mapa& mapa, int32_t linhas, int32_t colunas,
                                   const Geotransformacao& geotransformacao) {
  std::vector<OGRGeometryH> estado = Formas(mapa, ConjuntoLimite);
  if (estado.empty())
    throw Erro(std::string("O contorno do estado (") + ConjuntoLimite +
               ") n\xE3o est\xE1 na pasta de dados.");
  std::vector<OGRGeometryH> lagoa = Formas(mapa, ConjuntoLagoa);

  RegistrarGdal();
  GDALDriver* mem = GetGDALDriverManager()->GetDriverByName("MEM");
  if (!mem) throw Erro("O driver MEM do GDAL n\xE3o est\xE1 dispon\xEDvel.");
  GDALDatasetUniquePtr raster(mem->Create("", colunas, linhas, 1, GDT_Byte, nullptr));
  if (!raster) throw Erro("Falha ao criar a grade em mem\xF3ria.");
  Geotransformacao gt = geotransformacao;
  raster->SetGeoTransform(gt.data());

  Queimar(*raster, estado, 1.0);
  Queimar(*raster, lagoa, 0.0);

  std::vector<uint8_t> mascara(static_cast<std::size_t>(linhas) * static_cast<std::size_t>(colunas));
  if (raster->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, colunas, linhas, mascara.data(), colunas,
                                         linhas, GDT_Byte, 0, 0) != CE_None)
    throw Erro("Falha ao ler a grade em mem\xF3ria.");
  return mascara;
}

}  // namespace tormalis
