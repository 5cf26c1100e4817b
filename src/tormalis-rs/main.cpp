// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start: the application object, its title, the help file,
// the query window as main window and the event loop.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QStandardPaths>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Ajuda.h"
#include "app/Mensagens.h"
#include "app/PastaRelatorio.h"
#include "app/Sobre.h"
#include "app/TraducaoQt.h"
#include "base/Plataforma.h"
#include "leitura/LocalizarDados.h"
#include "leitura/Proveniencia.h"
#include "leitura/TextoVersao.h"
#include "query/Consulta.h"

namespace {

constexpr const char* kAjuda =
    "Uso: tormalis-rs [--dados PASTA]\n"
    "     tormalis-rs --version\n"
    "\n"
    "Erosividade da chuva para o estado do Rio Grande do Sul: a janela de consulta,\n"
    "com o mapa do estado, a lista de municípios e os valores mensais e anuais de\n"
    "KE>25 e EI30. Para a linha de comando, veja \"tormalis --help\".\n"
    "\n"
    "Opções:\n"
    "  --dados PASTA  pasta de dados\n"
    "  --version      a versão do programa e o conjunto de redes da pasta de dados\n"
    "  -h, --help     esta ajuda\n"
    "\n"
    "Pasta de dados: a de --dados; senão a da variável de ambiente TORMALIS_DADOS;\n"
    "senão Dados ao lado do programa; senão a pasta instalada (share/tormalis-rs/Dados).\n"
    "O documento de ajuda (Ajuda.html) é procurado ao lado do programa e na pasta instalada.\n"
    "\n"
    "Também aceita as opções do Qt (-platform, -style, ...).\n";

struct Linha {
  bool ajuda = false, versao = false;
  std::optional<std::string> dados;
  std::string erro;
};

// The program's own options; whatever else Qt already took or will refuse.
Linha LerLinha(int argc, char** argv) {
  Linha linha;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h")
      linha.ajuda = true;
    else if (arg == "--version")
      linha.versao = true;
    else if (arg.rfind("--dados=", 0) == 0)
      linha.dados = arg.substr(8);
    else if (arg == "--dados") {
      if (i + 1 >= argc)
        linha.erro = "--dados precisa de uma pasta";
      else
        linha.dados = argv[++i];
    } else if (linha.erro.empty()) {
      linha.erro = "opção desconhecida: " + arg;
    }
  }
  return linha;
}

// The reports are written beside the program only when it runs from a
// folder of the user's own (the build folder, an unpacked copy); an
// installed program writes in the user's cache folder.
std::string PastaTrabalho(const std::string& pastaPrograma) {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  return tormalis::PastaRelatorio(pastaPrograma, QFile::encodeName(cache).toStdString());
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit (ulimit -f) makes a write fail with EFBIG, which the
  // program reports, instead of killing it without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string pasta = tormalis::PastaExecutavel();

  // Help and version need no display.
  Linha linha = LerLinha(argc, argv);
  tormalis::OrigensDados origens{linha.dados, tormalis::OrigensDados::Ambiente(), pasta};
  if (linha.ajuda) {
    std::cout << kAjuda;
    return 0;
  }
  if (linha.versao) {
    std::cout << tormalis::TextoVersao("tormalis-rs", origens);
    return 0;
  }

  QApplication aplicacao(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(tormalis::kTituloAplicacao));
  QApplication::setApplicationDisplayName(QString::fromLatin1(tormalis::kTituloAplicacao));
  tormalis::InstalarTraducaoQt(aplicacao);
  QApplication::setDesktopFileName(QStringLiteral(TORMALIS_ID_APLICACAO));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(TORMALIS_ID_APLICACAO)));
  // Qt has taken its own options out of argv by now.
  linha = LerLinha(argc, argv);
  if (!linha.erro.empty()) {
    std::cerr << "tormalis-rs: " << linha.erro << "\nUse \"tormalis-rs --help\" para ver as opções.\n";
    return 2;
  }

  std::vector<tormalis::LugarProcurado> lugaresAjuda;
  const auto ajuda = tormalis::LocalizarAjuda(origens, &lugaresAjuda);
  tormalis::DefinirArquivoAjuda(ajuda.value_or(pasta + tormalis::kArquivoAjuda));
  tormalis::LocalizacaoDados procuraAjuda;
  procuraAjuda.procurados = lugaresAjuda;
  if (!ajuda) tormalis::DefinirProcuraAjuda(procuraAjuda.TextoProcurados());
  const tormalis::LocalizacaoDados dados = tormalis::LocalizarDados(origens);
  tormalis::DefinirLinhaRedes(tormalis::LinhaRedes(dados));
  tormalis::DefinirLinhaIncerteza(tormalis::LinhaIncerteza(dados));

  tormalis::TFConsulta janela(PastaTrabalho(pasta), dados);
  janela.DefinirAjuda(std::make_shared<tormalis::AjudaHtml>(tormalis::ArquivoAjuda(), &janela,
                                                            tormalis::LinhaAjudaRedes(dados)));
  janela.show();
  return QApplication::exec();
}
