// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <vector>

#include <gtest/gtest.h>

#include "app/LinksWeb.h"

using namespace tormalis;

namespace {

// Stands in for the system's default handler.
class Navegador : public QObject {
  Q_OBJECT
 public:
  // Records each URL handed to it, in order.
  std::vector<QUrl> abertos;
 public slots:
  void Abrir(const QUrl& url) { abertos.push_back(url); }
};

class LinksWeb : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recorder is registered for every scheme tried below. Any URL that AbrirEndereco passes
    // on is recorded instead of opening a real program, and a rejected URL shows up as an absent
    // entry.
    for (const char* esquema : {"http", "https", "file", "ftp", "mailto", "javascript"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), &navegador, "Abrir");
  }
  void TearDown() override {
    // Unregisters the same schemes, so that the handler, a member of this fixture, is not called
    // after the fixture is gone.
    for (const char* esquema : {"http", "https", "file", "ftp", "mailto", "javascript"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
  }
  Navegador navegador;
};

}  // namespace

TEST_F(LinksWeb, OsDoisSitiosSaoEnderecosWeb) {
  for (const QString& endereco : {EnderecoVantro(), EnderecoQuelma()}) {
    // StrictMode makes an address with stray characters invalid instead of silently corrected. The
    // address must also use http or https and have a non-empty host.
    const QUrl url(endereco, QUrl::StrictMode);
    EXPECT_TRUE(url.isValid()) << endereco.toStdString();
    EXPECT_TRUE(url.scheme() == "https" || url.scheme() == "http") << endereco.toStdString();
    EXPECT_FALSE(url.host().isEmpty()) << endereco.toStdString();
  }
  EXPECT_NE(EnderecoVantro(), EnderecoQuelma());
}

TEST_F(LinksWeb, AbreCadaSitioPeloManipuladorPadrao) {
  AbrirEndereco(EnderecoVantro());
  AbrirEndereco(EnderecoQuelma());
  ASSERT_EQ(navegador.abertos.size(), 2u);
  EXPECT_EQ(navegador.abertos[0], QUrl(EnderecoVantro()));
  EXPECT_EQ(navegador.abertos[1], QUrl(EnderecoQuelma()));
}

TEST_F(LinksWeb, SoAbreEnderecosWeb) {
  // None of these reach a handler: an empty text, a bare path, the file, ftp, mailto and
  // javascript schemes, an https address with no host, and a host containing a space.
  for (const char* endereco : {"", "file:///bin/sh", "/bin/sh", "ftp://example.org/x", "mailto:a@example.org",
                               "javascript:alert(1)", "https://", "http://exa mple.org"}) {
    AbrirEndereco(QString::fromLatin1(endereco));
  }
  EXPECT_TRUE(navegador.abertos.empty());
}

#include "test_links_web.moc"
