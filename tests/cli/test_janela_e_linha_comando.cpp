// The tool against the query window on the same data folder: the same table
// for the same point, the same report document and picture for the same query.
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <sstream>

#include "tests/cli/ApoioComandos.h"
#include "map_core/CamadasMapa.h"
#include "query/Consulta.h"
#include "model/Cp1252.h"
#include "report/DocumentoRelatorio.h"
#include "query/EditGiro.h"
#include "query/EditMascara.h"
#include "tests/support/FixturePastaDados.h"
#include "app/Mensagens.h"
#include "query/PainelResultados.h"
#include "app/TextoQt.h"
#include "map/WidgetMapa.h"

namespace tormalis {
namespace {

namespace fs = std::filesystem;
using teste::PastaFixture;
using teste::Rodar;

class JanelaELinhaComando : public testing::Test {
 protected:
  void SetUp() override {
    DefinirApresentador([this](QWidget*, const Mensagem& m) { mensagens_.push_back(m.texto); });
    janela_ = std::make_unique<TFConsulta>(PastaFixture().Texto());
    janela_->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    janela_.reset();
    DefinirApresentador({});
  }

  void Calcular(const std::string& lat, const std::string& lon, int altitude) {
    janela_->PrecLaAux->DefinirTexto(lat);
    janela_->PrecLoAux->DefinirTexto(lon);
    janela_->spbAlt->setValue(altitude);
    janela_->Calculalalo->click();
  }

  // The 13 rows of the window's boxes: month, then the four values.
  std::vector<std::vector<std::string>> LinhasJanela() const {
    static const char* meses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
                                  "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro", "Anual"};
    std::vector<std::vector<std::string>> linhas;
    for (std::size_t mes = 0; mes < 13; ++mes) {
      std::vector<std::string> linha = {meses[mes]};
      for (std::size_t q = 0; q < 4; ++q)
        linha.push_back(janela_->PageControl1->Caixa(4 * mes + q)->text().toStdString());
      linhas.push_back(linha);
    }
    return linhas;
  }

  // The window's report, written as its report button has its report window
  // write it.
  void RelatorioDaJanela(const std::string& pasta) {
    const EstadoConsulta& e = janela_->Estado();
    const VisaoRelatorio visao{e.Localidade(), e.LatitudeRelat(), e.LongitudeRelat(),
                               e.Altitude(),   e.Erosividade(),   janela_->Mira->ExLeft(),
                               janela_->Mira->EyTop()};
    Mapa& mapa = janela_->ModeloMapa();
    AdicionaContornoRelatorio(mapa, PastaFixture().Texto() + "Dados");
    GerarRelatorio(visao, pasta,
                   [&](const std::string& arquivo) {
                     return janela_->Map1->ExportarImagem(QString::fromStdString(arquivo));
                   },
                   teste::kDataRelatorio);
    RemoveContornoRelatorio(mapa);
  }

  // Both documents, the folder's path set aside, and both pictures.
  void CompararRelatorios(const std::string& pastaJanela, const std::string& pastaFerramenta) {
    std::string janela = teste::LerArquivoInteiro(pastaJanela + kArquivoRelatorio);
    const std::string ferramenta = teste::LerArquivoInteiro(pastaFerramenta + kArquivoRelatorio);
    for (std::size_t p; (p = janela.find(pastaJanela)) != std::string::npos;)
      janela.replace(p, pastaJanela.size(), pastaFerramenta);
    EXPECT_EQ(janela, ferramenta);
    const QImage figuraJanela(QString::fromStdString(pastaJanela + kArquivoFiguraMapa));
    const QImage figuraFerramenta(QString::fromStdString(pastaFerramenta + kArquivoFiguraMapa));
    ASSERT_FALSE(figuraJanela.isNull());
    ASSERT_EQ(figuraJanela.size(), figuraFerramenta.size());
    QRect diferentes;
    for (int y = 0; y < figuraJanela.height(); ++y)
      for (int x = 0; x < figuraJanela.width(); ++x)
        if (figuraJanela.pixel(x, y) != figuraFerramenta.pixel(x, y)) diferentes |= QRect(x, y, 1, 1);
    EXPECT_TRUE(diferentes.isNull()) << "pixels differ in " << diferentes.x() << "," << diferentes.y()
                                     << " " << diferentes.width() << "x" << diferentes.height();
  }

  std::unique_ptr<TFConsulta> janela_;
  std::vector<std::string> mensagens_;
};

std::vector<std::vector<std::string>> LinhasTabela(const std::string& saida) {
  std::vector<std::vector<std::string>> linhas;
  std::istringstream entrada(saida);
  for (std::string linha; std::getline(entrada, linha);) {
    std::istringstream campos(linha);
    std::vector<std::string> c;
    for (std::string campo; campos >> campo;) c.push_back(campo);
    if (c.size() == 5 && c[0].back() != ':' && std::isdigit(static_cast<unsigned char>(c[1][0])))
      linhas.push_back(c);
  }
  return linhas;
}

TEST_F(JanelaELinhaComando, MesmoPontoMesmaTabela) {
  struct {
    const char* lat;
    const char* lon;
    int alt;
    const char* digitadoLat;
    const char* digitadoLon;
  } casos[] = {
      {"30\xB0" "00'00\"", "55\xB0" "00'00\"", 200, "30 00 00", "55 00 00"},
      {"29\xB0" "35'00\"", "50\xB0" "45'30\"", 812, "29°35'00\"", "50:45:30"},
      {"29\xB0" "75'00\"", "53\xB0" "00'00\"", 0, "29 75 00", "53"},
      {"31\xB0" "00'00\"", "51\xB0" "30'00\"", 40, "31", "51.5"},  // the lagoon: zeros
  };
  for (const auto& c : casos) {
    Calcular(c.lat, c.lon, c.alt);
    const auto r = Rodar({"ponto", "--lat", c.digitadoLat, "--lon", c.digitadoLon, "--alt",
                          std::to_string(c.alt)});
    ASSERT_EQ(r.situacao, 0) << r.erros;
    EXPECT_EQ(LinhasTabela(r.saida), LinhasJanela()) << c.digitadoLat;
  }
}

TEST_F(JanelaELinhaComando, MesmoRelatorioDeMunicipio) {
  // The window's start-up has queried entry 306.
  ASSERT_EQ(janela_->Estado().Localidade(), "Localidade 306");
  teste::PastaTemporaria pastaJanela, pastaFerramenta;
  RelatorioDaJanela(pastaJanela.Texto());
  const auto r = Rodar({"relatorio", "--municipio", "localidade 306", "-o", pastaFerramenta.Texto()});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  EXPECT_EQ(r.saida, pastaFerramenta.Texto() + "Relat.html\n" + pastaFerramenta.Texto() + "imagemRS.bmp\n");
  CompararRelatorios(pastaJanela.Texto(), pastaFerramenta.Texto());
}

TEST_F(JanelaELinhaComando, MesmoRelatorioDePonto) {
  Calcular("29\xB0" "35'00\"", "50\xB0" "45'30\"", 812);
  teste::PastaTemporaria pastaJanela, pastaFerramenta;
  RelatorioDaJanela(pastaJanela.Texto());
  const auto r = Rodar({"relatorio", "--lat", "29 35 00", "--lon", "50 45 30", "--alt", "812", "-o",
                        pastaFerramenta.Texto()});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  // The report prints the coordinates as typed: the window's edits hold the
  // DMS text, the tool's the normalized one of the same form.
  std::string documento = teste::LerArquivoInteiro(pastaFerramenta.Texto() + kArquivoRelatorio);
  EXPECT_NE(documento.find(">29\xB0" "35'00\"</TD>"), std::string::npos);
  CompararRelatorios(pastaJanela.Texto(), pastaFerramenta.Texto());
}

TEST_F(JanelaELinhaComando, RelatorioEmPdfEPastaNova) {
  teste::PastaTemporaria pasta;
  const std::string destino = (pasta.Caminho() / "nova" / "sub").string();
  const auto r = Rodar({"relatorio", "--lat", "30", "--lon", "55", "-o", destino, "--pdf"});
  ASSERT_EQ(r.situacao, 0) << r.erros;
  EXPECT_EQ(r.saida, destino + "/Relat.html\n" + destino + "/imagemRS.bmp\n" + destino + "/Relat.pdf\n");
  EXPECT_EQ(teste::LerArquivoInteiro(destino + "/Relat.pdf").rfind("%PDF", 0), 0u);
}

TEST_F(JanelaELinhaComando, PastaQueNaoSePodeCriarEhErro) {
  teste::PastaTemporaria pasta;
  teste::EscreverArquivo(pasta.Caminho() / "arquivo", "x");
  const std::string destino = (pasta.Caminho() / "arquivo" / "sub").string();
  const auto r = Rodar({"relatorio", "--lat", "30", "--lon", "55", "-o", destino});
  EXPECT_EQ(r.situacao, 1);
  EXPECT_EQ(r.erros,
            "tormalis relatorio: Não foi possível criar a pasta \"" + destino + "/\".\n");
}

TEST_F(JanelaELinhaComando, RelatorioForaDoEstadoEhErro) {
  teste::PastaTemporaria pasta;
  const auto r = Rodar({"relatorio", "--lat", "33", "--lon", "57", "-o", pasta.Texto()});
  EXPECT_EQ(r.situacao, 1);
  EXPECT_EQ(r.erros, "tormalis relatorio: Coordenada não definida.\n");
  EXPECT_FALSE(fs::exists(pasta.Caminho() / "Relat.html"));
}

}  // namespace
}  // namespace tormalis
