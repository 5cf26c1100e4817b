// SPDX-License-Identifier: GPL-3.0-or-later
// The values out of the window through the "Relatório" menu: the chart
// window with its copy and save buttons, and the CSV export, each through
// the dialogs a person meets.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/Cp1252.h"
#include "grafico/GeometriaGrafico.h"
#include "grafico/PinturaGrafico.h"
#include "leitura/Csv.h"
#include "leitura/Proveniencia.h"
#include "model/Bandas.h"
#include "model/IdentidadeRedes.h"
#include "query/DialogoSalvar.h"
#include "query/EditMascara.h"
#include "query/TFGraficoMensal.h"
#include "tests/query/test_consulta_apoio.h"
#include "tests/support/FixturePastaDados.h"

using namespace tormalis;
using namespace tormalis::teste;

namespace {

// Outputs go to destino, a folder apart from the data, so the emptiness checks see only what the
// test itself wrote.
class Saidas : public ::testing::Test {
 protected:
  void SetUp() override {
    CriarPastaDadosFixture(pasta.Caminho());
    janela = AbrirJanela(pasta);
    ASSERT_TRUE(mensagens.lista.empty());
  }

  // Runs acao, which opens the save dialog; there types nome (a path, with
  // or without extension) into the file name box and presses Enter. Returns
  // whether the dialog opened.
  static bool SalvarComo(const std::function<void()>& acao, const std::string& nome) {
    return ComJanelaModal(acao, [&](QWidget* modal) {
      auto* dialogo = qobject_cast<QFileDialog*>(modal);
      // Inside the lambda, ASSERT only returns from the lambda. The failure message names the
      // class of whatever modal window opened.
      ASSERT_NE(dialogo, nullptr) << modal->metaObject()->className();
      // The object name shows this is the program's own save dialog and not some other file
      // dialog.
      EXPECT_EQ(dialogo->objectName(), QString::fromLatin1(kObjetoDialogoSalvar));
      // This lookup relies on Qt's widget-based file dialog, which gives its name box this object
      // name.
      auto* campo = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(campo, nullptr);
      campo->setFocus();
      // Ctrl+A selects any name the dialog offered, so the typed path replaces it instead of being
      // appended. Return then accepts the dialog.
      QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(campo, QString::fromStdString(nome));
      QTest::keyClick(campo, Qt::Key_Return);
    });
  }

  PastaTemporaria pasta, destino;
  MensagensCapturadas mensagens;
  std::unique_ptr<TFConsulta> janela;
};

TEST_F(Saidas, GraficoDaConsultaCopiadoESalvo) {
  // No extension on purpose: the first save must take the filter's extension.
  const std::string arquivo = (destino.Caminho() / "figura").string();
  EXPECT_TRUE(ComJanelaModal(
      [&] { janela->GraficoMensal->trigger(); },
      [&](QWidget* modal) {
        auto* grafico = dynamic_cast<TFGraficoMensal*>(modal);
        ASSERT_NE(grafico, nullptr);
        // The chart window is filled from the window's current query state: the table, the place
        // and the report latitude.
        EXPECT_EQ(grafico->Dados().tabela, janela->Estado().Erosividade());
        EXPECT_EQ(grafico->Dados().local, janela->Estado().Localidade());
        EXPECT_EQ(grafico->Dados().latitude, janela->Estado().LatitudeRelat());
        EXPECT_TRUE(
            grafico->windowTitle().endsWith(QString::fromLatin1(janela->Estado().Localidade().c_str())));

        // Clearing first means the checks see only what the copy button put on the clipboard.
        QApplication::clipboard()->clear();
        QTest::mouseClick(grafico->BtnCopiar, Qt::LeftButton);
        const QMimeData* copiado = QApplication::clipboard()->mimeData();
        // One copy offers both a 1000x780 image and an SVG document in the same clipboard data.
        EXPECT_EQ(qvariant_cast<QImage>(copiado->imageData()).size(), QSize(1000, 780));
        EXPECT_TRUE(copiado->data(QStringLiteral("image/svg+xml")).startsWith("<?xml"));

        // No extension typed: the filter's, PNG; the same bytes as the tool's.
        EXPECT_TRUE(SalvarComo([&] { QTest::mouseClick(grafico->BtnSalvar, Qt::LeftButton); }, arquivo));
        // The saved file must match, byte for byte, the rendering built again from the same chart
        // data.
        EXPECT_EQ(LerArquivoInteiro(arquivo + ".png"),
                  BytesGrafico(MontarGrafico(grafico->Dados()), FormatoGrafico::Png));
        // An extension typed chooses the format.
        EXPECT_TRUE(
            SalvarComo([&] { QTest::mouseClick(grafico->BtnSalvar, Qt::LeftButton); }, arquivo + ".pdf"));
        // rfind with position 0 checks only that the file starts with the PDF header.
        EXPECT_EQ(LerArquivoInteiro(arquivo + ".pdf").rfind("%PDF-", 0), 0u);
      }));
  EXPECT_TRUE(mensagens.lista.empty());
}

TEST_F(Saidas, SalvarComNomeSemFormatoConhecidoAvisaENaoGrava) {
  EXPECT_TRUE(ComJanelaModal([&] { janela->GraficoMensal->trigger(); },
                             [&](QWidget* modal) {
                               auto* grafico = dynamic_cast<TFGraficoMensal*>(modal);
                               ASSERT_NE(grafico, nullptr);
                               SalvarComo([&] { QTest::mouseClick(grafico->BtnSalvar, Qt::LeftButton); },
                                          (destino.Caminho() / "figura.jpg").string());
                             }));
  // Exactly one error, naming the accepted extensions. The checks on destino show nothing was
  // written for the .jpg name.
  ASSERT_EQ(mensagens.lista.size(), 1u);
  EXPECT_EQ(mensagens.lista[0].tipo, Mensagem::Tipo::Erro);
  EXPECT_NE(mensagens.lista[0].texto.find(".png, .svg ou .pdf"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(destino.Caminho()));
}

TEST_F(Saidas, CsvExportadoComTodosOsDigitosEmFormaDePlanilha) {
  // The set named after the window opened: the file names what the folder holds when it is written.
  const std::string dados = pasta.Texto() + "Dados/";
  // The name is written in single-byte form here. The CSV is expected to carry its UTF-8 form, and
  // the network sum read from the folder as it is at write time.
  EscreverArquivo(dados + kArquivoIdentidadeRedes,
                  TextoIdentidadeRedes("Demonstra\xE7\xE3o 2; RS", true, SomaRedes(dados)));
  const std::string arquivo = (destino.Caminho() / "valores").string();
  EXPECT_TRUE(SalvarComo([&] { janela->ExportarCsv->trigger(); }, arquivo));
  const std::string documento = LerArquivoInteiro(arquivo + ".csv");
  // The document starts with a UTF-8 byte order mark and a semicolon-separated header, the
  // spreadsheet form.
  ASSERT_EQ(documento.rfind("\xEF\xBB\xBFmes;ke25_f;", 0), 0u) << documento;
  const std::vector<RegistroCsv> registros = LerRegistrosCsv(documento);
  // One header record plus 13 period rows.
  ASSERT_EQ(registros.size(), 14u);
  const TabelaErosividade& tabela = janela->Estado().Erosividade();
  for (int periodo = 0; periodo < 13; ++periodo)
    for (int q = 0; q < 4; ++q) {
      // Column 0 is the period and columns 1 to 4 are the four quantities. Decimal commas become
      // dots for stod. Exact equality shows every digit was written.
      std::string numero =
          registros[static_cast<std::size_t>(periodo) + 1].campos.at(static_cast<std::size_t>(q) + 1);
      for (char& c : numero)
        if (c == ',') c = '.';
      EXPECT_EQ(std::stod(numero), tabela[static_cast<std::size_t>(IndiceBanda(periodo, q))]);
    }
  // The provenance, then the place, as the command line's file has them.
  const EstadoConsulta& estado = janela->Estado();
  // Columns 6 to 9 of the header are the provenance and column 10 onward are the place.
  EXPECT_EQ(LinhaCsv(registros[0].campos.begin() + 6, registros[0].campos.begin() + 10),
            ColunasProveniencia());
  EXPECT_EQ(LinhaCsv(registros[0].campos.begin() + 10, registros[0].campos.end()), ColunasLugarCsv());
  for (std::size_t i = 1; i < registros.size(); ++i) {
    const LinhaCsv& campos = registros[i].campos;
    EXPECT_EQ(LinhaCsv(campos.begin() + 6, campos.begin() + 10),
              (LinhaCsv{"Demonstra\xC3\xA7\xC3\xA3o 2; RS", "sim", SomaRedes(dados), VersaoPrograma()}))
        << i;
    // Each data row has 16 fields: the 10 earlier columns and 6 for the place.
    ASSERT_EQ(campos.size(), 16u);
    EXPECT_EQ(campos[10], Cp1252ParaUtf8(estado.Localidade()));
    std::string latitude = campos[11];
    for (char& c : latitude)
      if (c == ',') c = '.';
    // The decimal latitude is written as a negative number, south of the equator.
    EXPECT_EQ(std::stod(latitude), -estado.LatGraus());
    EXPECT_EQ(campos[13], Cp1252ParaUtf8(estado.Latitude()));
    EXPECT_EQ(campos[15], std::to_string(estado.AltitudeM()));
  }
  EXPECT_TRUE(mensagens.lista.empty());
}

TEST_F(Saidas, ValoresCopiadosNomeiamOLugarEAsRedes) {
  // The copied text starts with "place, latitude S, longitude O, altitude m", a blank line, and
  // ends with the provenance line.
  janela->CopiarValores->trigger();
  const QMimeData* copiados = QApplication::clipboard()->mimeData();
  ASSERT_NE(copiados, nullptr);
  const EstadoConsulta& estado = janela->Estado();
  EXPECT_TRUE(copiados->text().toStdString().starts_with(
      Cp1252ParaUtf8(estado.Localidade()) + ", " + Cp1252ParaUtf8(estado.LatitudeRelat()) + " S, " +
      Cp1252ParaUtf8(estado.LongitudeRelat()) + " O, " + std::to_string(estado.AltitudeM()) + " m\n\n"))
      << copiados->text().toStdString();
  const std::string linha = Cp1252ParaUtf8(LinhaProveniencia(ProvenienciaDaPasta(pasta.Texto() + "Dados/")));
  EXPECT_TRUE(copiados->text().toStdString().ends_with("\n" + linha + "\n"))
      << copiados->text().toStdString();
  // The provenance line carries at least the first 12 characters of the folder's network sum.
  EXPECT_NE(linha.find(SomaRedes(pasta.Texto() + "Dados/").substr(0, 12)), std::string::npos);
  EXPECT_NE(copiados->html().indexOf(QStringLiteral("Tormalis RS")), -1);
}

TEST_F(Saidas, DesistirDoDialogoNadaGrava) {
  // The inspection does nothing, so the dialog closes without a file chosen. No message results
  // and nothing is written.
  EXPECT_TRUE(ComJanelaModal([&] { janela->ExportarCsv->trigger(); }, [](QWidget*) {}));
  EXPECT_TRUE(mensagens.lista.empty());
  EXPECT_TRUE(std::filesystem::is_empty(destino.Caminho()));
}

// A point in no municipality: its file is offered under its coordinates.
TEST_F(Saidas, ExportarForaDeMunicipioOfereceAsCoordenadasComoNome) {
  janela->PrecLaAux->DefinirTexto(
      "30\xB0"
      "00'00\"");
  janela->PrecLoAux->DefinirTexto(
      "53\xB0"
      "00'00\"");
  // Calculalalo computes the typed point. The assertion below shows this point lies in no
  // municipality.
  janela->Calculalalo->click();
  ASSERT_TRUE(mensagens.lista.empty());
  ASSERT_EQ(janela->Estado().Localidade(), "");
  QString oferecido;
  EXPECT_TRUE(ComJanelaModal([&] { janela->ExportarCsv->trigger(); },
                             [&](QWidget* modal) {
                               auto* campo = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                               ASSERT_NE(campo, nullptr);
                               oferecido = campo->text();
                             }));
  // Symbols in the coordinates become spaces, followed by the hemisphere letters S and O and the
  // .csv extension.
  EXPECT_EQ(oferecido.toStdString(), "Erosividade - 30 00 00 S 53 00 00 O.csv");
}

}  // namespace
