// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tool `tormalis`.
#include <QGuiApplication>
#include <clocale>
#include <csignal>
#include <iostream>
#include <unistd.h>

#include "base/Cp1252.h"
#include "base/Plataforma.h"
#include "base/SaidaDescritor.h"
#include "cli/Comandos.h"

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
  // Qt has set the user's locale; the C library's number formatting (GDAL's
  // among it) must keep the decimal point of the files it writes.
  std::setlocale(LC_NUMERIC, "C");

  // Every write to standard output is checked: a full disk, a closed pipe
  // or a file-size limit is an error (exit 1), never a silent cut.
  tormalis::SaidaDescritor saida(STDOUT_FILENO,
                                 "a sa\xED"
                                 "da padr\xE3o");
  tormalis::Terminal terminal{saida,
                              std::cerr,
                              isatty(STDERR_FILENO) != 0,
                              tormalis::PastaExecutavel(),
                              {},
                              tormalis::OrigensDados::Ambiente(),
                              {}};
  const int situacao = tormalis::ExecutarTormalis(argumentos, terminal);
  const std::string falha = saida.Concluir();
  if (!falha.empty()) {
    std::cerr << "tormalis: " << tormalis::Cp1252ParaUtf8(falha) << '\n';
    return 1;
  }
  return situacao;
}
