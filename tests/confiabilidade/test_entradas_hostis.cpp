// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile typing into the query window: signs and blanks in every position
// of the coordinate edits, altitude texts that are no integer or do not fit
// in 32 bits, and coordinates at each bound of the state's frame and one
// second past it. Every failure ends in the exact message of its kind.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "query/EditGiro.h"
#include "query/EditMascara.h"
#include "tests/query/test_consulta_apoio.h"
#include "tests/support/FixturePastaDados.h"

using namespace tormalis;
using namespace tormalis::teste;

namespace {

// In the fixture state's west municipality.
constexpr const char* kLatitude =
    "30\xB0"
    "00'00\"";
constexpr const char* kLongitude =
    "55\xB0"
    "00'00\"";

std::string NaoDefinida(const char* eixo, const std::string& texto) {
  return std::string("  ") + eixo + " " + texto + " n\xE3o definida.  ";
}
std::string NaoReal(const std::string& peca) { return "'" + peca + "' is not a valid floating point value."; }
const std::string kForaDoEstado = "  Coordenada n\xE3o definida.  ";

// Types the text key by key; characters beyond ASCII come as the key events
// of a keyboard layout that has them.
void DigitarTexto(QWidget* alvo, const QString& texto) {
  for (QChar c : texto) {
    if (c.unicode() < 128) {
      QTest::keyClick(alvo, static_cast<char>(c.unicode()));
      continue;
    }
    QKeyEvent pressiona(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(alvo, &pressiona);
    QApplication::sendEvent(alvo, &solta);
  }
}

// One window for the whole suite: every case starts from a fresh query.
class EntradaHostil : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    pasta_ = std::make_unique<PastaTemporaria>();
    CriarPastaDadosFixture(pasta_->Caminho());
    janela_ = AbrirJanela(*pasta_);
    janela_->activateWindow();
  }
  static void TearDownTestSuite() {
    janela_.reset();
    pasta_.reset();
  }

  // Clicks "Calcular" and returns the messages it showed.
  std::vector<Mensagem> Calcular() {
    MensagensCapturadas mensagens;
    janela_->Calculalalo->click();
    return mensagens.lista;
  }

  // Types c at position (1-based) of the edit's text; a blank is typed as
  // Delete, which empties the position.
  static void DigitarNaPosicao(EditMascara* edit, int posicao, char c) {
    edit->setFocus();
    edit->setCursorPosition(posicao - 1);
    if (c == ' ')
      QTest::keyClick(edit, Qt::Key_Delete);
    else
      QTest::keyClick(edit, c);
    janela_->Calculalalo->setFocus();
  }

  static std::unique_ptr<PastaTemporaria> pasta_;
  static std::unique_ptr<TFConsulta> janela_;
};

std::unique_ptr<PastaTemporaria> EntradaHostil::pasta_;
std::unique_ptr<TFConsulta> EntradaHostil::janela_;

struct CasoMascara {
  bool latitude;
  int posicao;           // 1, 2, 4, 5, 7 or 8
  char tecla;            // '+', '-' or a blank
  std::string texto;     // what the edit then delivers
  std::string mensagem;  // empty: the query succeeds
};

std::vector<CasoMascara> CasosMascara() {
  std::vector<CasoMascara> casos;
  for (bool latitude : {true, false}) {
    const std::string base = latitude ? kLatitude : kLongitude;
    const char* eixo = latitude ? "Latitude" : "Longitude";
    for (int posicao : {1, 2, 4, 5, 7, 8}) {
      for (char tecla : {'+', '-', ' '}) {
        std::string texto = base;
        texto[static_cast<size_t>(posicao - 1)] = tecla;
        const size_t inicioPeca = static_cast<size_t>((posicao - 1) / 3 * 3);
        const std::string peca = texto.substr(inicioPeca, 2);
        std::string mensagem;
        const bool segunda = (posicao - 1) % 3 == 1;
        if (segunda && tecla != ' ')
          mensagem = NaoReal(peca);  // a digit followed by a sign is no number
        else if (posicao <= 2)
          mensagem = NaoDefinida(eixo, texto);  // the degrees fall to one digit or to 0
        casos.push_back({latitude, posicao, tecla, texto, mensagem});
      }
    }
  }
  return casos;
}

TEST_F(EntradaHostil, SinaisEBrancosEmCadaPosicaoDasCaixasDeCoordenada) {
  for (const CasoMascara& caso : CasosMascara()) {
    SCOPED_TRACE((caso.latitude ? "latitude '" : "longitude '") + caso.texto + "'");
    janela_->PrecLaAux->DefinirTexto(kLatitude);
    janela_->PrecLoAux->DefinirTexto(kLongitude);
    janela_->spbAlt->setValue(100);
    EditMascara* edit = caso.latitude ? janela_->PrecLaAux : janela_->PrecLoAux;
    DigitarNaPosicao(edit, caso.posicao, caso.tecla);
    ASSERT_EQ(edit->Texto(), caso.texto);

    const auto mensagens = Calcular();
    if (caso.mensagem.empty()) {
      EXPECT_TRUE(mensagens.empty()) << mensagens[0].texto;
      // The networks get the normal form of the typed text.
      EXPECT_EQ(caso.latitude ? janela_->Estado().Latitude() : janela_->Estado().Longitude(),
                caso.latitude ? kLatitude : kLongitude);
    } else {
      ASSERT_EQ(mensagens.size(), 1u);
      EXPECT_EQ(mensagens[0].tipo, Mensagem::Tipo::Erro);
      EXPECT_EQ(mensagens[0].texto, caso.mensagem);
    }
  }
}

TEST_F(EntradaHostil, OutrasTeclasNaoEntramNasCaixasDeCoordenada) {
  // Letters, separators, and numbers that are no ASCII digit: one half,
  // superscript two, an Arabic-Indic three.
  const QString teclas = QString::fromUtf8("a.,e\u00B0x\u00BD\u00B2\u0663");
  for (QChar tecla : teclas) {
    SCOPED_TRACE(QString(tecla).toStdString());
    janela_->PrecLaAux->DefinirTexto(kLatitude);
    janela_->PrecLaAux->setFocus();
    for (int posicao : {0, 1, 3, 4, 6, 7}) {
      janela_->PrecLaAux->setCursorPosition(posicao);
      DigitarTexto(janela_->PrecLaAux, QString(tecla));
    }
    janela_->PrecLaAux->setCursorPosition(0);
    janela_->PrecLaAux->insert(QString(6, tecla));  // as pasted
    janela_->Calculalalo->setFocus();
    EXPECT_EQ(janela_->PrecLaAux->Texto(), kLatitude);
  }
}

struct CasoLimite {
  std::string latitude, longitude;
  std::string mensagem;  // empty: the query succeeds
};

TEST_F(EntradaHostil, CoordenadasEmCadaLimiteEUmSegundoAlem) {
  const CasoLimite casos[] = {
      // North: 27°05'00" lies a hair north of LatMin.
      {"27\xB0"
       "05'00\"",
       kLongitude,
       NaoDefinida("Latitude",
                   "27\xB0"
                   "05'00\"")},
      {"27\xB0"
       "05'01\"",
       kLongitude, kForaDoEstado},  // in the frame, north of the fixture state
      // South.
      {"33\xB0"
       "45'00\"",
       kLongitude, kForaDoEstado},
      {"33\xB0"
       "45'01\"",
       kLongitude,
       NaoDefinida("Latitude",
                   "33\xB0"
                   "45'01\"")},
      // East.
      {kLatitude,
       "49\xB0"
       "41'29\"",
       NaoDefinida("Longitude",
                   "49\xB0"
                   "41'29\"")},
      {kLatitude,
       "49\xB0"
       "41'30\"",
       kForaDoEstado},
      // West.
      {kLatitude,
       "57\xB0"
       "38'29\"",
       kForaDoEstado},
      {kLatitude,
       "57\xB0"
       "38'30\"",
       NaoDefinida("Longitude",
                   "57\xB0"
                   "38'30\"")},
      // Both bad: the latitude is checked first.
      {"33\xB0"
       "45'01\"",
       "57\xB0"
       "38'30\"",
       NaoDefinida("Latitude",
                   "33\xB0"
                   "45'01\"")},
      // Minutes and seconds past 59 count on.
      {"29\xB0"
       "99'99\"",
       kLongitude, ""},
      {"33\xB0"
       "44'99\"",
       kLongitude,
       NaoDefinida("Latitude",
                   "33\xB0"
                   "44'99\"")},
      {kLatitude, kLongitude, ""},
  };
  for (const CasoLimite& caso : casos) {
    SCOPED_TRACE("'" + caso.latitude + "' '" + caso.longitude + "'");
    janela_->PrecLaAux->DefinirTexto(caso.latitude);
    janela_->PrecLoAux->DefinirTexto(caso.longitude);
    janela_->spbAlt->setValue(100);
    const auto mensagens = Calcular();
    if (caso.mensagem.empty()) {
      EXPECT_TRUE(mensagens.empty()) << mensagens[0].texto;
    } else {
      ASSERT_EQ(mensagens.size(), 1u);
      EXPECT_EQ(mensagens[0].tipo, Mensagem::Tipo::Erro);
      EXPECT_EQ(mensagens[0].texto, caso.mensagem);
    }
  }
}

struct CasoAltitude {
  QString digitado;
  int valor;              // what the box then holds and the query uses
  bool recusado = false;  // too large for the box: refused, never taken for 0
};

TEST_F(EntradaHostil, TextosDeAltitudeQueNaoSaoInteirosLidosComoZero) {
  const CasoAltitude casos[] = {
      {"2147483647", 2147483647},
      {"2147483648", 0, true},  // one past the largest 32-bit integer
      {"99999999999999999999", 0, true},
      // Negative: the box puts 0 back as soon as "-2" is typed; the rest of
      // the digits follow that 0.
      {"-2147483648", 147483648},
      {"-1", 0},
      {"+7", 7},
      {"--5", 0, true},
      {"+-1", 0},
      {"-", 0},
      {"12a", 12},  // the letter does not enter
      {"1e3", 13},
      {" 4 5", 45},
      {QString::fromUtf8("\u0663\u0664"), 0, true},  // digits of another script
  };
  for (const CasoAltitude& caso : casos) {
    SCOPED_TRACE(caso.digitado.toStdString());
    janela_->PrecLaAux->DefinirTexto(kLatitude);
    janela_->PrecLoAux->DefinirTexto(kLongitude);
    janela_->spbAlt->setValue(100);
    janela_->spbAlt->setFocus();
    janela_->spbAlt->selectAll();
    DigitarTexto(janela_->spbAlt, caso.digitado);
    if (caso.recusado) {
      const int32_t antes = janela_->Estado().AltitudeM();
      const auto mensagens = Calcular();
      ASSERT_EQ(mensagens.size(), 1u);
      EXPECT_EQ(mensagens[0].texto.rfind("Altitude inv\xE1lida", 0), 0u) << mensagens[0].texto;
      EXPECT_EQ(janela_->Estado().AltitudeM(), antes);
      continue;
    }
    EXPECT_EQ(janela_->spbAlt->value(), caso.valor);
    const auto mensagens = Calcular();
    EXPECT_TRUE(mensagens.empty()) << mensagens[0].texto;
    EXPECT_EQ(janela_->Estado().AltitudeM(), caso.valor);
    EXPECT_EQ(janela_->Estado().Altitude(), std::to_string(caso.valor));
  }
}

TEST_F(EntradaHostil, TextosDeAltitudeDadosAJanelaFalhamComAMensagemDeInteiro) {
  for (const char* texto :
       {"", " ", "abc", "12 ", "1.5", "1e3", "2147483648", "-2147483649", "0x10", "--1"}) {
    SCOPED_TRACE(texto);
    const EstadoConsulta antes = janela_->Estado();
    try {
      janela_->SetAltitude(texto);
      ADD_FAILURE() << "accepted";
    } catch (const EConversao& e) {
      EXPECT_EQ(e.what(), "'" + std::string(texto) + "' is not a valid integer value");
    }
    EXPECT_EQ(janela_->Estado(), antes);
  }
}

}  // namespace
