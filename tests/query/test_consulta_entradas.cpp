// SPDX-License-Identifier: GPL-3.0-or-later
// What a person types or chooses stays until a query uses it, and the
// window shows values only for a point it computed, naming its place.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include <gtest/gtest.h>

#include "map/WidgetMapa.h"
#include "query/EditGiro.h"
#include "query/EditMascara.h"
#include "query/ListaLocalidades.h"
#include "tests/query/test_consulta_apoio.h"
#include "tests/support/FixtureMapa.h"
#include "tests/support/FixturePastaDados.h"
#include "texto_qt/TextoQt.h"

using namespace tormalis;
using namespace tormalis::teste;

namespace {

constexpr const char* kLatDigitada =
    "29\xB0"
    "00'00\"";
constexpr const char* kLonDigitada =
    "50\xB0"
    "30'00\"";

class Entradas : public ::testing::Test {
 protected:
  void SetUp() override {
    CriarPastaDadosFixture(pasta.Caminho());
    janela = AbrirJanela(pasta);
    ASSERT_TRUE(mensagens.lista.empty());
  }
  void TearDown() override {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
  void SairDoMapa() {
    QEvent saida(QEvent::Leave);
    QApplication::sendEvent(static_cast<QWidget*>(janela->Map1), &saida);
  }
  void Digitado() {
    janela->PrecLaAux->DefinirTexto(kLatDigitada);
    janela->PrecLoAux->DefinirTexto(kLonDigitada);
    janela->spbAlt->setValue(321);
  }

  PastaTemporaria pasta;
  MensagensCapturadas mensagens;
  std::unique_ptr<TFConsulta> janela;
};

}  // namespace

// The boxes follow the pointer across the map and show again what was
// typed once it leaves without a click; the point stored is the one before.
TEST_F(Entradas, PonteiroQueAtravessaOMapaDeixaOQueFoiDigitado) {
  Digitado();
  const EstadoConsulta antes = janela->Estado();
  MoverPonteiro(*janela, PixelDoPonto(kPontoOeste));
  MoverPonteiro(*janela, PixelDoPonto(kPontoFora));
  MoverPonteiro(*janela, PixelDoPonto(kPontoLeste));
  EXPECT_NE(Texto(janela->PrecLaAux), kLatDigitada);
  SairDoMapa();
  EXPECT_EQ(Texto(janela->PrecLaAux), kLatDigitada);
  EXPECT_EQ(Texto(janela->PrecLoAux), kLonDigitada);
  EXPECT_EQ(janela->spbAlt->value(), 321);
  EXPECT_EQ(janela->Estado(), antes);
  // And "Calcular" then computes what was typed.
  janela->Calculalalo->click();
  EXPECT_EQ(janela->Estado().LatitudeRelat(), kLatDigitada);
  EXPECT_EQ(janela->Estado().AltitudeM(), 321);
}

// A click on the way makes its point what the boxes keep.
TEST_F(Entradas, PontoEscolhidoNoMapaFicaNasCaixasAoSair) {
  Digitado();
  MoverPonteiro(*janela, PixelDoPonto(kPontoOeste));
  SoltarBotao(*janela, PixelDoPonto(kPontoOeste));
  const std::string latitude = Texto(janela->PrecLaAux);
  const EstadoConsulta escolhido = janela->Estado();
  ASSERT_EQ(latitude, escolhido.Latitude());
  MoverPonteiro(*janela, PixelDoPonto(kPontoLeste));
  SairDoMapa();
  EXPECT_EQ(Texto(janela->PrecLaAux), latitude);
  EXPECT_EQ(janela->Estado(), escolhido);
}

namespace {

struct CasoColar {
  const char* nome;
  bool longitude;
  const char* colado;    // UTF-8, as the clipboard holds it
  const char* esperado;  // the box's DMS text, Windows-1252; null: refused
};

class CasosColar : public Entradas, public ::testing::WithParamInterface<CasoColar> {};

}  // namespace

TEST_P(CasosColar, ColarLeGrausOuRecusaComMensagem) {
  EditMascara* caixa = GetParam().longitude ? janela->PrecLoAux : janela->PrecLaAux;
  caixa->DefinirTexto(GetParam().longitude ? kLonDigitada : kLatDigitada);
  const std::string antes = Texto(caixa);
  QApplication::clipboard()->setText(QString::fromUtf8(GetParam().colado));
  caixa->setFocus();
  QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
  caixa->clearFocus();
  if (GetParam().esperado) {
    EXPECT_EQ(Texto(caixa), GetParam().esperado);
    EXPECT_EQ(caixa->Texto(), GetParam().esperado);
    EXPECT_TRUE(mensagens.lista.empty());
  } else {
    EXPECT_EQ(Texto(caixa), antes);
    ASSERT_EQ(mensagens.lista.size(), 1u);
    EXPECT_EQ(mensagens.lista[0].tipo, Mensagem::Tipo::Erro);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, CasosColar,
                         ::testing::Values(
                             // Decimal degrees, read as the command line reads them.
                             CasoColar{"GrausDecimaisNegativos", false, "-29.6833",
                                       "29\xB0"
                                       "40'59\""},
                             CasoColar{"GrausDecimaisComVirgula", true, "53,5",
                                       "53\xB0"
                                       "30'00\""},
                             // The program's own text, with its hemisphere.
                             CasoColar{"TextoDoProgramaComSul", false,
                                       "29\xC2\xB0"
                                       "41'12\" S",
                                       "29\xB0"
                                       "41'12\""},
                             CasoColar{"TextoDoProgramaComOeste", true,
                                       "53\xC2\xB0"
                                       "48'00\" O",
                                       "53\xB0"
                                       "48'00\""},
                             CasoColar{"OesteEmIngles", true, "53 48 00 W",
                                       "53\xB0"
                                       "48'00\""},
                             CasoColar{"SeisDigitos", false, "294112",
                                       "29\xB0"
                                       "41'12\""},
                             CasoColar{"TextoQualquerRecusado", false, "abc", nullptr},
                             CasoColar{"NorteRecusado", false,
                                       "29\xC2\xB0"
                                       "41'12\" N",
                                       nullptr},
                             CasoColar{"ForaDoEstadoRecusado", true, "-60.5", nullptr}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A number too large for the box is not taken for 0: refused with the
// command line's message, the box still showing it, nothing computed.
TEST_F(Entradas, AltitudeGrandeDemaisEhRecusada) {
  Digitado();
  const EstadoConsulta antes = janela->Estado();
  auto* texto = janela->spbAlt->findChild<QLineEdit*>();
  janela->spbAlt->setFocus();
  texto->selectAll();
  Digitar(janela->spbAlt, "99999999999");
  janela->Calculalalo->setFocus();  // the box loses the focus, as on a click
  janela->Calculalalo->click();
  ASSERT_EQ(mensagens.lista.size(), 1u);
  EXPECT_EQ(mensagens.lista[0].texto, "Altitude inv\xE1lida: \"99999999999\" (metros, por exemplo 350).");
  EXPECT_EQ(janela->spbAlt->text(), "99999999999");
  EXPECT_EQ(janela->Estado(), antes);
  // A value set by a query replaces it.
  janela->LBLocalidade->setCurrentRow(3);
  EXPECT_NE(janela->spbAlt->text(), "99999999999");
}

// The municipality of the current point in the title, or that it is in none.
TEST_F(Entradas, TituloNomeiaOMunicipioDoPonto) {
  const std::string nome = janela->Estado().Localidade();
  EXPECT_EQ(DeQString(janela->windowTitle()), nome + " \x96 Tormalis RS");
  MoverPonteiro(*janela, PixelDoPonto(kPontoLeste));
  SoltarBotao(*janela, PixelDoPonto(kPontoLeste));
  EXPECT_EQ(DeQString(janela->windowTitle()), std::string(kNomeLeste) + " \x96 Tormalis RS");
  MoverPonteiro(*janela, PixelDoPonto(kPontoFaixa));
  SoltarBotao(*janela, PixelDoPonto(kPontoFaixa));
  EXPECT_EQ(DeQString(janela->windowTitle()), "fora de qualquer munic\xEDpio \x96 Tormalis RS");
}

namespace {

class SemPonto : public ::testing::Test {
 protected:
  PastaTemporaria pasta;
  MensagensCapturadas mensagens;
};

}  // namespace

// Without a point computed there is nothing to report, chart, copy or
// export: the table holds zeros no point gave.
TEST_F(SemPonto, SaidasSoDepoisDeUmPontoCalculado) {
  CriarPastaDadosFixture(pasta.Caminho());
  std::filesystem::remove(pasta.Caminho() / "Dados" / "ERRS.bin");
  auto janela = AbrirJanela(pasta);
  mensagens.lista.clear();
  const auto saidas = [&] {
    return std::vector<bool>{janela->BtnRelat->isEnabled(), janela->VerRelatorio->isEnabled(),
                             janela->GraficoMensal->isEnabled(), janela->CopiarValores->isEnabled(),
                             janela->ExportarCsv->isEnabled()};
  };
  EXPECT_EQ(saidas(), std::vector<bool>(5, false));
  EXPECT_TRUE(janela->Relatrio1->isEnabled());
  EXPECT_EQ(janela->windowTitle(), "Tormalis RS");
  QApplication::clipboard()->setText(QStringLiteral("antes"));
  janela->CopiarValores->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "antes");

  janela->PrecLaAux->DefinirTexto(kLatDigitada);
  janela->PrecLoAux->DefinirTexto(kLonDigitada);
  janela->Calculalalo->click();
  ASSERT_TRUE(mensagens.lista.empty());
  EXPECT_EQ(saidas(), std::vector<bool>(5, true));
}

namespace {

struct CasoBusca {
  const char* nome;
  const char* digitado;
  const char* escolhido;  // UTF-8; null: the selection stays
};

class CasosBuscaNaLista : public ::testing::TestWithParam<CasoBusca> {};

}  // namespace

TEST_P(CasosBuscaNaLista, LetrasDigitadasIgnoramAcentosEMaiusculas) {
  ListaLocalidades lista(nullptr);
  for (const char* nome :
       {"\xC1gua Santa", "Sananduva", "Santa Maria", "S\xE3o Borja", "S\xE3o Jos\xE9", "Sapiranga"})
    lista.addItem(ParaQString(nome));
  lista.setCurrentRow(0);
  lista.show();
  // Each letter as the keyboard delivers it, accented ones included.
  for (QChar letra : QString::fromUtf8(GetParam().digitado)) {
    QKeyEvent tecla(QEvent::KeyPress, letra.toUpper().unicode(), Qt::NoModifier, QString(letra));
    QApplication::sendEvent(&lista, &tecla);
  }
  EXPECT_EQ(lista.currentItem()->text().toStdString(),
            GetParam().escolhido ? GetParam().escolhido : "\xC3\x81gua Santa");
  EXPECT_TRUE(lista.currentItem()->isSelected());
}

INSTANTIATE_TEST_SUITE_P(Casos, CasosBuscaNaLista,
                         ::testing::Values(CasoBusca{"SemAcento", "Sao Borja", "S\xC3\xA3o Borja"},
                                           CasoBusca{"Minusculas", "sao jose", "S\xC3\xA3o Jos\xC3\xA9"},
                                           CasoBusca{"Maiusculas", "SANTA", "Santa Maria"},
                                           CasoBusca{"ComAcento", "S\xC3\xA3o B", "S\xC3\xA3o Borja"},
                                           CasoBusca{"AcentoNaPrimeiraLetra", "agua", "\xC3\x81gua Santa"},
                                           CasoBusca{"Prefixo", "Sap", "Sapiranga"},
                                           CasoBusca{"NenhumNomeNaoMuda", "xyz", nullptr}),
                         [](const auto& info) { return std::string(info.param.nome); });
