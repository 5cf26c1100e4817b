// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's help: the three requests the query window makes (contents,
// keyword search, a topic by its context number) over a replaceable back end.
// The window talks only to ServicoAjuda, so tests can watch its requests.
#include <QPointer>
#include <QString>
#include <memory>
#include <string>

class QTextBrowser;
class QWidget;

namespace tormalis {

class DialogoPalavras;

class ServicoAjuda {
 public:
  virtual ~ServicoAjuda() = default;
  virtual void Conteudo() = 0;
  virtual void ProcurarPalavra() = 0;
  virtual void Topico(int contexto) = 0;
};

// The application's help file setting: the HTML help document's full path.
void DefinirArquivoAjuda(const std::string& caminho);
std::string ArquivoAjuda();
// The places the document was looked for when it was not found (Windows-1252
// lines), named by the message that reports it missing.
void DefinirProcuraAjuda(const std::string& lugares);

// Anchor name of a help context in the document: context 7 is "contexto7".
QString AncoraContexto(int contexto);

// Help over an HTML document, shown in one non-modal viewer window that every
// request reuses. A missing document is reported here, in a plain message.
// linhaRedes (Windows-1252, see LinhaAjudaRedes), when given, is shown as the
// document's first line, so the reader knows which networks the values the
// help explains come from; the file itself is left as it is.
class AjudaHtml : public ServicoAjuda {
 public:
  AjudaHtml(std::string arquivo, QWidget* pai, std::string linhaRedes = {});
  ~AjudaHtml() override;
  AjudaHtml(const AjudaHtml&) = delete;
  AjudaHtml& operator=(const AjudaHtml&) = delete;

  void Conteudo() override;
  void ProcurarPalavra() override;
  void Topico(int contexto) override;

  // The viewer and the keyword search, once a request has opened them.
  QTextBrowser* Visualizador() const;
  DialogoPalavras* Procura() const;

 private:
  class Janela;
  // False, after telling the user, when the document cannot be read.
  bool Disponivel();
  Janela& JanelaAjuda();

  std::string arquivo_;
  std::string linhaRedes_;
  QPointer<QWidget> pai_;
  QPointer<Janela> janela_;
};

}  // namespace tormalis
