#include "cli/RelatorioLinhaComando.h"

#include <QFile>
#include <QPrinter>
#include <QTextBrowser>

#include <filesystem>
#include <limits>

#include "map_core/CamadasMapa.h"
#include "model/Cp1252.h"
#include "report/DocumentoRelatorio.h"
#include "model/Erros.h"
#include "model/ImagemArquivo.h"
#include "model/Plataforma.h"
#include "report/TFRelatorioErosividade.h"
#include "app/TextoQt.h"
#include "report/VisaoEstado.h"
#include "map/WidgetMapa.h"

namespace tormalis {
namespace {

QString NomeArquivo(const std::string& caminho) {
  return QFile::decodeName(QByteArray::fromStdString(caminho));
}

// The report window's printing of the document, to a PDF file.
void ImprimirPdf(const std::string& documento, const VisaoRelatorio& visao,
                 const std::string& pasta, const std::string& pdf) {
  TFRelatorioErosividade janela(nullptr, visao, pasta, {});
  janela.Viewer->setHtml(ParaQString(LerImagemArquivo(documento)));
  QPrinter impressora(QPrinter::HighResolution);
  impressora.setOutputFormat(QPrinter::PdfFormat);
  impressora.setOutputFileName(NomeArquivo(pdf));
  janela.Imprimir(impressora, 1, std::numeric_limits<int>::max());
  if (!QFile::exists(NomeArquivo(pdf)))
    throw Erro("N\xE3o foi poss\xEDvel escrever o PDF do relat\xF3rio.");
}

}  // namespace

VisaoRelatorio VisaoDaConsulta(const ResultadoConsulta& r) {
  // The crosshair's lines stand 5 and 8 pixels past the point's map pixel.
  return VisaoDoEstado(r.Estado, static_cast<int>(Round(r.MiraX)) + 5,
                       static_cast<int>(Round(r.MiraY)) + 8);
}

std::vector<std::string> EscreverRelatorio(ConsultaLinhaComando& consulta,
                                           const ResultadoConsulta& r, const std::string& pasta,
                                           bool pdf, const std::string& textoData) {
  std::error_code erro;
  std::filesystem::create_directories(pasta, erro);
  if (erro)
    throw EEntradaSaida("N\xE3o foi poss\xEDvel criar a pasta \"" + Utf8ParaCp1252(pasta) + "\".",
                        erro.value());

  const VisaoRelatorio visao = VisaoDaConsulta(r);
  Mapa& mapa = consulta.ModeloMapa();
  const WidgetMapa mapaWidget(consulta.MapaCompartilhado());
  const ExportadorImagem exportar = [&mapaWidget](const std::string& arquivo) {
    return mapaWidget.ExportarImagem(NomeArquivo(arquivo));
  };
  // The outline belongs to the report's picture only, as in the window.
  AdicionaContornoRelatorio(mapa, consulta.Dados().Caminho());
  try {
    GerarRelatorio(visao, pasta, exportar, textoData);
  } catch (...) {
    RemoveContornoRelatorio(mapa);
    throw;
  }
  RemoveContornoRelatorio(mapa);

  std::vector<std::string> escritos = {pasta + kArquivoRelatorio, pasta + kArquivoFiguraMapa};
  if (pdf) {
    escritos.push_back(pasta + kArquivoRelatorioPdf);
    ImprimirPdf(escritos[0], visao, pasta, escritos.back());
  }
  return escritos;
}

}  // namespace tormalis
