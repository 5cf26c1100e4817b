// SPDX-License-Identifier: GPL-3.0-or-later
// The values of the current query out of the window: the monthly chart, the
// table to the clipboard and the table as a spreadsheet's CSV file, each
// naming the network set and the program as the command line's outputs do.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "base/GravacaoAtomica.h"
#include "leitura/Csv.h"
#include "leitura/Proveniencia.h"
#include "model/IdentidadeRedes.h"
#include "query/Consulta.h"
#include "query/DialogoSalvar.h"
#include "query/TFGraficoMensal.h"
#include "query_core/ValoresConsulta.h"

namespace tormalis {

DadosGrafico TFConsulta::DadosDoGrafico() const {
  const ProvenienciaSaida proveniencia = ProvenienciaDaPasta(pastaDados_.ComSeparador());
  return DadosDaConsulta(Estado(), proveniencia.redes.Descricao(), proveniencia.incerteza);
}

void TFConsulta::GraficoMensalClick() {
  if (!pontoCalculado_) return;
  TFGraficoMensal grafico(this, DadosDoGrafico());
  grafico.exec();
}

LugarValores TFConsulta::Lugar() const { return LugarDaConsulta(Estado()); }

void TFConsulta::CopiarValoresClick() {
  if (!pontoCalculado_) return;
  const ProvenienciaSaida proveniencia = ProvenienciaDaPasta(pastaDados_.ComSeparador());
  const LugarValores lugar = Lugar();
  auto* dados = new QMimeData;
  dados->setText(QString::fromStdString(TextoValores(Estado().Erosividade(), proveniencia, &lugar)));
  dados->setHtml(QString::fromStdString(HtmlValores(Estado().Erosividade(), proveniencia, &lugar)));
  QApplication::clipboard()->setMimeData(dados);
}

void TFConsulta::ExportarCsvClick() {
  if (!pontoCalculado_) return;
  const auto caminho = EscolherArquivoSalvar(
      this, QStringLiteral("Exportar os valores"),
      NomeSugerido("Erosividade",
                   NomeDoLugar(Estado().Localidade(), Estado().LatitudeRelat(), Estado().LongitudeRelat())) +
          ".csv",
      {QString::fromUtf8("Planilha CSV (ponto e v\u00EDrgula, v\u00EDrgula decimal) (*.csv)")});
  if (!caminho) return;
  // On the lagoon the window shows zeros; the file, as the command line's,
  // leaves the values empty.
  const bool lagoa = Estado().AltitudeM() == kAltitudeSemDados;
  const FormatoCsv formato = FormatoCsv::Planilha();
  const LugarValores lugar = Lugar();
  const LinhaCsv campos = CamposLugarCsv(Estado(), lugar.municipio, lugar.altitude, formato);
  GravarArquivoAtomico(*caminho,
                       DocumentoCsvValores(Estado().Erosividade(), lagoa, formato,
                                           ProvenienciaDaPasta(pastaDados_.ComSeparador()), &campos));
}

}  // namespace tormalis
