// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RelatorioLinhaComando.h"

#include <QTextDocument>
#include <filesystem>

#include "base/Cp1252.h"
#include "base/Erros.h"
#include "base/FormatoNumero.h"
#include "base/GravacaoAtomica.h"
#include "base/MotivoSistema.h"
#include "base/Plataforma.h"
#include "base/TextoEcoado.h"
#include "map_core/CamadasMapa.h"
#include "map_image/DesenhoMapa.h"
#include "report_core/DocumentoRelatorio.h"
#include "report_core/PaginasRelatorio.h"
#include "report_core/VisaoEstado.h"

namespace tormalis {

VisaoRelatorio VisaoDaConsulta(const ConsultaLinhaComando& consulta, const ResultadoConsulta& r) {
  // The crosshair's lines stand 5 and 8 pixels past the point's map pixel.
  return VisaoDoEstado(r.Estado, static_cast<int>(Round(r.MiraX)) + 5, static_cast<int>(Round(r.MiraY)) + 8,
                       consulta.ProvenienciaRedes());
}

std::vector<std::string> EscreverRelatorio(ConsultaLinhaComando& consulta, const ResultadoConsulta& r,
                                           const std::string& pasta, bool pdf, const std::string& textoData) {
  std::error_code erro;
  std::filesystem::create_directories(pasta, erro);
  if (erro)
    throw EEntradaSaida("N\xE3o foi poss\xEDvel criar a pasta \"" + TextoEcoadoUtf8(pasta) +
                            "\": " + MotivoSistema(erro.value()) + ".",
                        erro.value());

  Mapa& mapa = consulta.ModeloMapa();
  // The picture the map window would export: the same drawing of the layers.
  const ExportadorImagem exportar = [&mapa] { return DesenharMapa(mapa.Layers); };
  // The outline belongs to the report's picture only, as in the window.
  AdicionaContornoRelatorio(mapa, consulta.Dados().Caminho());
  std::string documento;
  try {
    documento = GerarRelatorio(VisaoDaConsulta(consulta, r), pasta, exportar, textoData, kSeparadoresBrasil,
                               ReferenciaFigura::AoLadoDoDocumento);
  } catch (...) {
    RemoveContornoRelatorio(mapa);
    throw;
  }
  RemoveContornoRelatorio(mapa);

  std::vector<std::string> escritos = {pasta + kArquivoRelatorio, pasta + kArquivoFiguraMapa};
  if (pdf) {
    // The pages of the report window's printing, from the document as
    // written, its picture read beside it.
    QTextDocument paginas;
    CarregarDocumentoRelatorio(paginas, documento, pasta);
    escritos.push_back(pasta + kArquivoRelatorioPdf);
    GravarArquivoAtomico(escritos.back(), PdfDoRelatorio(paginas));
  }
  return escritos;
}

}  // namespace tormalis
