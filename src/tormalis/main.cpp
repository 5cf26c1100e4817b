// The command-line tool `tormalis`.
#include <QGuiApplication>

#include <csignal>
#include <iostream>
#include <unistd.h>

#include "cli/Comandos.h"
#include "model/Plataforma.h"

namespace {

// Qt's own notes (no runtime folder, the offscreen platform's limits) mean
// nothing to the tool's users; only its errors reach standard error.
void MensagemQt(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
  if (tipo == QtCriticalMsg || tipo == QtFatalMsg) std::cerr << texto.toStdString() << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
  // A file-size limit (ulimit -f) makes a write fail with EFBIG, which the
  // program reports, instead of killing it without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  const tormalis::Argv argumentos(argv + 1, argv + argc);
  // Pictures and reports are drawn into images and PDF files, never on a
  // screen. Text needs fonts, and Qt finds fonts only through a platform
  // plugin, which QGuiApplication loads: the offscreen one needs no display.
  // Qt sees none of the arguments, so that none is taken for one of its own.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(MensagemQt);
  int argcQt = 1;
  QGuiApplication aplicacao(argcQt, argv);

  tormalis::Terminal terminal{std::cout, std::cerr, isatty(STDERR_FILENO) != 0,
                              tormalis::PastaExecutavel(), {},
                              tormalis::OrigensDados::Ambiente(), {}};
  const int situacao = tormalis::ExecutarTormalis(argumentos, terminal);
  std::cout.flush();
  return situacao;
}
