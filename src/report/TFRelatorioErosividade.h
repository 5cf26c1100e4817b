// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report window: writes the report of the query shown in the query
// window, shows it and prints it.
#include <QDialog>
#include <memory>
#include <string>

#include "report_core/FiguraMapa.h"
#include "report_core/VisaoRelatorio.h"

class QPrinter;
class QTextBrowser;
class QToolBar;
class QToolButton;

namespace tormalis {

class TFRelatorioErosividade : public QDialog {
  Q_OBJECT

 public:
  // pastaExecutavel (ending in a separator) receives "Relat.html" and
  // "imagemRS.bmp"; exportar gives the map's current picture.
  TFRelatorioErosividade(QWidget* dono, VisaoRelatorio visao, std::string pastaExecutavel,
                         ExportadorImagem exportar);
  ~TFRelatorioErosividade() override;

  // Prints pages primeira to ultima of the document, stopping at its last
  // page, with 2 cm margins and the document's title as the job's name: the
  // pages of the command line's PDF (PaginasRelatorio.h).
  void Imprimir(QPrinter& impressora, int primeira, int ultima);

  // The document's bytes as written and loaded; empty until then.
  const std::string& Documento() const { return documento_; }

  QToolBar* ToolBar1;
  QToolButton* ToolButton1;
  QToolButton* BFechar;
  QTextBrowser* Viewer;

 public slots:
  // Writes the document, loads it and deletes its file at once; runs once,
  // right after the window is first shown.
  void FormActivate();
  void ToolButton1Click();
  void BFecharClick();
  // Copy and select all, bound to no control.
  void ToolButton9Click();
  void ToolButton8Click();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void CarregarDocumento(const std::string& caminho);

  VisaoRelatorio visao_;
  std::string documento_;
  std::string pasta_;
  ExportadorImagem exportar_;
  bool ativado_ = false;
  std::unique_ptr<QPrinter> impressora_;
};

}  // namespace tormalis
