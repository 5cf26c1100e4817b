// The program's start: the application object, its title, the help file,
// the query window as main window and the event loop.
#include <QApplication>

#include <csignal>
#include <memory>

#include "app/Ajuda.h"
#include "query/Consulta.h"
#include "app/Mensagens.h"
#include "app/TraducaoQt.h"
#include "model/Plataforma.h"

int main(int argc, char** argv) {
  // A file-size limit (ulimit -f) makes a write fail with EFBIG, which the
  // program reports, instead of killing it without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication aplicacao(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(tormalis::kTituloAplicacao));
  QApplication::setApplicationDisplayName(QString::fromLatin1(tormalis::kTituloAplicacao));
  tormalis::InstalarTraducaoQt(aplicacao);

  const std::string pasta = tormalis::PastaExecutavel();
  tormalis::DefinirArquivoAjuda(pasta + "Ajuda.html");

  tormalis::TFConsulta janela(pasta);
  janela.DefinirAjuda(std::make_shared<tormalis::AjudaHtml>(tormalis::ArquivoAjuda(), &janela));
  janela.show();
  return QApplication::exec();
}
