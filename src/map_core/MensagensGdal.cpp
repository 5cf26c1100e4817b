// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_core/MensagensGdal.h"

#include <mutex>

#include <gdal_priv.h>

#include "base/Cp1252.h"
#include "base/TextoEcoado.h"

namespace tormalis {
namespace {

// A damaged file can make GDAL speak once per record: the first few say it all.
constexpr std::size_t kMensagensGuardadas = 3;

thread_local std::vector<std::string> mensagens;
thread_local std::size_t outras = 0;

void Guardar(CPLErr classe, CPLErrorNum, const char* texto) {
  if (classe == CE_Debug || classe == CE_None) return;
  if (mensagens.size() < kMensagensGuardadas)
    mensagens.push_back(TextoEcoado(Utf8ParaCp1252(texto ? texto : "")));
  else
    ++outras;
}

}  // namespace

void RegistrarGdal() {
  static std::once_flag registro;
  std::call_once(registro, [] {
    CPLSetErrorHandler(Guardar);
    GDALAllRegister();
  });
}

std::vector<std::string> TomarMensagensGdal() {
  std::vector<std::string> tomadas;
  tomadas.swap(mensagens);
  if (outras) tomadas.push_back("e mais " + std::to_string(outras) + " mensagens");
  outras = 0;
  return tomadas;
}

}  // namespace tormalis
