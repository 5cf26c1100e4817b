#include "cli/GeoTiff.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <mutex>

#include "cli/BandasSig.h"
#include "model/Bandas.h"
#include "model/Cp1252.h"
#include "model/Erros.h"
#include "report_core/TextosRelatorio.h"

namespace tormalis {
namespace {

constexpr int kSirgas2000 = 4674;

[[noreturn]] void Falha(const std::string& caminho) {
  throw Erro("N\xE3o foi poss\xEDvel escrever \"" + Utf8ParaCp1252(caminho) +
             "\": " + Utf8ParaCp1252(CPLGetLastErrorMsg()));
}

// GDAL's own messages stay off the terminal while the file is written; the
// last one goes into ours.
struct SilencioGdal {
  SilencioGdal() {
    CPLPushErrorHandler(CPLQuietErrorHandler);
    CPLErrorReset();
  }
  ~SilencioGdal() { CPLPopErrorHandler(); }
  SilencioGdal(const SilencioGdal&) = delete;
  SilencioGdal& operator=(const SilencioGdal&) = delete;
};

}  // namespace

std::vector<float> BandaCompleta(const GradeEstado& grade, const std::vector<float>& valores) {
  std::vector<float> banda(static_cast<std::size_t>(grade.Linhas) * static_cast<std::size_t>(grade.Colunas),
                           kSemDadosMapa);
  for (std::size_t i = 0; i < grade.Celulas.size(); ++i) banda[grade.Celulas[i]] = valores[i];
  return banda;
}

void EscreverGeoTiff(const std::string& caminho, const GradeEstado& grade,
                     const ValoresMapa& valores,
                     const std::function<void(std::size_t, std::size_t)>& progresso) {
  static std::once_flag registro;
  std::call_once(registro, [] { GDALAllRegister(); });
  GDALDriver* gtiff = GetGDALDriverManager()->GetDriverByName("GTiff");
  if (!gtiff) throw Erro("O driver GTiff do GDAL n\xE3o est\xE1 dispon\xEDvel.");

  const SilencioGdal silencio;
  const int bandas = static_cast<int>(valores.Bandas.size());
  CPLStringList opcoes;
  opcoes.SetNameValue("COMPRESS", "DEFLATE");
  opcoes.SetNameValue("PREDICTOR", "3");
  opcoes.SetNameValue("TILED", "YES");
  opcoes.SetNameValue("INTERLEAVE", "BAND");
  opcoes.SetNameValue("BIGTIFF", "IF_SAFER");
  // Bands of values, not colours, however many there are.
  opcoes.SetNameValue("PHOTOMETRIC", "MINISBLACK");
  GDALDatasetUniquePtr tif(
      gtiff->Create(caminho.c_str(), grade.Colunas, grade.Linhas, bandas, GDT_Float32, opcoes.List()));
  if (!tif) Falha(caminho);

  tormalis::Geotransformacao gt = grade.Transformacao;
  OGRSpatialReference sirgas;
  if (sirgas.importFromEPSG(kSirgas2000) != OGRERR_NONE)
    throw Erro("O sistema de refer\xEAncia EPSG:4674 n\xE3o est\xE1 dispon\xEDvel.");
  if (tif->SetGeoTransform(gt.data()) != CE_None || tif->SetSpatialRef(&sirgas) != CE_None)
    Falha(caminho);
  tif->SetMetadataItem("TIFFTAG_SOFTWARE", "Tormalis RS");
  tif->SetMetadataItem("TIFFTAG_IMAGEDESCRIPTION", kTituloRelatorio);

  for (int b = 0; b < bandas; ++b) {
    const int indice = valores.Bandas[static_cast<std::size_t>(b)];
    GDALRasterBand* banda = tif->GetRasterBand(b + 1);
    DescreverBandaSig(*banda, indice, b, kSemDadosMapa);
    std::vector<float> dados = BandaCompleta(grade, valores.Valores[static_cast<std::size_t>(b)]);
    if (banda->RasterIO(GF_Write, 0, 0, grade.Colunas, grade.Linhas, dados.data(), grade.Colunas,
                        grade.Linhas, GDT_Float32, 0, 0) != CE_None)
      Falha(caminho);
    if (progresso) progresso(static_cast<std::size_t>(b + 1), static_cast<std::size_t>(bandas));
  }
  GravarEstatisticas(*tif, caminho);
  // Closing writes what is still buffered; its failure is the file's failure.
  CPLErrorReset();
  tif.reset();
  if (CPLGetLastErrorType() == CE_Failure) Falha(caminho);
}

}  // namespace tormalis
