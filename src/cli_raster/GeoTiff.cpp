// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_raster/GeoTiff.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "cli_raster/BandasSig.h"
#include "cli_raster/MemoriaFaixa.h"
#include "cli_raster/Paralelo.h"
#include "model/Bandas.h"
#include "model/IdentidadeRedes.h"

namespace tormalis {
namespace {

constexpr int kSirgas2000 = 4674;
// Tiles of 256 x 256 cells; a strip is one row of them.
constexpr int kLado = 256;

// GDAL's messages stay off the terminal while the file is written, and are
// kept: when a write fails, libtiff's last word is only "Write error", and
// the system's reason ("File too large") came in an earlier message.
class MensagensGdal {
 public:
  MensagensGdal() {
    CPLPushErrorHandlerEx(&MensagensGdal::Guardar, this);
    CPLErrorReset();
  }
  ~MensagensGdal() { CPLPopErrorHandler(); }
  MensagensGdal(const MensagensGdal&) = delete;
  MensagensGdal& operator=(const MensagensGdal&) = delete;

  // The message that gives the system's reason for a failed write, else the
  // last.
  std::string Motivo() const {
    for (int codigo : {ENOSPC, EFBIG, EDQUOT, EIO})
      for (const std::string& m : mensagens_)
        if (m.find(std::strerror(codigo)) != std::string::npos) return m;
    return mensagens_.empty() ? std::string(CPLGetLastErrorMsg()) : mensagens_.back();
  }

 private:
  static void CPL_STDCALL Guardar(CPLErr tipo, CPLErrorNum, const char* mensagem) {
    if (tipo < CE_Warning) return;
    auto* eu = static_cast<MensagensGdal*>(CPLGetErrorHandlerUserData());
    if (eu->mensagens_.size() < 16) eu->mensagens_.emplace_back(mensagem ? mensagem : "");
  }
  std::vector<std::string> mensagens_;
};

[[noreturn]] void Falha(const std::string& caminho, const MensagensGdal& mensagens) {
  throw Erro("N\xE3o foi poss\xEDvel escrever \"" + Utf8ParaCp1252(caminho) +
             "\": " + Utf8ParaCp1252(mensagens.Motivo()));
}

// A band's statistics as GDAL gives them (population standard deviation),
// gathered strip by strip: each strip's own in two passes, then merged by
// Chan's formula, which keeps the precision without a division per value.
struct Estatistica {
  std::size_t n = 0;
  double minimo = std::numeric_limits<double>::infinity();
  double maximo = -std::numeric_limits<double>::infinity();
  double media = 0.0;
  double m2 = 0.0;

  void Juntar(const Estatistica& outra) {
    if (outra.n == 0) return;
    const double na = static_cast<double>(n), nb = static_cast<double>(outra.n);
    const double delta = outra.media - media;
    n += outra.n;
    media += delta * nb / (na + nb);
    m2 += outra.m2 + delta * delta * na * nb / (na + nb);
    minimo = std::min(minimo, outra.minimo);
    maximo = std::max(maximo, outra.maximo);
  }
};

// The strip's values of one band (at cells primeira..ultima - 1) into its
// statistics, each cell then set back to no data.
void RecolherFaixa(const GradeEstado& grade, float* banda, std::size_t base, std::size_t primeira,
                   std::size_t ultima, Estatistica& total) {
  Estatistica faixa;
  faixa.n = ultima - primeira;
  if (faixa.n == 0) return;
  double soma = 0.0;
  for (std::size_t i = primeira; i < ultima; ++i) {
    const double v = banda[grade.Celulas[i] - base];
    soma += v;
    faixa.minimo = std::min(faixa.minimo, v);
    faixa.maximo = std::max(faixa.maximo, v);
  }
  faixa.media = soma / static_cast<double>(faixa.n);
  for (std::size_t i = primeira; i < ultima; ++i) {
    float& v = banda[grade.Celulas[i] - base];
    const double d = v - faixa.media;
    faixa.m2 += d * d;
    v = kSemDadosMapa;
  }
  total.Juntar(faixa);
}

CPLStringList OpcoesCriacao(const OpcoesGeoTiff& opcoes) {
  CPLStringList o;
  switch (opcoes.compressao) {
    case CompressaoMapa::Deflate:
      // Level 1: a few per cent larger than the default level, several times
      // faster.
      o.SetNameValue("COMPRESS", "DEFLATE");
      o.SetNameValue("ZLEVEL", "1");
      o.SetNameValue("PREDICTOR", "3");
      break;
    case CompressaoMapa::Zstd:
      o.SetNameValue("COMPRESS", "ZSTD");
      o.SetNameValue("ZSTD_LEVEL", "1");
      o.SetNameValue("PREDICTOR", "3");
      break;
    case CompressaoMapa::Nenhuma: break;
  }
  o.SetNameValue("NUM_THREADS", opcoes.threads == 0 ? "ALL_CPUS" : std::to_string(opcoes.threads).c_str());
  o.SetNameValue("TILED", "YES");
  o.SetNameValue("BLOCKXSIZE", std::to_string(kLado).c_str());
  o.SetNameValue("BLOCKYSIZE", std::to_string(kLado).c_str());
  o.SetNameValue("INTERLEAVE", "BAND");
  o.SetNameValue("BIGTIFF", "IF_SAFER");
  // Bands of values, not colours, however many there are.
  o.SetNameValue("PHOTOMETRIC", "MINISBLACK");
  return o;
}

}  // namespace

void EscreverGeoTiff(const std::string& caminho, const GradeEstado& grade, const std::vector<int>& bandas,
                     const ProdutorFaixa& produzir, const OpcoesGeoTiff& opcoes,
                     const ProgressoGeoTiff& progresso) {
  static std::once_flag registro;
  std::call_once(registro, [] { GDALAllRegister(); });
  // Found by its exact name: GDAL's lookup folds case with the C library,
  // which under a Turkish locale does not make "i" an "I".
  GDALDriver* gtiff = nullptr;
  GDALDriverManager* drivers = GetGDALDriverManager();
  for (int i = 0; i < drivers->GetDriverCount() && !gtiff; ++i)
    if (std::strcmp(drivers->GetDriver(i)->GetDescription(), "GTiff") == 0) gtiff = drivers->GetDriver(i);
  if (!gtiff) throw Erro("O driver GTiff do GDAL n\xE3o est\xE1 dispon\xEDvel.");
  OGRSpatialReference sirgas;
  if (sirgas.importFromEPSG(kSirgas2000) != OGRERR_NONE)
    throw Erro("O sistema de refer\xEAncia EPSG:4674 n\xE3o est\xE1 dispon\xEDvel.");

  const MensagensGdal mensagens;
  const int nBandas = static_cast<int>(bandas.size());
  GDALDatasetUniquePtr tif(gtiff->Create(caminho.c_str(), grade.Colunas, grade.Linhas, nBandas, GDT_Float32,
                                         OpcoesCriacao(opcoes).List()));
  if (!tif) Falha(caminho, mensagens);

  tormalis::Geotransformacao gt = grade.Transformacao;
  if (tif->SetGeoTransform(gt.data()) != CE_None || tif->SetSpatialRef(&sirgas) != CE_None)
    Falha(caminho, mensagens);
  tif->SetMetadataItem("TIFFTAG_SOFTWARE", (std::string("Tormalis RS ") + VersaoPrograma()).c_str());
  tif->SetMetadataItem("TIFFTAG_IMAGEDESCRIPTION", kTituloRelatorio);
  for (const auto& [nome, valor] : opcoes.metadados)
    if (!valor.empty()) tif->SetMetadataItem(nome.c_str(), valor.c_str());
  for (int b = 0; b < nBandas; ++b) {
    DescreverBandaSig(*tif->GetRasterBand(b + 1), bandas[static_cast<std::size_t>(b)], b, kSemDadosMapa);
    if (!opcoes.sufixoBanda.empty())
      tif->GetRasterBand(b + 1)->SetDescription(
          (NomeBanda(bandas[static_cast<std::size_t>(b)]) + opcoes.sufixoBanda).c_str());
    if (opcoes.metadadosBanda)
      for (const auto& [nome, valor] : opcoes.metadadosBanda(bandas[static_cast<std::size_t>(b)]))
        if (!valor.empty()) tif->GetRasterBand(b + 1)->SetMetadataItem(nome.c_str(), valor.c_str());
  }

  const auto colunas = static_cast<std::size_t>(grade.Colunas);
  const std::size_t passo = static_cast<std::size_t>(kLado) * colunas;
  MemoriaFaixa faixa(passo * bandas.size(), kSemDadosMapa);
  std::vector<float> ladrilho(static_cast<std::size_t>(kLado) * kLado);
  std::vector<Estatistica> estatisticas(bandas.size());

  for (int32_t inicio = 0; inicio < grade.Linhas; inicio += kLado) {
    const int32_t fim = std::min(grade.Linhas, inicio + kLado);
    produzir(inicio, fim, faixa.Dados(), passo);

    // Each tile copied whole out of the strip; beyond the grid's edge, no data.
    const auto linhas = static_cast<std::size_t>(fim - inicio);
    for (int b = 0; b < nBandas; ++b) {
      GDALRasterBand* banda = tif->GetRasterBand(b + 1);
      const float* origem = faixa.Dados() + static_cast<std::size_t>(b) * passo;
      for (int32_t x = 0; x < grade.Colunas; x += kLado) {
        const auto largura = static_cast<std::size_t>(std::min(kLado, grade.Colunas - x));
        for (std::size_t r = 0; r < static_cast<std::size_t>(kLado); ++r) {
          float* destino = ladrilho.data() + r * kLado;
          if (r < linhas) {
            std::copy_n(origem + r * colunas + static_cast<std::size_t>(x), largura, destino);
            std::fill(destino + largura, destino + kLado, kSemDadosMapa);
          } else {
            std::fill(destino, destino + kLado, kSemDadosMapa);
          }
        }
        if (banda->WriteBlock(x / kLado, inicio / kLado, ladrilho.data()) != CE_None)
          Falha(caminho, mensagens);
      }
    }
    // The strip's values go into the statistics and leave the buffer, which
    // the next strip finds holding no data again.
    const std::size_t base = static_cast<std::size_t>(inicio) * colunas;
    const std::size_t primeira = grade.InicioLinha[static_cast<std::size_t>(inicio)];
    const std::size_t ultima = grade.InicioLinha[static_cast<std::size_t>(fim)];
    ParaCadaBloco(
        bandas.size(), 1,
        [&](std::size_t de, std::size_t ate) {
          for (std::size_t b = de; b < ate; ++b)
            RecolherFaixa(grade, faixa.Dados() + b * passo, base, primeira, ultima, estatisticas[b]);
        },
        {}, opcoes.threads);
    if (progresso) progresso(static_cast<std::size_t>(fim), static_cast<std::size_t>(grade.Linhas));
  }

  for (int b = 0; b < nBandas; ++b) {
    const Estatistica& e = estatisticas[static_cast<std::size_t>(b)];
    // A band without any cell of data has no statistics to store.
    if (e.n == 0) continue;
    GDALRasterBand* banda = tif->GetRasterBand(b + 1);
    if (banda->SetStatistics(e.minimo, e.maximo, e.media, std::sqrt(e.m2 / static_cast<double>(e.n))) !=
        CE_None)
      Falha(caminho, mensagens);
    // As GDAL's own statistics say it: the share of the grid with data.
    banda->SetMetadataItem("STATISTICS_VALID_PERCENT",
                           CPLSPrintf("%.4g", 100.0 * static_cast<double>(e.n) /
                                                  (static_cast<double>(grade.Linhas) * grade.Colunas)));
  }
  // Closing writes what is still being compressed; its failure is the file's
  // failure.
  CPLErrorReset();
  tif.reset();
  if (CPLGetLastErrorType() == CE_Failure) Falha(caminho, mensagens);
}

void EscreverGeoTiff(const std::string& caminho, const GradeEstado& grade, const ValoresMapa& valores,
                     const OpcoesGeoTiff& opcoes, const ProgressoGeoTiff& progresso) {
  const auto colunas = static_cast<std::size_t>(grade.Colunas);
  EscreverGeoTiff(
      caminho, grade, valores.Bandas,
      [&](int32_t inicio, int32_t fim, float* faixa, std::size_t passo) {
        const std::size_t base = static_cast<std::size_t>(inicio) * colunas;
        for (std::size_t b = 0; b < valores.Valores.size(); ++b)
          for (std::size_t i = grade.InicioLinha[static_cast<std::size_t>(inicio)];
               i < grade.InicioLinha[static_cast<std::size_t>(fim)]; ++i)
            faixa[b * passo + grade.Celulas[i] - base] = valores.Valores[b][i];
      },
      opcoes, progresso);
}

}  // namespace tormalis
