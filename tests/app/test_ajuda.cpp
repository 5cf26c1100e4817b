// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Ajuda.h"
#include "app/DialogoPalavras.h"
#include "app/Mensagens.h"
#include "leitura/Proveniencia.h"
#include "model/IdentidadeRedes.h"
#include "tests/support/FixtureRedes.h"
#include "tests/support/PastaTemporaria.h"
#include "texto_qt/TextoQt.h"

using namespace tormalis;
using tormalis::teste::EscreverArquivo;
using tormalis::teste::PastaTemporaria;

namespace {

// Builds `quantos` numbered paragraphs, one per line, each as "<p>prefix i</p>". For example,
// "Consulta" with 150 gives "Consulta 0" to "Consulta 149". With 150 paragraphs, each section is
// far taller than the viewer, so two headings never share the first screen.
std::string Paragrafos(const std::string& prefixo, int quantos) {
  std::string texto;
  for (int i = 0; i < quantos; ++i) texto += "<p>" + prefixo + " " + std::to_string(i) + "</p>\n";
  return texto;
}

// A help document long enough that topic 7 lies far below its top.
std::string Documento() {
  // The body runs in this order: the h1 with the "conteudo" anchor, 150 intro paragraphs, the
  // "contexto7" heading, 150 paragraphs, the "agua" heading, 150 paragraphs, then one ul of class
  // "indice". Its three links appear in document order. Two of them lead to contexto7, and the
  // third is written with &gt;, so the index reader must unescape it to show "KE>25".
  return "<html><head><meta charset=\"utf-8\"><title>Ajuda</title></head><body>\n"
         "<h1><a name=\"conteudo\"></a>Conte\xC3\xBA"
         "do</h1>\n" +
         Paragrafos("Introdu\xC3\xA7\xC3\xA3o", 150) +
         "<h2><a name=\"contexto7\"></a>A janela de consulta</h2>\n" + Paragrafos("Consulta", 150) +
         "<h2><a name=\"agua\"></a>\xC3\x81gua</h2>\n" + Paragrafos("Chuva", 150) +
         "<ul class=\"indice\">\n"
         "<li><a href=\"#agua\">\xC3\x81gua</a></li>\n"
         "<li><a href=\"#contexto7\">Janela de consulta</a></li>\n"
         "<li><a href=\"#contexto7\">KE&gt;25</a></li>\n"
         "</ul></body></html>\n";
}

// Each test gets a fresh temporary folder holding Ajuda.html, and a presenter that records every
// Mensagem instead of showing it. Tests can then assert that nothing was reported, or count and
// inspect the reports.
class Ajuda : public ::testing::Test {
 protected:
  void SetUp() override {
    EscreverArquivo(pasta.Caminho() / "Ajuda.html", Documento());
    // The lambda captures this. TearDown clears the presenter so that no later test calls into a
    // fixture that has already been destroyed.
    DefinirApresentador([this](QWidget*, const Mensagem& m) { mensagens.push_back(m); });
  }
  void TearDown() override { DefinirApresentador({}); }

  // The path is formed by plain concatenation, so it relies on pasta.Texto() ending in a
  // separator.
  std::string Arquivo() const { return pasta.Texto() + "Ajuda.html"; }

  // The first line of text visible at the top of the viewer.
  static QString PrimeiraLinhaVisivel(QTextBrowser* v) {
    // The point (4,4) lies just inside the viewport's top-left corner. The block under it is the
    // first line the reader sees, so comparing it with a heading checks that the scroll left that
    // heading at the top.
    return v->cursorForPosition(QPoint(4, 4)).block().text();
  }

  PastaTemporaria pasta;
  std::vector<Mensagem> mensagens;
};

}  // namespace

TEST(AncoraContexto, NomeiaONumeroDoContexto) {
  // The anchor is "contexto" followed by the number in decimal, the same name the document uses in
  // its <a name>.
  EXPECT_EQ(AncoraContexto(7), "contexto7");
  EXPECT_EQ(AncoraContexto(12), "contexto12");
}

TEST(ArquivoAjuda, GuardadoParaTodoOPrograma) {
  // The help file's path is program-wide state: set here and read back without any object.
  DefinirArquivoAjuda("/pasta/Ajuda.html");
  EXPECT_EQ(ArquivoAjuda(), "/pasta/Ajuda.html");
}

TEST_F(Ajuda, TopicoRolaSuaAncoraParaOTopo) {
  AjudaHtml ajuda(Arquivo(), nullptr);
  // Topico creates and shows the viewer, points its source at the contexto7 fragment and scrolls
  // to it. Because 150 intro paragraphs come first, a scroll value above 0 proves that it moved.
  ajuda.Topico(7);
  QTextBrowser* v = ajuda.Visualizador();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->window()->isVisible());
  EXPECT_EQ(v->source().fragment(), "contexto7");
  EXPECT_GT(v->verticalScrollBar()->value(), 0);
  EXPECT_EQ(PrimeiraLinhaVisivel(v), "A janela de consulta");
  EXPECT_TRUE(mensagens.empty());
}

TEST_F(Ajuda, ConteudoMostraOTopoEReusaOVisualizador) {
  AjudaHtml ajuda(Arquivo(), nullptr);
  ajuda.Topico(7);
  QTextBrowser* v = ajuda.Visualizador();
  // Conteudo reuses the viewer made by Topico rather than building another, and scrolls back to 0,
  // where the h1 is the first line.
  ajuda.Conteudo();
  EXPECT_EQ(ajuda.Visualizador(), v);
  EXPECT_EQ(v->verticalScrollBar()->value(), 0);
  EXPECT_EQ(PrimeiraLinhaVisivel(v), QString::fromUtf8("Conteúdo"));
  // Asked again after the reader scrolled away, the topic comes back.
  ajuda.Topico(7);
  // The scrollbar is reset by hand between the two identical requests. The second Topico(7) must
  // therefore scroll again itself, and it cannot pass by leaving the earlier position in place.
  v->verticalScrollBar()->setValue(0);
  ajuda.Topico(7);
  EXPECT_EQ(PrimeiraLinhaVisivel(v), "A janela de consulta");
}

// The help says, at the top of the document as shown, which networks the
// data folder holds, and plainly when they are a demonstration set; the
// document on disk stays as it is.
TEST_F(Ajuda, TopoNomeiaOConjuntoDeRedesCarregado) {
  PastaTemporaria dados;
  teste::EscreverRedesFixture(dados.Caminho());
  const std::string soma = SomaRedes(dados.Texto());
  // The short sum is "(sha256 " plus the first 12 hex characters of the folder's network sum, and
  // it appears in every expected line.
  const std::string curta = "(sha256 " + soma.substr(0, 12) + ")";
  LocalizacaoDados local;
  local.pasta = PastaDados(dados.Texto());
  local.encontrada = true;
  // Each case names itself for SCOPED_TRACE, gives the text of the identity file (or none) and the
  // exact line expected.
  struct Caso {
    const char* nome;
    std::string identidade;  // redes.txt; none when empty
    std::string linha;
  };
  const std::vector<Caso> casos = {
      {"demonstracao", TextoIdentidadeRedes("Demonstra\xE7\xE3o 2", true, soma),
       "Conjunto de redes carregado: Demonstra\xE7\xE3o 2 " + curta +
           " \x97 conjunto de demonstra\xE7\xE3o; os valores n\xE3o s\xE3o os das redes da pesquisa."},
      {"pesquisa", TextoIdentidadeRedes("Grupo de pesquisa <2026>", false, soma),
       "Conjunto de redes carregado: Grupo de pesquisa <2026> " + curta + "."},
      {"sem redes.txt", "", "Conjunto de redes carregado: conjunto sem identifica\xE7\xE3o " + curta + "."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The identity file is removed before every case, so the case with no identity never sees a
    // file left by the previous case.
    std::filesystem::remove(dados.Caminho() / kArquivoIdentidadeRedes);
    if (!c.identidade.empty()) EscreverArquivo(dados.Caminho() / kArquivoIdentidadeRedes, c.identidade);
    EXPECT_EQ(LinhaAjudaRedes(local), c.linha);
    // The line given to the constructor is shown above the document's own text. The first visible
    // block is that line, and the second block, begin().next(), is still the h1.
    AjudaHtml ajuda(Arquivo(), nullptr, LinhaAjudaRedes(local));
    ajuda.Conteudo();
    QTextBrowser* v = ajuda.Visualizador();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(PrimeiraLinhaVisivel(v), ParaQString(c.linha));
    EXPECT_EQ(v->document()->begin().next().text(), QString::fromUtf8("Conteúdo"));
    // Topics still open at their anchors.
    ajuda.Topico(7);
    EXPECT_EQ(PrimeiraLinhaVisivel(v), "A janela de consulta");
    ajuda.Conteudo();
    EXPECT_EQ(PrimeiraLinhaVisivel(v), ParaQString(c.linha));
  }
  // After all cases, the file on disk still equals Documento() byte for byte, so the line exists
  // only in what the viewer shows.
  EXPECT_EQ(teste::LerArquivoInteiro(pasta.Caminho() / "Ajuda.html"), Documento());
  // A default LocalizacaoDados, with encontrada false, yields the "nenhum" line without looking at
  // any folder.
  EXPECT_EQ(LinhaAjudaRedes(LocalizacaoDados{}),
            "Conjunto de redes carregado: nenhum (pasta Dados n\xE3o encontrada).");
  EXPECT_TRUE(mensagens.empty());
}

TEST_F(Ajuda, DocumentoAusenteAvisadoEmCadaPedido) {
  // The document does not exist. Each of the three requests must produce its own Informacao
  // message naming the full path, and no viewer is ever created.
  AjudaHtml ajuda(pasta.Texto() + "Falta.html", nullptr);
  ajuda.Conteudo();
  ajuda.ProcurarPalavra();
  ajuda.Topico(7);
  ASSERT_EQ(mensagens.size(), 3u);
  for (const auto& m : mensagens) {
    EXPECT_EQ(m.tipo, Mensagem::Tipo::Informacao);
    EXPECT_NE(m.texto.find(pasta.Texto() + "Falta.html"), std::string::npos) << m.texto;
    EXPECT_NE(m.texto.find("n\xE3o existe"), std::string::npos) << m.texto;
  }
  EXPECT_EQ(ajuda.Visualizador(), nullptr);
}

TEST_F(Ajuda, BuscaPorPalavraListaOIndiceEMostraOLugarEscolhido) {
  AjudaHtml ajuda(Arquivo(), nullptr);
  // ProcurarPalavra opens a DialogoPalavras whose list holds the index entries in the order the
  // document gives them.
  ajuda.ProcurarPalavra();
  DialogoPalavras* procura = ajuda.Procura();
  ASSERT_NE(procura, nullptr);
  EXPECT_TRUE(procura->isVisible());
  QStringList listadas;
  for (int i = 0; i < procura->Lista()->count(); ++i) listadas << procura->Lista()->item(i)->text();
  EXPECT_EQ(listadas, QStringList({QString::fromUtf8("Água"), "Janela de consulta", "KE>25"}));

  struct Caso {
    const char* digitado;
    int linha;
  };
  // Typing selects a row. "k" selects row 2 (KE>25). "agu" selects row 0, because matching ignores
  // case and accents. "JANELA" selects row 1. "xyz" matches nothing and expects row 1, the row the
  // previous case left selected.
  for (const Caso& c : std::vector<Caso>{{"k", 2}, {"agu", 0}, {"JANELA", 1}, {"xyz", 1}}) {
    QTest::keyClicks(procura->Busca(), QString::fromUtf8(c.digitado));
    EXPECT_EQ(procura->Lista()->currentRow(), c.linha) << c.digitado;
    // The box is cleared between cases, so each typed text is matched on its own rather than
    // appended to the last.
    procura->Busca()->clear();
  }

  procura->Lista()->setCurrentRow(0);
  // Return in the search box opens the selected row's anchor, here agua, and hides the dialog.
  QTest::keyClick(procura->Busca(), Qt::Key_Return);
  EXPECT_FALSE(procura->isVisible());
  ASSERT_NE(ajuda.Visualizador(), nullptr);
  EXPECT_EQ(ajuda.Visualizador()->source().fragment(), "agua");
  EXPECT_EQ(PrimeiraLinhaVisivel(ajuda.Visualizador()), QString::fromUtf8("Água"));
}

// The help is open beside a visible main window. Closing the main window must end the event loop
// with 0. The 5-second timer exits with 1, so a help window that keeps the application alive fails
// the test instead of hanging it.
TEST_F(Ajuda, AjudaAbertaNaoMantemOProgramaRodando) {
  QWidget principal;
  principal.show();
  AjudaHtml ajuda(Arquivo(), &principal);
  ajuda.Topico(7);
  ASSERT_TRUE(ajuda.Visualizador()->window()->isVisible());
  // A zero-delay single shot runs only once exec() below has started the loop, so the close
  // happens inside it.
  QTimer::singleShot(0, &principal, [&] { principal.close(); });
  QTimer limite;
  limite.setSingleShot(true);
  QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  limite.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(Ajuda, EscapeFechaAJanelaDeAjuda) {
  AjudaHtml ajuda(Arquivo(), nullptr);
  ajuda.Topico(7);
  QWidget* janela = ajuda.Visualizador()->window();
  janela->activateWindow();
  // The window must really be active for the Escape sent to its window handle to be delivered to
  // it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
  QTest::keyClick(janela->windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(janela->isVisible());
  // Asked again, it comes back.
  ajuda.Topico(7);
  EXPECT_TRUE(janela->isVisible());
}
