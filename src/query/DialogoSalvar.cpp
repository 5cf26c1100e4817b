// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/DialogoSalvar.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "base/Cp1252.h"
#include "base/NomeArquivo.h"

namespace tormalis {
namespace {

// Function-local static, so the folder outlives each dialog but lasts only for the run; it stays
// empty until a file is first accepted.
QString& UltimaPasta() {
  static QString pasta;
  return pasta;
}

// Tries the last folder used, then the documents folder, then home, skipping any that is empty or
// no longer exists.
QString PastaInicial() {
  if (!UltimaPasta().isEmpty() && QDir(UltimaPasta()).exists()) return UltimaPasta();
  const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documentos.isEmpty() && QDir(documentos).exists() ? documentos : QDir::homePath();
}

// "png" from "Figura PNG (*.png)".
QString ExtensaoDoFiltro(const QString& filtro) {
  // Captures the word after the first "*."; a filter without one gives an empty suffix, so a name
  // typed bare keeps no extension.
  const auto achado = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filtro);
  return achado.hasMatch() ? achado.captured(1) : QString();
}

}  // namespace

std::optional<std::string> EscolherArquivoSalvar(QWidget* dono, const QString& titulo,
                                                 const std::string& nomeSugerido,
                                                 const QStringList& filtros) {
  QFileDialog dialogo(dono, titulo);
  dialogo.setObjectName(QString::fromLatin1(kObjetoDialogoSalvar));
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.setNameFilters(filtros);
  dialogo.setDirectory(PastaInicial());
  dialogo.selectFile(QString::fromStdString(nomeSugerido));
  // value(0) yields an empty string on an empty list, so no filters means no default suffix.
  dialogo.setDefaultSuffix(ExtensaoDoFiltro(filtros.value(0)));
  // Keeps the suffix tied to whichever filter the user picks; capturing the dialog by reference
  // holds because the dialog is also the connection's context.
  QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo,
                   [&dialogo](const QString& filtro) { dialogo.setDefaultSuffix(ExtensaoDoFiltro(filtro)); });
  // On cancel or no selection the last folder is left unchanged.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
  const QString arquivo = dialogo.selectedFiles().front();
  UltimaPasta() = QFileInfo(arquivo).absolutePath();
  return QFile::encodeName(arquivo).toStdString();
}

std::string NomeSugerido(const std::string& inicio, const std::string& local) {
  // The place is converted to UTF-8 before joining, so the result is UTF-8 throughout.
  std::string nome = local.empty() ? inicio : inicio + " - " + Cp1252ParaUtf8(local);
  std::string seguro;
  // What a file name cannot hold goes; the blanks, made "_" by the rule,
  // come back.
  for (char c : NomeArquivoSeguro(nome)) seguro += c == '_' ? ' ' : c;
  return seguro;
}

std::string NomeDoLugar(const std::string& local, const std::string& latitude, const std::string& longitude) {
  if (!local.empty()) return local;
  // The signs of a DMS text have no place in a file name: the numbers alone.
  const auto numeros = [](const std::string& dms) {
    // Keeps digits and collapses each run of other characters into one blank, dropping leading
    // ones: "29°41'00\"" gives "29 41 00" once the trailing blank is trimmed.
    std::string texto;
    for (char c : dms) {
      if (c >= '0' && c <= '9')
        texto += c;
      else if (!texto.empty() && texto.back() != ' ')
        texto += ' ';
    }
    while (!texto.empty() && texto.back() == ' ') texto.pop_back();
    return texto;
  };
  // If either coordinate is empty, there is no name at all.
  if (latitude.empty() || longitude.empty()) return std::string();
  return numeros(latitude) + " S " + numeros(longitude) + " O";
}

}  // namespace tormalis
